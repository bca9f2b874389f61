// The program's client run against the in-process stand-ins with an active race whose chest is
// taken: the lobby's race widget opens the race window, the global page loads, and the rules
// popup's group tab lists the group rewards of the server's "leagueReward" table.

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

TEST(RaceScenarioTest, TheWidgetOpensTheRaceWhoseGlobalBoardAndGroupRewardsShow) {
    const auto run = Testing::RunScenario("race", 1200, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& ui = run.Ui;
    const std::string& printed = run.Printed;
    EXPECT_NE(printed.find("ui: open UIWindowRace"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ui: open UIPopupRaceRules"), std::string::npos) << printed;

    // The global board in the server's order, names from the user infos.
    const std::string rows = "LobbyCanvas/Windows/UIWindowRace(Clone)/Content/Board/Leaderboard/List/Content/Row";
    EXPECT_NE(LineOf(ui, rows + "0/Name").find("text=Orvyn"), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, rows + "0/Points").find("text=900"), std::string::npos);
    EXPECT_NE(LineOf(ui, rows + "3/Name").find("text=Hadrik"), std::string::npos);
    // The pinned row: the player, on no board of the stand-in.
    const std::string player = "LobbyCanvas/Windows/UIWindowRace(Clone)/Content/Board/PlayerRow/";
    EXPECT_NE(LineOf(ui, player + "Place").find("text=-"), std::string::npos);
    EXPECT_NE(LineOf(ui, player + "Name").find("text=Player"), std::string::npos);

    // The group tab: the group league's brackets by their first place.
    const std::string places = "LobbyCanvas/Popups/UIPopupRaceRules(Clone)/Rewards/List/Content/Place";
    EXPECT_NE(LineOf(ui, places + "0/Medal/Place").find("text=1"), std::string::npos) << ui;
    EXPECT_NE(LineOf(ui, places + "1/Place").find("text=2-3"), std::string::npos);
    EXPECT_NE(LineOf(ui, places + "2/Place").find("text=4-10"), std::string::npos);
}

}  // namespace
}  // namespace Ember
