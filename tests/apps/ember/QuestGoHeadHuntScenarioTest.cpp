// The program's client run against the in-process stand-ins with head hunt unlocked and a daily
// quest of the head-hunt kind: the daily quests widget opens the quests page, the quest's Go
// button leads to the head-hunt window with its two cards, and no popup is left open.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

// The dump line of the node at the path, "" without one.
std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

TEST(QuestGoHeadHuntScenarioTest, TheQuestsGoButtonOpensTheHeadHuntWindowWithBothCards) {
    const auto run = Testing::RunScenario("quest_go_headhunt", "quests", 900, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;
    const std::string& printed = run.Printed;
    const auto opened = printed.find("] ui: open UIWindowBattlePassAndQuests");
    const auto closed = printed.find("] ui: close UIWindowBattlePassAndQuests");
    const auto headHunt = printed.find("] ui: open UIWindowHeadHunt2");
    ASSERT_NE(opened, std::string::npos) << printed;
    ASSERT_NE(headHunt, std::string::npos) << printed;
    EXPECT_LT(opened, closed);
    EXPECT_LT(closed, headHunt);

    const std::string cards = "LobbyCanvas/Windows/UIWindowHeadHunt2(Clone)/Cards/";
    EXPECT_NE(LineOf(ui, cards + "Normal/Available/Levels").find("text=1/4 "), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, cards + "Hard/Available/Levels").find("text=1/2 "), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, cards + "Normal/Available/Title").find("text=\"Hunters' Valley\""), std::string::npos);
    EXPECT_EQ(ui.find("UIWindowBattlePassAndQuests(Clone)"), std::string::npos);
    EXPECT_EQ(ui.find("LobbyCanvas/Popups/"), std::string::npos) << ui;
}

}  // namespace
}  // namespace Ember
