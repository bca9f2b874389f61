// The battle's shared data documents as the device reads them: the shipped asset names every
// document under data/battle/Configs and gives the very text the headless runner reads; an
// unnamed key or group fails when read; the writable side changes nothing. Also the editor's
// formation assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "base/Exceptions.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/FormationAssets.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "platform/Application.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk, which the exact comparisons need. A file
// that cannot be opened gives an empty text and raises no error here.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Each test installs the engine it needs, over the shipped resources or over files of its own,
// before it loads an asset.
class BattleConfigManagerClientTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The asset names its class in the "type" field, so the types have to be registered before
        // the first load.
        RegisterSettingsAssetTypes();
    }

    // An engine over the repo's resources, with the documents as the client finds them.
    void UseShippedResources() {
        Platform::PlatformSettings settings;
        // Documents() ends in data/battle/Configs, so two steps up is data, and the resources
        // folder becomes data/templates.
        settings.ResourcesFolder = (Documents().parent_path().parent_path() / "templates").string();
        // Ties the asset folder name to the documents on disk, so the templates folder needs no
        // copy of them.
        settings.TextAssetFolders = {{"Battle/Configs", Documents().string()}};
        InstallEngine(settings);
    }

    // An engine over a folder of this test's own files.
    void UseOwnResources(const std::string& asset) {
        const fs::path resources = TempDir() / "resources";
        // Creates the whole chain of folders in one call. An ofstream does not create folders and
        // would fail without a message.
        fs::create_directories(resources / "Docs" / "Extra");
        // Each temporary stream is closed at the end of its statement, so the files are complete
        // before the engine is installed.
        std::ofstream(resources / "Docs" / "solo.txt", std::ios::binary) << R"({"solo": 1})";
        std::ofstream(resources / "Docs" / "Extra" / "inner.txt", std::ios::binary) << R"({"inner": 2})";
        std::ofstream(resources / "Manager.json", std::ios::binary) << asset;
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = resources.string();
        InstallEngine(settings);
    }

    // The cast gives null if the asset is absent or of another type. EXPECT_TRUE records that but
    // lets the code go on, so callers assert on the pointer before using it. The const is cast
    // away because the editor calls need a mutable object.
    std::shared_ptr<BattleConfigManagerClient> LoadOwn() {
        auto loaded = std::dynamic_pointer_cast<const BattleConfigManagerClient>(Engine().LoadResource("Manager"));
        EXPECT_TRUE(loaded);
        return std::const_pointer_cast<BattleConfigManagerClient>(loaded);
    }

    static fs::path Documents() { return fs::path(EMBER_SOURCE_DIR) / "data" / "battle" / "Configs"; }
};

// One document outside the groups and one inside a group are enough to tell apart an unknown key,
// a key looked up on the wrong side and an unknown group.
constexpr const char* OwnAsset = R"({"type": "Client.BattleConfigManagerClient", "members": {
    "_data": {"KeyValuePairs": [{"_key": "solo", "_value": "Docs/solo"}]},
    "_groupsData": {"KeyValuePairs": [{"_key": "Extra", "_value": {"KeyValuePairs": [
        {"_key": "inner", "_value": "Docs/Extra/inner"}]}}]}}})";

TEST_F(BattleConfigManagerClientTest, TheShippedAssetNamesEveryDocumentWithTheRunnersText) {
    UseShippedResources();
    const auto manager = BattleConfigManagerClient::Instance();
    // A second reader over the same folder, so each document is compared three ways: the bytes on
    // disk, the text from the asset and the text from this provider.
    Battle::BattleConfigManagerFileDataProvider files(Documents().string());
    std::set<std::string> onDisk;
    for (const auto& entry : fs::recursive_directory_iterator(Documents())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), Documents());
        // The key drops the extension and the second half of the test adds ".json" back, so a file
        // with another extension would break the comparison of names.
        ASSERT_EQ(relative.extension(), ".json") << relative;
        const std::string key = relative.stem().string();
        const std::string text = ReadFile(entry.path());
        // The path decides which lookup applies. A file "G/k.json" is read as Get("G", "k"), while
        // "k.json" directly under the folder has no parent path and is read as Get("k").
        if (relative.has_parent_path()) {
            const std::string group = relative.parent_path().string();
            ASSERT_EQ(manager->Get(group, key), text) << relative;
            EXPECT_EQ(manager->Get(group, key), files.Get(group, key)) << relative;
        } else {
            ASSERT_EQ(manager->Get(key), text) << relative;
            EXPECT_EQ(manager->Get(key), files.Get(key)) << relative;
        }
        onDisk.insert(relative.string());
    }
    // And nothing besides: every name the asset holds is one of those files.
    std::set<std::string> named;
    // Names are rebuilt in the form of the relative paths, so the two sets compare directly. The
    // loop over the disk cannot notice an asset entry that has no file; this comparison does.
    for (const auto& [key, asset] : *manager->data_.Dictionary()) named.insert(key + ".json");
    for (const auto& [group, documents] : *manager->groupsData_.Dictionary()) {
        for (const auto& [key, asset] : *documents.Dictionary()) named.insert(group + "/" + key + ".json");
    }
    EXPECT_EQ(named, onDisk) << "scripts/battle_config_asset.py writes the asset again";
}

