/*
 * Tests how the client picks its configs folder and how storages are built over it. A handshake
 * event travels over the shared ServiceBus to ConfigPathStorage, which writes an accepted folder
 * name to the preferences or fails with an error that the bus logs. The tests look at both ends:
 * the stored preference, and the failure messages in the log channel. A last test follows a
 * package folder through prewarming into the persistent copy.
 */
#include "client/config/ConfigPathStorage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ClientConfigFixture.h"
#include "client/config/ConfigManagerHelper.h"
#include "client/config/StorageHelper.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/logging/LogChannel.h"
#include "config/FileConfigStorage.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Tests {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;

// The bus's failure messages in the shared log channel.
std::vector<std::string> BusFailures() {
    // Rethrowing is how the message is read from a stored exception. The log channel is shared and
    // keeps earlier entries, so callers compare the count before and after an action instead of
    // expecting a fixed number.
    std::vector<std::string> messages;
    for (auto& entry : std::dynamic_pointer_cast<LogChannel>(LogManager::LogChannel())->Entries()) {
        if (entry.Channel() == "Client.ServiceBus" && entry.Exception()) {
            try {
                std::rethrow_exception(entry.Exception());
            } catch (const std::exception& e) {
                messages.push_back(e.what());
            }
        }
    }
    return messages;
}

// A second subscriber whose counter shows that a refused handshake still reaches the other
// listeners.
struct HandshakeListener {
    int calls = 0;
    void OnHandshake(EventHandshakeResponse&) { ++calls; }
};

class ConfigPathStorageTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        // The default folder has to exist in the package, since a name counts only when its folder
        // is there.
        fs::create_directories(root / "package/configs");
        locator.Register<ConfigPathStorage>();
        storage = locator.GetInstance<ConfigPathStorage>();  // subscribes to the handshake
    }

    // An empty optional stands for a response without a configs path, which is a different input
    // from an empty string.
    void Handshake(std::optional<std::string> configsPath) {
        ServiceBus::Instance().Publish(EventHandshakeResponse(std::move(configsPath)));
    }

    // Reads the preference directly because ConfigSubfolder() stores the default when nothing is
    // chosen and would change what is being checked. No value means the key is absent; an empty
    // string means it was written blank.
    std::optional<std::string> Stored() const {
        if (!preferences->HasKey(ConfigPathStorage::ConfigsSubfolderKey)) return std::nullopt;
        return preferences->GetString(ConfigPathStorage::ConfigsSubfolderKey);
    }

    ServiceLocatorCore locator;
    std::shared_ptr<ConfigPathStorage> storage;
};

// The order of the checks matters. Reading the server's choice leaves the preference absent, while
// reading the effective folder writes "configs" into it.
TEST_F(ConfigPathStorageTest, AFirstReadStoresAndReturnsTheDefault) {
    EXPECT_EQ(storage->ServerConfigSubfolder(), "");
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_EQ(storage->ConfigSubfolder(), "configs");
    EXPECT_EQ(Stored(), "configs");
    EXPECT_EQ(ConfigPathStorage::AllConfigFolders(), (std::vector<std::string>{"configs", "configs-b"}));
}

TEST_F(ConfigPathStorageTest, AHandshakeStoresAKnownFolderThePackageHoldsAndClearsOnBlanks) {
    // Must come before the handshake: "configs-b" is a known name, but it is refused while the
    // package lacks the folder.
    fs::create_directories(root / "package/configs-b");
    Handshake("configs-b");
    EXPECT_EQ(Stored(), "configs-b");
    EXPECT_EQ(storage->ConfigSubfolder(), "configs-b");

    for (std::optional<std::string> blank : {std::optional<std::string>(""), std::optional<std::string>(" \t "),
                                             std::optional<std::string>()}) {
        // Each round ends with "configs" stored, so a real choice is put back first; otherwise the
        // blank handshake would have no server choice to clear.
        preferences->SetString(ConfigPathStorage::ConfigsSubfolderKey, "configs-b");
        Handshake(blank);
        EXPECT_EQ(Stored(), "") << blank.value_or("(missing)");
        EXPECT_EQ(storage->ServerConfigSubfolder(), "");
        EXPECT_EQ(storage->ConfigSubfolder(), "configs");
        EXPECT_EQ(Stored(), "configs");
    }
}

