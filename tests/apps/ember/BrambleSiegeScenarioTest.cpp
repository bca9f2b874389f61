// The tower-capture mode from the lobby in a client run: the territory tile opens the chapter
// map, the level-1 flag its missions and Play the battle, which ends on the battle HUD; the
// pause variant then taps pause and ends on the pause popup with the level's conditions.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

// The frame of a trace line, or -1.
int FrameOf(const std::string& printed, const std::string& text) {
    const auto at = printed.find(text);
    if (at == std::string::npos) return -1;
    const auto start = printed.rfind("\n[", at);
    return std::stoi(printed.substr(start == std::string::npos ? 1 : start + 2));
}

TEST(BrambleSiegeScenarioTest, TheLobbyTileLeadsThroughTheMapAndTheMissionsIntoTheBattle) {
    const auto run = Testing::RunScenario("bramble_siege", 600, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& p = run.Printed;
    const int map = FrameOf(p, "] ui: open UIWindowBrambleSiegeMap");
    const int missions = FrameOf(p, "] ui: open UIPopupBrambleSiegeMissions");
    const int battle = FrameOf(p, "] ui: screen BrambleSiege\n");
    ASSERT_GT(map, 0) << p;
    EXPECT_GT(missions, map) << p;
    EXPECT_GT(battle, missions) << p;
    EXPECT_EQ(FrameOf(p, "] ui: close UIWindowBrambleSiegeMap"), battle) << p;
    EXPECT_NE(p.find(R"(journal: )"), std::string::npos);
    EXPECT_NE(p.find(R"(BattleStartedCommand {"Mode":8})"), std::string::npos) << p;

    const std::string& ui = run.Ui;
    const std::string hud = "BrambleSiegeBattleManager/Screen";
    EXPECT_NE(ui.find(hud + " [Canvas] "), std::string::npos) << ui;
    EXPECT_NE(ui.find(hud + "/Safe/Timer/Time [Label] "), std::string::npos) << ui;
    EXPECT_NE(ui.find(hud + "/Safe/OwnUnits [Label] "), std::string::npos) << ui;
    EXPECT_NE(ui.find(hud + "/Safe/EnemyUnits [Label] "), std::string::npos) << ui;
    EXPECT_NE(ui.find(hud + "/Safe/Mission [Label] rect=240,1650,600,60 text=\"Mission 1\" "), std::string::npos) << ui;
    EXPECT_EQ(ui.find("UIWindowBrambleSiegeMap(Clone)"), std::string::npos) << ui;
    EXPECT_EQ(ui.find("UIPopupBrambleSiegeMissions(Clone)"), std::string::npos) << ui;
}

TEST(BrambleSiegeScenarioTest, PauseInTheBattleEndsOnThePausePopupWithTheConditions) {
    const auto run = Testing::RunScenario("bramble_siege_pause", 600, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_GT(FrameOf(run.Printed, "] ui: open UIPopupBrambleSiegePause"), FrameOf(run.Printed, "] ui: screen BrambleSiege\n"))
        << run.Printed;
    const std::string& ui = run.Ui;
    const std::string popup = "Popups/UIPopupBrambleSiegePause(Clone)";
    EXPECT_NE(ui.find(popup + "/Caption [Label] rect=140,1210,800,80 text=Pause "), std::string::npos) << ui;
    for (int row = 0; row < 3; ++row) {
        EXPECT_NE(ui.find(popup + "/Conditions/Row" + std::to_string(row) + "/Caption [Label] "), std::string::npos)
            << row << "\n" << ui;
    }
    EXPECT_NE(ui.find(popup + "/Continue "), std::string::npos) << ui;
    EXPECT_NE(ui.find(popup + "/Exit "), std::string::npos) << ui;
    // The battle waits under the popup.
    EXPECT_NE(ui.find("BrambleSiegeBattleManager/Screen/Safe/Timer/Time [Label] "), std::string::npos) << ui;
}

}  // namespace
}  // namespace Ember
