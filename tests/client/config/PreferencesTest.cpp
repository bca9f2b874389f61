#include "platform/DevicePreferences.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ClientConfigFixture.h"

namespace Client::Tests {
namespace {

TEST_F(ClientConfigTest, PreferencesAreKeptInTheirFileAcrossInstances) {
    const auto file = root / "persistent/preferences.json";
    preferences->SetString("ConfigsSubfolder", "configs-b");
    preferences->SetString("selectedLocalization", "");
    preferences->SetString("gone", "x");
    preferences->DeleteKey("gone");

    Platform::JsonFilePreferences reopened(file);
    EXPECT_EQ(reopened.GetString("ConfigsSubfolder"), "configs-b");
    EXPECT_TRUE(reopened.HasKey("selectedLocalization"));
    EXPECT_EQ(reopened.GetString("selectedLocalization", "none"), "");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetString("gone", "fallback"), "fallback");
    EXPECT_FALSE(fs::exists(root / "persistent/preferences.json.tmp"));
}

TEST_F(ClientConfigTest, ADamagedPreferencesFileIsAClearError) {
    for (const char* text : {"not json", "[1, 2]", R"({"a": 1})"}) {
        WriteFile(root / "damaged.json", text);
        EXPECT_THROW(Platform::JsonFilePreferences(root / "damaged.json"), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace Client::Tests