TEST_F(ConfigPathStorageTest, AHandshakeNamingAnythingElseIsOneLoggedFailureAndKeepsTheChoice) {
    // Folders that exist but are not plain known names are refused all the same.
    for (const char* folder : {"configs-x", "Configs", "other"}) fs::create_directories(root / "package" / folder);
    HandshakeListener other;
    ServiceBus::Instance().Subscribe<EventHandshakeResponse>(&other, &HandshakeListener::OnHandshake);

    // The entries fail for different reasons. "configs-b" is a known name without a folder in this
    // test, "configs-x", "Configs" and "other" have folders but unknown names, and the remaining
    // three are paths that lead to a configs folder without being its plain name.
    const std::vector<std::string> refused{"configs-x", "configs-b", "../configs", "configs/../configs", "Configs",
                                           (root / "package/configs").string(), "other"};
    for (const auto& path : refused) {
        // Starts each case from "configs", so the last check shows that the refused path did not
        // replace it.
        storage->SetDefaultDirectory();
        auto before = BusFailures().size();
        Handshake(path);
        auto failures = BusFailures();
        ASSERT_EQ(failures.size(), before + 1) << path;
        EXPECT_EQ(failures.back(), "Required configs directory is not found : " + path);
        EXPECT_EQ(Stored(), "configs") << path;
    }
    // One call for each refused path, seven in all: a failing subscriber does not stop delivery to
    // this one.
    EXPECT_EQ(other.calls, static_cast<int>(refused.size()));
    // The bus was given the address of a local object, so the subscription must end before the
    // test returns.
    ServiceBus::Instance().Unsubscribe<EventHandshakeResponse>(&other, &HandshakeListener::OnHandshake);
}

TEST_F(ConfigPathStorageTest, OnlyAKnownStoredFolderThePackageHoldsCounts) {
    // These folders exist so that the false results for "Configs" and "nested/configs" come from
    // the names and not from missing folders.
    fs::create_directories(root / "package/Configs");
    fs::create_directories(root / "package/nested/configs");
    const std::vector<std::pair<std::string, bool>> cases{
        {"configs", true},  {"configs-b", false}, {"Configs", false},
        {"../package/configs", false}, {"nested/configs", false}, {(root / "package/configs").string(), false},
    };
    for (const auto& [stored, exists] : cases) {
        preferences->SetString(ConfigPathStorage::ConfigsSubfolderKey, stored);
        EXPECT_EQ(storage->CurrentDirectoryExists(), exists) << stored;
    }
    // The same stored value that gave false in the loop now gives true, because the check looks at
    // the package folder each time.
    fs::create_directories(root / "package/configs-b");
    preferences->SetString(ConfigPathStorage::ConfigsSubfolderKey, "configs-b");
    EXPECT_TRUE(storage->CurrentDirectoryExists());
}

TEST_F(ClientConfigTest, StoragesAndManagersAreBuiltAnewOverThePersistentCopyAndReadNothingFirst) {
    WritePackageFolder("configs-b", SmallData());
    auto persistentStorage = StorageHelper::GetPersistentAssetsStorage("configs-b", PersistentConfigs());
    // The storage comes back as an interface; the cast reaches the file storage's root, which
    // should be the persistent folder and not the package.
    auto* files = dynamic_cast<Config::FileConfigStorage*>(persistentStorage.get());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->Root(), root / "persistent/configs");
    EXPECT_FALSE(persistentStorage->IsPrewarmed());

    // Two calls give two different managers, and the folder check shows that neither building them
    // nor asking for them copied anything.
    ConfigManagerHelper helper("configs-b");
    auto first = helper.GetActualConfigManager(nullptr);
    auto second = helper.GetActualConfigManager(nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(fs::exists(PersistentConfigs()));

    // Prewarming makes the copy: the marker file arrives, the archive's entries lie unpacked
    // beside it, and the zip itself is not left there. The two language rows of SmallData then
    // give a count of 2.
    first->PrewarmStorage();
    EXPECT_EQ(ReadFile(PersistentConfigs() / "folder.txt"), "configs-b");
    EXPECT_EQ(ReadFile(PersistentConfigs() / "localization/de.json"), R"({"caption_play": "Spielen"})");
    EXPECT_FALSE(fs::exists(PersistentConfigs() / "configs.zip"));
    EXPECT_EQ(first->LocalizationLanguageTable()->Count(), 2);

    // A missing package folder shows up only when the storage is prewarmed.
    auto missing = ConfigManagerHelper("configs-x").GetActualConfigManager(nullptr);
    EXPECT_THROW(missing->PrewarmStorage(), fs::filesystem_error);

    // The editor storage takes loose files from a given folder, so no archive is needed. The
    // leading slash in the read below is still taken relative to the storage and not to the file
    // system root.
    fs::create_directories(root / "dev/common");
    WriteFile(root / "dev/common/constants.json", "{}");
    auto editor = StorageHelper::GetEditorPersistentAssetsStorage(root / "dev", PersistentConfigs());
    editor->Prewarm();
    EXPECT_TRUE(editor->IsPrewarmed());
    EXPECT_EQ(editor->ReadTextFile("/common/constants.json"), "{}");
    // The marker came with the "configs-b" copy, so its absence shows that the editor files are
    // not mixed with that earlier content.
    EXPECT_FALSE(fs::exists(PersistentConfigs() / "folder.txt"));
    EXPECT_EQ(StorageHelper::ConfigsEditorPath(), root / "app/Meta/Configs/Json");
}

}  // namespace
}  // namespace Client::Tests
