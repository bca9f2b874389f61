// The program's client run against the in-process stand-ins with an arena and a race letter in
// the mailbox: the lobby menu's mail button opens the inbox, the arena letter is opened and
// claimed, and the inbox lists it last with its claimed mark.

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

TEST(MailClaimScenarioTest, TheClaimedArenaLetterFliesItsRewardsAndMovesToTheEndOfTheInbox) {
    const auto run = Testing::RunScenario("mail_claim", 600, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto at = [&printed](const std::string& text) { return printed.find(text); };
    ASSERT_NE(at("Command: </color>MailList"), std::string::npos) << printed;
    ASSERT_NE(at("ui: open UIPopupMail\n"), std::string::npos) << printed;
    ASSERT_NE(at("ui: open UIPopupMailMessage"), std::string::npos);
    const auto gathered = at(R"(MailGatherRewardCommand {"MailId":"mail-arena-4","MailDataType":2)");
    ASSERT_NE(gathered, std::string::npos) << printed;
    // The ordinary arena claim: the letter's own placement, then the league's and the points'.
    const auto mail = at("ui: fly-out mail");
    const auto league = at("ui: fly-out league");
    const auto points = at("ui: fly-out points");
    const auto closed = at("ui: close UIPopupMailMessage");
    ASSERT_NE(closed, std::string::npos);
    EXPECT_LT(gathered, mail);
    EXPECT_LT(mail, league);
    EXPECT_LT(league, points);
    EXPECT_LT(points, closed);

    const std::string& ui = run.Ui;
    const std::string rows = "LobbyCanvas/Popups/UIPopupMail(Clone)/Content/List/Content/Row";
    EXPECT_NE(LineOf(ui, rows + "0/Title").find("text=\"Temple Race rewards\""), std::string::npos) << ui;
    EXPECT_EQ(LineOf(ui, rows + "0/Claimed"), "");
    EXPECT_NE(LineOf(ui, rows + "1/Title").find("text=\"Arena season 4 rewards\""), std::string::npos);
    EXPECT_NE(LineOf(ui, rows + "1/Claimed"), "");
    EXPECT_EQ(LineOf(ui, "LobbyCanvas/Popups/UIPopupMailMessage(Clone)"), "");
}

// The race letter loads the "leagueReward" table from the game server, which answers it
// without a script (an empty table): the letter shows its text and its claim, not the error.
TEST(MailClaimScenarioTest, TheRaceLetterLoadsItsRewardTableFromTheServerWithoutAScript) {
    const auto run = Testing::RunScenario("mail_race_letter", "mail_claim", 400, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(run.Printed.find("ui: open UIPopupMailMessage"), std::string::npos) << run.Printed;
    EXPECT_NE(run.Printed.find(R"({"GetConfigResponse":{"Name":"leagueReward","Config":{}}})"), std::string::npos)
        << run.Printed;
    EXPECT_EQ(run.Printed.find("Server Reward Config Exception"), std::string::npos) << run.Printed;
    const std::string& ui = run.Ui;
    const std::string race = "LobbyCanvas/Popups/UIPopupMailMessage(Clone)/ContentRace/";
    EXPECT_NE(LineOf(ui, "LobbyCanvas/Popups/UIPopupMailMessage(Clone)/Title").find("text=\"Temple Race rewards\""),
              std::string::npos)
        << ui;
    EXPECT_NE(LineOf(ui, race + "Claim/Caption").find("text=Claim"), std::string::npos) << ui;
    EXPECT_EQ(LineOf(ui, race + "Scroll/Content/Modes/Error/Caption"), "") << ui;
}

}  // namespace
}  // namespace Ember
