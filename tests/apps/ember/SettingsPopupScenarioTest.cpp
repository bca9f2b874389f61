// The program's client run against the in-process stand-ins on a fresh device: the home page's
// menu opens the settings popup, whose music slider is dragged, vibration tapped and German
// picked from the language list; the list and then the settings close, which reports the
// volume change, and the menu opens the settings again, now in German with vibration off.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"

namespace Ember::SettingsPopupScenario {
namespace {

using Testing::TraceFrame;
using Testing::UiLine;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SettingsPopupScenarioTest, TheMenusSettingsTakeTheMusicVibrationAndLanguageAndShowThemWhenOpenedAgain) {
    const auto run = Testing::RunScenario("settings_popup", 270);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const int32_t loaded = Testing::GameLoadedFrame(printed);
    EXPECT_GT(loaded, 0) << printed;
    EXPECT_LT(loaded, 110) << "the menu is tapped after the lobby's load";

    // The menu's settings entry, the language list over the settings, both closed in order, and
    // the settings again from the menu.
    EXPECT_EQ(TraceFrame(printed, "] ui: open UIPopupSettings"), 132) << printed;
    EXPECT_EQ(TraceFrame(printed, "] ui: open UIPopupLanguages"), 172);
    EXPECT_EQ(TraceFrame(printed, "] ui: close UIPopupLanguages"), 191);
    EXPECT_EQ(TraceFrame(printed, "] ui: close UIPopupSettings"), 201);
    EXPECT_NE(printed.find("[242] ui: open UIPopupSettings"), std::string::npos) << printed;
    EXPECT_EQ(TraceFrame(printed, R"(] analytics: language_change {"Language":"de",)"), 181) << printed;
    // The volume change is reported when the settings close.
    EXPECT_EQ(TraceFrame(printed, R"(] analytics: music_click_settings {"volume_start":"1","volume_end":"0.8",)"), 201)
        << printed;

    const std::string popup = "LobbyCanvas/Popups/UIPopupSettings(Clone)/";
    const std::string& ui = run.Ui;
    EXPECT_TRUE(Has(UiLine(ui, popup + "Caption"), "text=Einstellungen")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/MusicCaption"), "text=Musik"));
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Language/Text"), "text=Sprache"));
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Music"), "value=0.8")) << UiLine(ui, popup + "Body/Music");
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Music/Handle"), "rect=840,1480,")) << UiLine(ui, popup + "Body/Music/Handle");
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Sfx"), "value=1 "));
    // The untouched sound slider, at its full value, has its handle at the right end.
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Sfx/Handle"), "rect=960,1380,"))
        << UiLine(ui, popup + "Body/Sfx/Handle");
    // The close button in the popup's top right corner, clear of the caption.
    EXPECT_TRUE(Has(UiLine(ui, popup + "Close"), "rect=930,1700,100,100 ")) << UiLine(ui, popup + "Close");
    // The switched-off look of the vibration toggle; the effects one stays on.
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Vibration/Button"), "color=0.5,0.5,0.5,1")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Effects/Button"), "color=1,1,1,1"));
    EXPECT_FALSE(Has(ui, "UIPopupLanguages(Clone)"));
}

boost::json::object ReadLanguage(const std::string& language) {
    std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/localization/") + language + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return boost::json::parse(text.str()).as_object();
}

// The texts the labels of the dump show, unquoted.
std::vector<std::string> ShownTexts(const std::string& ui) {
    std::vector<std::string> texts;
    const std::regex label(R"re(\[Label\][^\n]* text=("[^"\n]*"|\S*) fontSize=)re");
    for (auto it = std::sregex_iterator(ui.begin(), ui.end(), label); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1].str();
        if (text.size() >= 2 && text.front() == '"')
            text = text.substr(1, text.size() - 2);
        texts.push_back(text);
    }
    return texts;
}

// A text with its "{n}" holes as a pattern, so a filled-in format is found too.
std::regex AsPattern(const std::string& format) {
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    const std::string escaped = std::regex_replace(format, special, R"(\$&)");
    static const std::regex hole(R"(\{\d+\})");
    return std::regex(std::regex_replace(escaped, hole, ".+"));
}

// The lobby of a player on level 3 (the buy_card save) switched to German from the settings:
// once the list and the settings close, no text on the home page is left in English.
TEST(SettingsPopupScenarioTest, AfterSwitchingToGermanTheShownScreenHasNoEnglishTextLeft) {
    const auto run = Testing::RunScenario("language_switch", "buy_card", 260);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_EQ(TraceFrame(run.Printed, R"(] analytics: language_change {"Language":"de",)"), 181)
        << run.Printed;
    EXPECT_EQ(TraceFrame(run.Printed, "] ui: close UIPopupSettings"), 221) << run.Printed;

    const auto english = ReadLanguage("en");
    const auto german = ReadLanguage("de");
    const auto shown = ShownTexts(run.Ui);
    ASSERT_FALSE(shown.empty()) << run.Ui;
    for (const auto& [key, value] : english) {
        const auto* translated = german.if_contains(key);
        if (translated == nullptr || *translated == value || !value.is_string())
            continue;
        const std::string text(value.as_string());
        if (text.empty())
            continue;
        const std::regex pattern = AsPattern(text);
        for (const auto& label : shown)
            EXPECT_FALSE(std::regex_match(label, pattern)) << key << ": " << label;
    }
    const std::string main = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/";
    EXPECT_TRUE(Has(UiLine(run.Ui, main + "BuyCards/Content/Caption"), "text=Rekrutieren ")) << run.Ui;
}

}  // namespace
}  // namespace Ember::SettingsPopupScenario
