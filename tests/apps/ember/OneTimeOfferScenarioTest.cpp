// The program's lobby with an unbought one-time troops offer saved: the offer window is forced
// onto the main page; leaving it (after the confirmation) or buying it (and claiming the drop in
// the card-draw scene) ends in the closing animation, the removal of the offer and the main page without the window.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

size_t At(const std::string& printed, const std::string& line) { return printed.find(line); }

// The frame of the trace line at that offset.
int FrameAt(const std::string& printed, size_t at) {
    const auto start = printed.rfind('\n', at) + 1;
    return std::stoi(printed.substr(start + 1, printed.find(']', start) - start - 1));
}

// The removal commands the journal trace shows.
int Removals(const std::string& printed) {
    int count = 0;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[") && line.find("] journal: ") != std::string::npos &&
            line.find(" OneTimeOfferRemoveCommand ") != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void ExpectEndedOnTheMainPage(const std::string& ui) {
    EXPECT_EQ(ui.find("UIWindowOneTimeOffer"), std::string::npos) << ui;
    EXPECT_NE(ui.find("LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Main ["), std::string::npos) << ui;
}

TEST(OneTimeOfferScenarioTest, LeavingAfterTheConfirmationRemovesTheOfferOnceTheEndClipHasPlayed) {
    const auto run = Testing::RunScenario("one_time_offer_leave", "one_time_offer", 500);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto forced = At(printed, "analytics: forced_show_popup {\"name\":\"bank_troops_archers\"");
    const auto opened = At(printed, "ui: open UIWindowOneTimeOffer\n");
    const auto asked = At(printed, "ui: open UIPopupConfirmation\n");
    const auto confirmed = At(printed, "ui: close UIPopupConfirmation\n");
    const auto removed = Testing::FindJournalLine(printed, "OneTimeOfferRemoveCommand {}");
    const auto closed = At(printed, "ui: close UIWindowOneTimeOffer\n");
    for (const auto at : {forced, opened, asked, confirmed, removed, closed}) ASSERT_NE(at, std::string::npos) << printed;
    EXPECT_LT(forced, opened);
    EXPECT_LT(opened, asked);
    EXPECT_LT(asked, confirmed);
    EXPECT_LT(confirmed, removed);
    EXPECT_LT(removed, closed);
    // The end clip takes half a second of 0.02 s frames after the confirmation.
    EXPECT_GE(FrameAt(printed, removed) - FrameAt(printed, confirmed), 25);
    EXPECT_EQ(Removals(printed), 1);
    ExpectEndedOnTheMainPage(run.Ui);
}

TEST(OneTimeOfferScenarioTest, BuyingPaysOutAndThenRemovesTheOfferAfterTheEndClip) {
    const auto run = Testing::RunScenario("one_time_offer_buy", "one_time_offer", 500);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const auto opened = At(printed, "ui: open UIWindowOneTimeOffer\n");
    const auto paid = At(printed, "OfferPayoutForCurrencyCommand {");
    const auto ended = At(printed, "analytics: transaction_ended {\"offer\":\"bank_troops_archers\"");
    const auto cardDraw = At(printed, "audio: music GACHA_AMBIENT starts");
    // The card-draw scene's claim (frame 160) brings the lobby back.
    const auto lobbyAgain = printed.find("audio: music LOBBY starts", cardDraw);
    const auto removed = At(printed, "OneTimeOfferRemoveCommand {}");
    const auto closed = At(printed, "ui: close UIWindowOneTimeOffer\n");
    for (const auto at : {opened, paid, ended, cardDraw, lobbyAgain, removed, closed}) {
        ASSERT_NE(at, std::string::npos) << printed;
    }
    EXPECT_LT(opened, paid);
    EXPECT_LT(paid, ended);
    EXPECT_LT(ended, lobbyAgain);
    // The window waits for the card-draw scene to go, then plays its end clip.
    EXPECT_GE(FrameAt(printed, removed) - FrameAt(printed, lobbyAgain), 25);
    EXPECT_LT(removed, closed);
    EXPECT_EQ(printed.find("ui: open UIPopupConfirmation"), std::string::npos) << printed;
    EXPECT_EQ(Removals(printed), 1);
    ExpectEndedOnTheMainPage(run.Ui);
}

}  // namespace
}  // namespace Ember
