// A tap outside a popup in the shipped lobby closes the popup and reaches nothing beneath it:
// the dimming background under the top popup takes the touch. Only a second, deliberate tap
// acts on what lay beneath; a window opened as a popup over another window stays usable on its
// own, and the window under it closes only once it is on top again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioRun.h"

namespace Ember {
namespace {

struct Case {
    std::string scenario;
    std::string settings;
    int32_t frames;
    // The popup's closing and its frame.
    std::string closed;
    int32_t closedAt;
    // What the tap would have done beneath it, first seen only at the later tap's release.
    std::string beneath;
    int32_t beneathAt;
    // Gone from the dump at the end.
    std::vector<std::string> gone;
};

TEST(PopupTapAwayScenarioTest, ATapOutsideThePopupClosesItAndReachesNothingBeneath) {
    const std::vector<Case> cases{
        // The community popup the load shows: Battle beneath it opens the set-up only when
        // tapped again.
        {"popup_tap_away_battle", "campaign_road_lost", 200, "ui: close UIPopupCommunity", 100, "ui: screen Game", 132,
         {"LobbyCanvas/Popups/UIPopupCommunity(Clone)"}},
        // The inbox: the Heroes tab beneath it switches the page only when tapped again.
        {"popup_tap_away_inbox", "mail_claim", 320, "ui: close UIPopupMail", 250, "ui: page Heroes", 291,
         {"LobbyCanvas/Popups/UIPopupMail(Clone)"}},
        // The mini-bank over the roulette: a tap below it, on the roulette's Close, does
        // nothing; the bank closes by its own button and the roulette only then by its Close.
        {"popup_tap_away_mini_bank", "roulette_free_spin", 720, "ui: close UIWindowBankMini", 641,
         "ui: close UIWindowRoulette", 681,
         {"LobbyCanvas/Popups/UIWindowBankMini(Clone)", "LobbyCanvas/Windows/UIWindowRoulette(Clone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const auto run = Testing::RunScenario(c.scenario, c.settings, c.frames, true);
        ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
        EXPECT_EQ(Testing::TraceFrame(run.Printed, c.closed), c.closedAt) << run.Printed;
        EXPECT_EQ(Testing::TraceFrame(run.Printed, c.beneath), c.beneathAt) << run.Printed;
        for (const auto& path : c.gone) {
            EXPECT_EQ(Testing::UiLine(run.Ui, path), "") << path << "\n" << run.Ui;
        }
        EXPECT_EQ(Testing::UiLine(run.Ui, "LobbyCanvas/Popups/Background"), "") << "no popup is left open\n" << run.Ui;
    }
}

// The mini-bank's opening comes before the tap below it, and the roulette is still open while
// the bank is: the tap below did not take it away from under the bank.
TEST(PopupTapAwayScenarioTest, TheRouletteUnderTheMiniBankStaysUntilTheBankHasClosed) {
    const auto run = Testing::RunScenario("popup_tap_away_mini_bank", "roulette_free_spin", 620, true);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_EQ(Testing::TraceFrame(run.Printed, "ui: open UIWindowBankMini"), 562) << run.Printed;
    EXPECT_EQ(Testing::TraceFrame(run.Printed, "ui: close UIWindowRoulette"), -1) << run.Printed;
    EXPECT_NE(Testing::UiLine(run.Ui, "LobbyCanvas/Windows/UIWindowRoulette(Clone)"), "") << run.Ui;
    EXPECT_NE(Testing::UiLine(run.Ui, "LobbyCanvas/Popups/UIWindowBankMini(Clone)"), "") << run.Ui;
    // The background lies right under the bank.
    const auto background = run.Ui.find("\nLobbyCanvas/Popups/Background [");
    const auto bank = run.Ui.find("\nLobbyCanvas/Popups/UIWindowBankMini(Clone) [");
    ASSERT_NE(background, std::string::npos) << run.Ui;
    EXPECT_LT(background, bank);
}

}  // namespace
}  // namespace Ember
