// The program's client run against the in-process stand-ins with an arena and a race letter in
// the mailbox: the lobby menu's mail button opens the inbox, the arena letter is opened and
// claimed, and the inbox lists it last with its claimed mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioRun.h"

namespace Ember {
namespace {

// The dump line of the node at the path, "" without one.
std::string LineOf(const std::string& ui, const std::string& path) {
    const auto at = ui.find(path + " [");
    return at == std::string::npos ? std::string() : ui.substr(at, ui.find('\n', at) - at);
}

// The rect (x, y, width, height) of a dump line; all zero without one.
std::array<float, 4> RectOf(const std::string& line) {
    std::array<float, 4> rect{};
    const auto at = line.find(" rect=");
    if (at != std::string::npos)
        std::sscanf(line.c_str() + at, " rect=%f,%f,%f,%f", &rect[0], &rect[1], &rect[2], &rect[3]);
    return rect;
}

bool Inside(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
    return inner[2] > 0 && inner[0] >= outer[0] && inner[1] >= outer[1] &&
           inner[0] + inner[2] <= outer[0] + outer[2] && inner[1] + inner[3] <= outer[1] + outer[3];
}

// An opened letter's text and rewards lie inside its scroll view, from its left edge on.
TEST(MailClaimScenarioTest, AnOpenedLettersTextAndRewardsLieInsideItsScrollView) {
    struct Letter {
        const char* Scenario;
        const char* Panel;
        std::vector<std::string> Parts;
        // Parts that hold rows of their own: inside the view, but over the texts.
        std::vector<std::string> Areas;
    };
    const std::vector<Letter> letters{
        {"mail_claim", "ContentArena", {"Text", "Rewards", "Rewards/MailRewardCheck(Clone)"}, {}},
        {"mail_race_letter", "ContentRace", {"TextFirst", "TextSecond"}, {"Modes"}}};
    for (const auto& letter : letters) {
        const auto run = Testing::RunScenario(letter.Scenario, "mail_claim", 290);
        ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
        const std::string scroll =
            std::string("LobbyCanvas/Popups/UIPopupMailMessage(Clone)/") + letter.Panel + "/Scroll";
        const auto view = RectOf(LineOf(run.Ui, scroll));
        ASSERT_GT(view[2], 0) << letter.Scenario << "\n" << run.Ui;
        std::vector<std::array<float, 4>> texts;
        for (const auto& part : letter.Parts) {
            const std::string line = LineOf(run.Ui, scroll + "/Content/" + part);
            const auto rect = RectOf(line);
            EXPECT_TRUE(Inside(rect, view)) << letter.Scenario << ": " << line;
            if (part.find('/') == std::string::npos) {
                EXPECT_LE(rect[0], view[0] + 40) << part << " starts at the view's left edge";
            }
            texts.push_back(rect);
        }
        for (const auto& area : letter.Areas) {
            const std::string line = LineOf(run.Ui, scroll + "/Content/" + area);
            EXPECT_TRUE(Inside(RectOf(line), view)) << letter.Scenario << ": " << line;
        }
        // No two of them share a line.
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (letter.Parts[j].rfind(letter.Parts[i] + "/", 0) == 0)
                    continue;
                const float top = std::min(texts[i][1] + texts[i][3], texts[j][1] + texts[j][3]);
                const float bottom = std::max(texts[i][1], texts[j][1]);
                EXPECT_LE(top - bottom, 0.0f) << letter.Parts[i] << " over " << letter.Parts[j];
            }
        }
    }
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
