/*
 * Checks how a language is detected, switched to and used for texts. Detection runs against a
 * table built in memory, with the device language set for each case and the analytics events
 * compared. The later tests read whole package folders, one through a local Globals and one
 * through the process-wide instance that the short Localization calls use. The chosen language
 * lives both in the manager and in the preferences, so a switch has to show in both places.
 */
#include "client/util/Localization.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "client/util/LocalizationManager.h"
#include "config/LocalizationConfig.h"

#include "support/AnalyticsFields.h"

namespace Client::Tests {
namespace {

using Model::Configs::LocalizationLanguageConfig;

// A language table built in memory: rows of (folder, platforms, device languages).
class LanguageTable {
public:
    // The row is built in its final place and filled before its address goes into the table, under
    // the key "row_" plus the folder.
    void Add(const std::string& folder, std::vector<std::string> platforms, std::vector<std::string> locals) {
        auto& row = rows_.emplace_back();
        row.SetKey("row_" + folder);
        row.SetLocalizationFolder(folder);
        row.SetAllowedPlatforms(std::move(platforms));
        row.SetDeviceLocals(std::move(locals));
        table_.Add(row.Key(), &row);
    }
    const ILocalizationManager::LanguageTable& Table() const { return table_; }

private:
    // The table holds pointers to these rows. A deque keeps the addresses of its elements when it
    // grows at the end, where a vector could move them and leave the table with dangling pointers.
    std::deque<LocalizationLanguageConfig> rows_;
    ILocalizationManager::LanguageTable table_;
};

TEST_F(ClientConfigTest, DetectLanguageTakesAValidIdThenTheDeviceAliasThenTheDefault) {
    // The rows overlap on purpose: "english" matches two folders, "german" one, and "french" only
    // a row that is not offered on android.
    LanguageTable languages;
    languages.Add("en", {"android"}, {"english"});
    languages.Add("en-gb", {"android", "ios"}, {"english"});
    languages.Add("fr", {"ios"}, {"french"});
    languages.Add("de", {"android"}, {"german"});

    // The fallback flag marks the cases that end at the default for want of a candidate. With
    // "english" and "en-us" the answer is also "en", but it comes from the alias, so no fallback
    // event is expected there.
    struct Case {
        std::string requested, systemLanguage, culture, expected;
        bool fallback;
    };
    const std::vector<Case> cases{
        {"de", "english", "en-us", "de", false},       // a stored language wins over the device
        {"fr", "german", "de-de", "fr", false},        // valid whatever its platforms
        {"DE", "german", "de-de", "de", false},        // ids compare exactly: the alias decides
        {"", "english", "en-gb", "en-gb", false},      // several candidates: the one of the culture
        {"", "english", "en-us", "en", false},         // else the first
        {"", "french", "fr-fr", "en", true},           // "fr" is not offered on this platform
        {"", Platform::Device::UnknownSystemLanguage, "", "en", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested + "/" + c.systemLanguage + "/" + c.culture);
        Platform::Device::SetLanguage(c.systemLanguage, c.culture);
        LocalizationManager manager;
        // Events pile up over the cases, so only those from this index on belong to the current
        // call.
        auto before = analytics->Events().size();
        EXPECT_EQ(manager.DetectLanguage(languages.Table(), c.requested, "en"), c.expected);
        auto events = analytics->Events();
        std::vector<std::string> names;
        for (size_t i = before; i < events.size(); ++i) names.push_back(events[i].Name);
        std::vector<std::string> expected;
        // The unknown language is reported before the fallback, so the last case expects both
        // names in this order, while the French case expects LanguageFallback alone.
        if (c.systemLanguage == Platform::Device::UnknownSystemLanguage) expected.push_back("LocalizationUnknown");
        if (c.fallback) expected.push_back("LanguageFallback");
        EXPECT_EQ(names, expected);
        if (c.fallback) {
            // The fallback event comes last, so back() finds it. Its UserSelectedLanguage is the
            // default "en" although the requested language was empty, and FallbackLocaleId carries
            // no value.
            EXPECT_EQ(TestSupport::CallerFields(events.back()),
                      (decltype(events.back().Parameters){{"SystemLanguage", c.systemLanguage},
                                                         {"UserSelectedLanguage", "en"},
                                                         {"FallbackLocaleId", std::nullopt}}));
        }
    }
}

TEST_F(ClientConfigTest, ChangeLanguageRaisesEveryTimeAndKeepsEarlierLanguagesReadable) {
    LocalizationManager manager;
    std::vector<std::string> raised;
    manager.LanguageChanged().Subscribe([&](const std::string& language) { raised.push_back(language); });
    EXPECT_EQ(manager.CurrentLanguage(), "");
    // The comma operator runs the change first, then binds the reference to the name "en". The two
    // later changes would alter what it reads if the manager reused one string.
    const std::string& first = (manager.ChangeLanguage("en"), manager.CurrentLanguage());
    manager.ChangeLanguage("de");
    // Repeating "de" is deliberate: the event is raised even when the language stays the same,
    // which gives three entries.
    manager.ChangeLanguage("de");
    EXPECT_EQ(raised, (std::vector<std::string>{"en", "de", "de"}));
    EXPECT_EQ(manager.CurrentLanguage(), "de");
    EXPECT_EQ(first, "en");  // a reference taken by a lookup on another thread stays valid
}

class LocalizationTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        WritePackageFolder("configs", SmallData());
    }
};

