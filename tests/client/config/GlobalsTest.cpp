/*
 * Drives Globals along both routes to an installed configuration: StartPrewarmStorage, a wait on
 * the prewarm task and CommitPrewarmed, or the single call to Commit. Two package folders differ
 * in one English text, so reading that text shows which folder is in use. Two subscribers write
 * letters into a shared list, which shows both that the commit event was raised and in what order.
 * The failure tests name an absent folder or leave out a table, then look at validity, the list
 * and the installed manager.
 */
#include "client/config/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientConfigFixture.h"
#include "client/util/Localization.h"
#include "config/LocalizationConfig.h"

namespace Client::Tests {
namespace {

class GlobalsTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        WritePackageFolder("configs", SmallData());
        auto data = SmallData();
        // Replaces the whole English file, so "Play B" can come from configs-b alone.
        data["localization/en.json"] = R"({"caption_play": "Play B"})";
        WritePackageFolder("configs-b", data);
        globals.CommitCompleted().Subscribe([this] { calls.push_back("a"); });
        globals.CommitCompleted().Subscribe([this] { calls.push_back("b"); });
    }

    // Asks the manager installed at the time of the call, so the same helper gives a different row
    // after another commit.
    Model::Configs::LocalizationConfig* PlayRow() { return globals.ConfigManager()->LocalizationTable()->Item("play"); }

    Globals globals;
    std::vector<std::string> calls;
};

TEST_F(GlobalsTest, EveryCommitInstallsNewManagersAndRaisesCommitCompletedInOrder) {
    globals.StartPrewarmStorage("configs");
    EXPECT_FALSE(globals.IsValid());
    EXPECT_TRUE(calls.empty());
    ASSERT_NE(globals.ConfigPrewarmer()->StopStoragePrewarmAsync(), nullptr);
    // Get waits for the storage prewarm to end. IsValid is still false afterwards: the commit
    // makes the managers valid, not the finished prewarm.
    globals.ConfigPrewarmer()->StopStoragePrewarmAsync()->Get();
    EXPECT_FALSE(globals.IsValid());

    globals.CommitPrewarmed();
    EXPECT_TRUE(globals.IsValid());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(globals.LocalizationManager()->CurrentLanguage(), "en");
    EXPECT_EQ(Localization::GetSelectedLanguage(), "en");
    // Keeping this shared pointer keeps the first manager alive, so its address cannot be reused
    // and the inequality check after the second commit is meaningful.
    auto first = globals.ConfigManager();
    auto* firstRow = PlayRow();
    EXPECT_EQ(firstRow->Value(), "Play");

    globals.Commit("configs-b");
    EXPECT_TRUE(globals.IsValid());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_NE(globals.ConfigManager(), first);
    EXPECT_NE(PlayRow(), firstRow);  // a cache of its own, read again from the new folder
    EXPECT_EQ(PlayRow()->Value(), "Play B");
    // The prewarmer and the config manager are one object seen through two interfaces, so a commit
    // has to replace both together.
    EXPECT_EQ(globals.ConfigPrewarmer(), std::dynamic_pointer_cast<Config::IConfigPrewarmer>(globals.ConfigManager()));
}

TEST_F(GlobalsTest, AFailedStoragePrewarmLeavesTheNewUnpreparedManagersAndRaisesNothing) {
    EXPECT_THROW(globals.Commit("configs-x"), fs::filesystem_error);
    ASSERT_NE(globals.ConfigManager(), nullptr);
    EXPECT_FALSE(globals.IsValid());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(globals.LocalizationManager()->CurrentLanguage(), "");
    EXPECT_FALSE(preferences->HasKey(Localization::SelectedLocalizationKey));

    globals.Commit("configs");
    auto valid = globals.ConfigManager();
    EXPECT_THROW(globals.Commit("configs-x"), fs::filesystem_error);
    EXPECT_NE(globals.ConfigManager(), valid);
    // Validity gained by the earlier commit outlasts the failed one, although the manager is now a
    // different object. The two calls counted next both come from the successful commit.
    EXPECT_TRUE(globals.IsValid());
    EXPECT_EQ(calls.size(), 2u);

    // The next table read forces the storage prewarm, which now finds its folder.
    fs::copy(root / "package/configs", root / "package/configs-x");
    EXPECT_EQ(globals.ConfigManager()->LocalizationLanguageTable()->Count(), 2);
    auto errors = ConsoleLines(Platform::HeadlessEngine::ConsoleKind::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Config storage is not ready yet. Forcing prewarm"),
              errors.end());
}

TEST_F(GlobalsTest, ACommitWhoseLanguageTablesCannotLoadFailsWithoutRaising) {
    for (const char* table : {"common/localizationLanguage.json", "common/constants.json"}) {
        auto data = SmallData();
        data.erase(table);
        WritePackageFolder("broken", data);
        EXPECT_THROW(globals.Commit("broken"), fs::filesystem_error) << table;
        EXPECT_FALSE(globals.IsValid()) << table;
        EXPECT_TRUE(calls.empty()) << table;
    }
}

}  // namespace
}  // namespace Client::Tests
