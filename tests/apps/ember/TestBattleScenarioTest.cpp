// The test battle panel in a client run: the granted menu opens it, gallery mode and the health
// bars are switched on by taps, and a bar stands over each unit of the player's own formation.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(TestBattleScenarioTest, ThePanelSetsUpATestBattleWithABarOverEachOwnUnit) {
    const auto run = Testing::RunScenario("test_battle", 420, false);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;

    const std::string panel = "DevkeysMenu(Clone)/Content/Panels/TestBattle";
    EXPECT_NE(ui.find(panel + "/Hp/On [Label]"), std::string::npos) << ui;
    EXPECT_NE(ui.find(panel + "/Gallery [Image]"), std::string::npos) << "gallery mode is on";
    EXPECT_NE(ui.find(panel + "/BattlefieldClick [Image]"), std::string::npos);
    // The saved formation: a lancer and an assassin, one unit each.
    EXPECT_EQ(Count(ui, panel + "/HpBars/TestBattleHpBarPlayer(Clone) []"), 2u) << ui;
    EXPECT_EQ(Count(ui, panel + "/HpBars/TestBattleHpBarEnemy(Clone) []"), 0u);
    EXPECT_EQ(ui.find("LobbyScreens/Menu/Pages/Main "), std::string::npos) << "the lobby's page gave way";
}

}  // namespace
}  // namespace Ember