TEST_F(BattleConfigManagerClientTest, AKeyOrGroupTheAssetDoesNotNameFailsWhenRead) {
    UseOwnResources(OwnAsset);
    const auto manager = LoadOwn();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Get("solo"), R"({"solo": 1})");
    EXPECT_EQ(manager->Get("Extra", "inner"), R"({"inner": 2})");
    // Returns the message of the expected exception. Another exception type escapes and fails the
    // test, and a read that succeeds gives a text that matches none of the expected messages.
    const auto failure = [](auto&& read) -> std::string {
        try {
            read();
        } catch (const Ember::NullReferenceException& e) {
            return e.what();
        }
        return "no failure";
    };
    // Both names exist in the asset, but on the other side: a plain lookup does not search the
    // groups, and a group lookup does not fall back to the plain documents.
    EXPECT_EQ(failure([&] { manager->Get("inner"); }), "The battle document \"inner\" has no text asset");
    EXPECT_EQ(failure([&] { manager->Get("Extra", "solo"); }),
              "The battle document \"solo\" of group \"Extra\" has no text asset");
    // An unknown group gives the same message as an unknown key in a known group, so callers have
    // one failure to handle.
    EXPECT_EQ(failure([&] { manager->Get("Other", "inner"); }),
              "The battle document \"inner\" of group \"Other\" has no text asset");
}

TEST_F(BattleConfigManagerClientTest, TheWritableSideChangesNothing) {
    UseOwnResources(OwnAsset);
    const auto manager = LoadOwn();
    ASSERT_TRUE(manager);
    // The writes go through the editor interface, which the client class has to implement even
    // though it ignores them.
    Battle::IBattleConfigManagerDataProviderEditor& editor = *manager;
    editor.SetText("solo", "{}");
    editor.SetText("Extra", "inner", "{}");
    // A key the asset lacks: if the write were kept, the read at the end would return "{}" and not
    // throw.
    editor.SetText("fresh", "{}");
    editor.ClearGroup("Extra");
    editor.Flush();
    manager->Clear();
    EXPECT_EQ(manager->Get("solo"), R"({"solo": 1})");
    EXPECT_EQ(manager->Get("Extra", "inner"), R"({"inner": 2})");
    EXPECT_THROW(manager->Get("fresh"), Ember::NullReferenceException);
}

TEST_F(BattleConfigManagerClientTest, TheEditorPathsLieUnderTheDataPathAndTheAssets) {
    EXPECT_EQ(BattleConfigManagerClient::JsonPath(), (Platform::Application::DataPath() / "Battle" / "Configs").string());
    EXPECT_EQ(BattleConfigManagerClient::AssetPath(), "Assets/Battle/Configs");
}

TEST_F(BattleConfigManagerClientTest, FormationAssetsReadTheirSquadsAndTheStoreRefreshesOnlyInTheEditor) {
    UseOwnResources(OwnAsset);
    // Written after the engine was installed, which works because the resource is looked up when
    // it is loaded.
    std::ofstream(TempDir() / "resources" / "Formation.json", std::ios::binary)
        << R"({"type": "Client.CampaignFormationConfig", "members": {
            "Units": [{"OffsetFromCenter": [1.5, 0, -3], "UnitKey": "footman", "Level": 2}],
            "Heroes": [{"OffsetFromCenter": [0, 0, 0.125], "UnitKey": "EmberKnight", "Level": 7}]}})";
    const auto formation = std::dynamic_pointer_cast<const CampaignFormationConfig>(Engine().LoadResource("Formation"));
    ASSERT_TRUE(formation);
    ASSERT_EQ(formation->Units.size(), 1u);
    ASSERT_EQ(formation->Heroes.size(), 1u);
    EXPECT_EQ(formation->Units[0].ToString(), "OffsetFromCenter: (1.50, 0.00, -3.00), UnitKey: footman, Level: 2");
    // The offset 0.125 lies exactly between two values of two decimals. Comparing with a squad
    // built in code avoids fixing how it is rounded.
    EXPECT_EQ(CampaignSquadInfoEditor({0.0f, 0.0f, 0.125f}, "EmberKnight", 7).ToString(),
              formation->Heroes[0].ToString());

    FormationStorage storage;
    // The tests run outside the editor, so Refresh has to throw. ADD_FAILURE covers a normal
    // return, which the catch block alone would let pass.
    try {
        storage.Refresh();
        ADD_FAILURE() << "Refresh ran outside the editor";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Must be called in editor");
    }
    EXPECT_TRUE(storage.FormationConfigs().empty());
}

}  // namespace
}  // namespace Client::Tests
