/*
 * Checks a provider that returns whole JSON files from a root directory, found by key or by group
 * and key. Each test gets its own small tree on disk. A plain name without a file and a name that
 * is not plain fail with different exceptions.
 */
#include "battle/content/BattleConfigManagerFileDataProvider.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/Exceptions.h"

namespace Battle {
namespace {

namespace fs = std::filesystem;

class FileDataProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id keep runs side by side out of each other's directories.
        root_ = fs::temp_directory_path() /
                ("ember_shared_data_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Formations");
        Write(root_ / "deathSettings.json", "{\"Duration\":\"1\"}");
        Write(root_ / "Formations" / "Level1.json", "null");
        // A file beside the root that a path escape would reach.
        Write(root_.parent_path() / "outside.json", "secret");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before anything reads it.
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    fs::path root_;
};

TEST_F(FileDataProviderTest, ReadsKeyAndGroupFilesWhole) {
    BattleConfigManagerFileDataProvider provider(root_.string());
    EXPECT_EQ(provider.Get("deathSettings"), "{\"Duration\":\"1\"}");
    EXPECT_EQ(provider.Get("Formations", "Level1"), "null");
    EXPECT_THROW(provider.Get("missing"), Ember::InvalidOperationException);
    EXPECT_THROW(provider.Get("Formations", "Level2"), Ember::InvalidOperationException);
}

TEST_F(FileDataProviderTest, KeysAndGroupsMustBePlainNames) {
    BattleConfigManagerFileDataProvider provider(root_.string());
    // The length of 13 keeps the null character and what follows; without it the string would end
    // at "dead".
    const std::string bad[] = {
        "", "../outside", "..", "a/b", "a\\b", "/etc/passwd", std::string("dead\0Settings", 13), "x..y"};
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        // A bad name is refused as a key, as a group, and as a key within a good group.
        EXPECT_THROW(provider.Get(name), Ember::ArgumentException);
        EXPECT_THROW(provider.Get(name, "Level1"), Ember::ArgumentException);
        EXPECT_THROW(provider.Get("Formations", name), Ember::ArgumentException);
    }
    try {
        provider.Get("../outside");
        FAIL();
    } catch (const Ember::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("'../outside' is not a plain name"), std::string::npos)
            << e.what();
    }
    // Dots inside a name are fine: test keys are dotted.
    Write(root_ / "Formations" / "Duel.A.json", "{}");
    // A single dot passes, while the two in a row of "x..y" above do not.
    EXPECT_EQ(provider.Get("Formations", "Duel.A"), "{}");
}

}  // namespace
}  // namespace Battle
