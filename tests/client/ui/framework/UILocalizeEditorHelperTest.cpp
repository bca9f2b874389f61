/*
 * Checks the editor's localization helper against a small set of JSON files written under a test
 * root. A lookup takes two steps: a key leads to a text id in localization.json, and the id to a
 * text in the file of the current language. That language comes from the stored preference, so the
 * tests set the preference before the helper reads it. What has been read stays cached until
 * ResetCache.
 */
#include "client/ui/framework/UILocalizeEditorHelper.h"

#include <gtest/gtest.h>

#include "../../config/ClientConfigFixture.h"
#include "client/util/Localization.h"

namespace Client::Tests {
namespace {

class UILocalizeEditorHelperTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        const fs::path configs = root / "editor" / "configs";
        WriteFile(configs / "common" / "localizationLanguage.json",
                  R"({"german": {"title": "Deutsch", "order": 2, "localizationFolder": "de"},
                      "english": {"title": "English", "order": 1, "localizationFolder": "en"}})");
        // Two keys share caption_start, and caption_gone has no text in either language file; the
        // search and fallback checks depend on both.
        WriteFile(configs / "common" / "localization.json",
                  R"({"Play": {"value": "caption_play"}, "start": {"value": "caption_start"},
                      "go": {"value": "caption_start"}, "gone": {"value": "caption_gone"}})");
        WriteFile(configs / "localization" / "en.json", R"({"caption_play": "Play", "caption_start": "Start"})");
        WriteFile(configs / "localization" / "de.json", R"({"caption_play": "Spielen", "caption_start": "Los"})");
    }

    UILocalizeEditorHelper Helper() { return UILocalizeEditorHelper(root / "editor"); }
};

TEST_F(UILocalizeEditorHelperTest, OptionsFollowOrderAndTheStoredLanguageIsCurrent) {
    preferences->SetString(Localization::SelectedLocalizationKey, "de");
    auto helper = Helper();
    helper.Validate();
    // English has order 1 and German order 2, so the file's own sequence is reversed and "de" ends
    // up at index 1.
    EXPECT_EQ(helper.Options(), (std::vector<std::string>{"English", "Deutsch"}));
    EXPECT_EQ(helper.LanguageKeys(), (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(helper.OptionValues(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(helper.CurrentOption(), 1u);
    EXPECT_TRUE(helper.IsCurrent("de"));
    EXPECT_EQ(helper.GetLocalizedValue("Play"), "Spielen");
    EXPECT_EQ(helper.GetLocalizedValue("gone"), "[gone]");  // its text id is in no language file
    EXPECT_EQ(helper.GetLocalizedValue(""), "[null]");

    preferences->SetString(Localization::SelectedLocalizationKey, "en");
    helper.DetectLanguage();
    EXPECT_EQ(helper.GetLocalizedValue("Play"), "Play");
    // No language has this folder, so there is no current option and even a known key falls back
    // to its bracketed form.
    preferences->SetString(Localization::SelectedLocalizationKey, "pirate");
    helper.DetectLanguage();
    EXPECT_FALSE(helper.CurrentOption());
    EXPECT_EQ(helper.GetLocalizedValue("Play"), "[Play]");
}

TEST_F(UILocalizeEditorHelperTest, SearchesByKeyAndByText) {
    preferences->SetString(Localization::SelectedLocalizationKey, "en");
    auto helper = Helper();
    helper.Validate();
    // Starts with a leftover entry, to show that a search replaces the contents instead of adding
    // to them.
    UILocalizeEditorHelper::Found found{{"stale", "entry"}};
    helper.FindKeys("pla", found);
    EXPECT_EQ(found, (UILocalizeEditorHelper::Found{{"Play", "Play"}}));
    helper.FindKeys("Pla", found);  // the key is lower-cased, the pattern is not
    EXPECT_TRUE(found.empty());
    helper.FindValues("STA", found);
    EXPECT_EQ(found, (UILocalizeEditorHelper::Found{{"Start", "start"}}));  // "go" shares the text
}

TEST_F(UILocalizeEditorHelperTest, ResetCacheReadsTheFilesAgain) {
    preferences->SetString(Localization::SelectedLocalizationKey, "en");
    auto helper = Helper();
    // No Validate here: the first lookup loads the files by itself.
    EXPECT_EQ(helper.GetLocalizedValue("Play"), "Play");
    WriteFile(root / "editor" / "configs" / "localization" / "en.json", R"({"caption_play": "Play now"})");
    EXPECT_EQ(helper.GetLocalizedValue("Play"), "Play");
    helper.ResetCache();
    // The reset empties the options at once; the next lookup fills the cache from the changed
    // file.
    EXPECT_TRUE(helper.Options().empty());
    EXPECT_EQ(helper.GetLocalizedValue("Play"), "Play now");
}

}  // namespace
}  // namespace Client::Tests
