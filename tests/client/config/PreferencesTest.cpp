/*
 * Checks the JSON file behind the device preferences, mostly by writing through one instance and
 * reading through another opened on the same path. The first test covers what survives reopening.
 * The others write damaged text straight into the file, then look for absent keys, the file moved
 * away and a console warning that names it. Opening a damaged file must therefore succeed and
 * leave an empty store.
 */
#include "platform/DevicePreferences.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../../support/DamagedJson.h"
#include "ClientConfigFixture.h"

namespace Client::Tests {
namespace {

TEST_F(ClientConfigTest, PreferencesAreKeptInTheirFileAcrossInstances) {
    const auto file = root / "persistent/preferences.json";
    preferences->SetString("ConfigsSubfolder", "configs-b");
    preferences->SetString("selectedLocalization", "");
    preferences->SetString("gone", "x");
    preferences->DeleteKey("gone");

    // No flush or close comes before this, so each set and delete above must already be in the
    // file when its call returns.
    Platform::JsonFilePreferences reopened(file);
    EXPECT_EQ(reopened.GetString("ConfigsSubfolder"), "configs-b");
    EXPECT_TRUE(reopened.HasKey("selectedLocalization"));
    // An empty string is a stored value and not a missing one, so the default "none" is not used;
    // the deleted key does take its default.
    EXPECT_EQ(reopened.GetString("selectedLocalization", "none"), "");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetString("gone", "fallback"), "fallback");
    EXPECT_FALSE(fs::exists(root / "persistent/preferences.json.tmp"));

    // Erasing everything is kept too, and the store takes new keys afterwards.
    preferences->DeleteAll();
    EXPECT_FALSE(preferences->HasKey("ConfigsSubfolder"));
    EXPECT_FALSE(Platform::JsonFilePreferences(file).HasKey("selectedLocalization"));
    preferences->SetString("cons", "1");
    Platform::JsonFilePreferences afterErase(file);
    EXPECT_EQ(afterErase.GetString("cons"), "1");
    EXPECT_FALSE(afterErase.HasKey("ConfigsSubfolder"));
}

// A damaged file must not stop every later start: it is kept aside and the defaults apply.
TEST_F(ClientConfigTest, ADamagedPreferencesFileIsMovedAsideWithOneWarning) {
    const auto file = root / "persistent/preferences.json";
    const auto aside = root / "persistent/preferences.json.damaged";
    fs::create_directories(file.parent_path());
    // The target name is already taken, so the move has to replace an existing file. Each later
    // round does the same to the text of the round before.
    WriteFile(aside, "an older damaged file");
    // The last two texts are well-formed JSON but still count as damaged: one has an array at the
    // root, the other a number as a value.
    for (const char* text : {R"({"ConfigsSubfolder": "conf)", "", "not json", "[1, 2]", R"({"a": 1})"}) {
        WriteFile(file, text);
        // Console lines pile up over the rounds, so the count is taken just before opening and
        // exactly one more is expected after it.
        const size_t warnings = ConsoleLines(Platform::HeadlessEngine::ConsoleKind::Warning).size();
        Platform::JsonFilePreferences damaged(file);
        EXPECT_FALSE(damaged.HasKey("ConfigsSubfolder")) << text;
        EXPECT_FALSE(fs::exists(file)) << text;
        EXPECT_EQ(ReadFile(aside), text);
        const auto lines = ConsoleLines(Platform::HeadlessEngine::ConsoleKind::Warning);
        ASSERT_EQ(lines.size(), warnings + 1) << text;
        EXPECT_NE(lines.back().find(file.string()), std::string::npos) << lines.back();

        // The store stays usable after the move: the first write creates a new file that another
        // instance can read.
        damaged.SetString("ConfigsSubfolder", "configs-b");
        EXPECT_EQ(Platform::JsonFilePreferences(file).GetString("ConfigsSubfolder"), "configs-b") << text;
    }
}


TEST_F(ClientConfigTest, EveryDamagedPreferencesFileIsMovedAsideWithItsFault) {
    const auto file = root / "persistent/preferences.json";
    fs::create_directories(file.parent_path());
    auto set = TestSupport::DamagedJsonSet();
    // A repeated key must be reported by name and not settled by quietly taking "a" or "b".
    set.push_back({"repeated text", "{\"ConfigsSubfolder\": \"a\", \"ConfigsSubfolder\": \"b\"}",
                   "member ConfigsSubfolder: duplicate member"});
    for (const auto& bad : set) {
        WriteFile(file, bad.Text);
        Platform::JsonFilePreferences damaged(file);
        EXPECT_FALSE(damaged.HasKey("ConfigsSubfolder")) << bad.Name;
        EXPECT_FALSE(fs::exists(file)) << bad.Name;
        const auto lines = ConsoleLines(Platform::HeadlessEngine::ConsoleKind::Warning);
        ASSERT_FALSE(lines.empty()) << bad.Name;
        // Cutting the message to 400 characters keeps a long warning from flooding the test
        // output.
        EXPECT_NE(lines.back().find(file.string()), std::string::npos) << lines.back().substr(0, 400);
        EXPECT_NE(lines.back().find(bad.Fault), std::string::npos) << bad.Name << ": " << lines.back().substr(0, 400);
    }
}

}  // namespace
}  // namespace Client::Tests