TEST_F(LocalizationTest, SwitchToStoresTheChosenLanguageAndATextBeforeAnyChoiceSwitchesFirst) {
    Globals globals;
    preferences->SetString(Localization::SelectedLocalizationKey, "de");
    globals.StartPrewarmStorage("configs");
    globals.ConfigPrewarmer()->StopStoragePrewarmAsync()->Get();
    // A stored preference alone switches nothing; even with the storage ready, the manager has no
    // language until something asks for a text.
    EXPECT_EQ(globals.LocalizationManager()->CurrentLanguage(), "");

    // No language yet: the stored one is switched to, then its texts are read.
    EXPECT_EQ(globals.ConfigManager()->Localize("caption_play"), "Spielen");
    EXPECT_EQ(globals.LocalizationManager()->CurrentLanguage(), "de");
    EXPECT_FALSE(globals.IsValid());

    // No row has the folder "pirate", so SwitchTo goes on to the device's language and stores "en"
    // over the unusable value.
    preferences->SetString(Localization::SelectedLocalizationKey, "pirate");
    Localization::SwitchTo(globals, Localization::GetSelectedLanguage());
    EXPECT_EQ(globals.LocalizationManager()->CurrentLanguage(), "en");  // the device's language
    EXPECT_EQ(Localization::GetSelectedLanguage(), "en");
    // The German text was read earlier through the same manager, so this also shows that a switch
    // does not leave the old language's rows in use.
    EXPECT_EQ(globals.ConfigManager()->LocalizationTable()->Item("play")->Value(), "Play");
}

TEST_F(LocalizationTest, GetTranslatesThroughTheLocalisationRowsOfTheProcessGlobals) {
    // Localization::Get takes no Globals argument, so the data must be committed on the
    // process-wide instance for it to find them.
    auto& globals = Globals::Instance();
    globals.Commit("configs");
    // An empty key gives "[null]" and an unknown one its own name in brackets. A fallback replaces
    // the brackets only if it is not empty, and a text that is found wins over the fallback.
    EXPECT_EQ(Localization::Get(""), "[null]");
    EXPECT_EQ(Localization::Get("missing"), "[missing]");
    EXPECT_EQ(Localization::Get("play"), "Play");
    EXPECT_EQ(Localization::Get("missing", "fb"), "fb");
    EXPECT_EQ(Localization::Get("missing", ""), "[missing]");
    EXPECT_EQ(Localization::Get("play", "fb"), "Play");
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    Localization::SwitchTo("de");
    EXPECT_EQ(Localization::Get("play"), "Spielen");
    EXPECT_EQ(Localization::GetSelectedLanguage(), "de");
}

}  // namespace
}  // namespace Client::Tests
