// The program's client run against the in-process stand-ins over the widgets_column save: the
// home page's two widget columns with the lobby chests unlocked, a running race and a lobby
// troops offer; the chests widget opens the chest list, the back key closes it, the race widget
// opens the race window and its reward track's unreached level shows the points it needs.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRun.h"
#include "platform/ui/UiDump.h"

namespace Ember::WidgetsColumnScenario {
namespace {

using Testing::TraceFrame;
using Testing::UiLine;

constexpr const char* Main = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main/";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The widgets right below the column, in the dump's (sibling) order.
std::vector<std::string> Widgets(const std::string& ui, const std::string& column) {
    const std::string prefix = std::string(Main) + column + "/";
    std::vector<std::string> names;
    std::istringstream in(ui);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string name = line.substr(prefix.size(), line.find(" [") - prefix.size());
        if (name.find('/') == std::string::npos) names.push_back(name);
    }
    return names;
}

TEST(WidgetsColumnScenarioTest, TheColumnsWidgetsLeadToTheChestListAndTheRaceTracksLevelHint) {
    std::string chestList;
    const auto run = Testing::RunScenario("widgets_column", 240, true, [&chestList](int32_t frame) {
        if (frame == 125) chestList = Platform::UiDump::Text();
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const int32_t loaded = Testing::GameLoadedFrame(printed);
    EXPECT_GT(loaded, 0) << printed;
    EXPECT_LT(loaded, 110) << "the widgets are tapped after the lobby's load";

    // Offers and the race on the left, the feature widgets on the right, each in its place.
    const std::string& ui = run.Ui;
    EXPECT_EQ(Widgets(ui, "Left"), (std::vector<std::string>{"UIWidgetCommunity(Clone)", "UIWidgetOfferOfPlacement(Clone)",
                                                             "UIWidgetRace(Clone)"}))
        << ui;
    EXPECT_EQ(Widgets(ui, "Right"), (std::vector<std::string>{"UIWidgetDailyQuests(Clone)", "UIWidgetChests(Clone)",
                                                              "UIWidgetRoulette(Clone)", "UIWidgetBoss(Clone)"}));
    const std::string left = std::string(Main) + "Left/";
    EXPECT_TRUE(Has(UiLine(ui, left + "UIWidgetOfferOfPlacement(Clone)/Portrait"), "sprite=footmanicon")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, left + "UIWidgetOfferOfPlacement(Clone)"), "rect=10,1065,160,495"));
    EXPECT_TRUE(Has(UiLine(ui, left + "UIWidgetRace(Clone)"), "rect=10,560,160,495"));
    // The race of the save ends a day after the stand-in server's time.
    EXPECT_TRUE(Has(UiLine(ui, left + "UIWidgetRace(Clone)/Timer/Time"), "text=23:59:")) << ui;
    // No chest waits yet: the widget's chest is greyed.
    EXPECT_TRUE(Has(UiLine(ui, std::string(Main) + "Right/UIWidgetChests(Clone)/Go/Button/Chest"), "material=UI/Grayscale"));

    // The chest list, empty in both places, until the back key.
    EXPECT_EQ(TraceFrame(printed, "] ui: open UIPopupBoxList"), 112) << printed;
    EXPECT_EQ(TraceFrame(printed, "] ui: close UIPopupBoxList"), 130) << printed;
    const std::string list = "LobbyCanvas/Popups/UIPopupBoxList(Clone)/";
    EXPECT_FALSE(UiLine(chestList, list + "BoxCommon/BoxNoBox").empty()) << chestList;
    EXPECT_FALSE(UiLine(chestList, list + "BoxRare/BoxNoBox").empty());
    EXPECT_FALSE(Has(ui, "UIPopupBoxList(Clone)"));

    // The track's first element is the start; its second level asks for 150 points.
    EXPECT_EQ(TraceFrame(printed, "] ui: open UIWindowRace"), 151) << printed;
    const std::string line = "LobbyCanvas/Windows/UIWindowRace(Clone)/RewardsLine/";
    EXPECT_TRUE(Has(UiLine(ui, line + "Amount"), "text=0/50 ")) << ui;
    EXPECT_TRUE(Has(UiLine(ui, line + "Popup/Text"), "text=\"Reach 150 points for this reward\"")) << ui;
    EXPECT_FALSE(UiLine(ui, line + "Popup/Reward").empty());
}

}  // namespace
}  // namespace Ember::WidgetsColumnScenario
