// The program's client run against the in-process stand-ins on a fresh device: the home page's
// menu opens the settings popup, whose music slider is dragged, vibration tapped and German
// picked from the language list; the list and then the settings close, which reports the
// volume change, and the menu opens the settings again, now in German with vibration off.

#include <gtest/gtest.h>

#include <string>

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
    // The switched-off look of the vibration toggle; the effects one stays on.
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Vibration/Button"), "color=0.5,0.5,0.5,1")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, popup + "Body/Effects/Button"), "color=1,1,1,1"));
    EXPECT_FALSE(Has(ui, "UIPopupLanguages(Clone)"));
}

}  // namespace
}  // namespace Ember::SettingsPopupScenario
