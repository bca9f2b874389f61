// Last season's standings: the title from the season before, the region tab's caption, each
// tab loading once, the empty region, a failed board, and the fading gradient edges.

#include <gtest/gtest.h>

#include <algorithm>

#include "ArenaScreensFixture.h"
#include "base/Format.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIPopupPvpLastSeasonLeaderboards.h"
#include "client/util/Localization.h"
#include "platform/ui/Graphic.h"

namespace ArenaScreenTests {
namespace {

using namespace Client::Arena;
using Client::Localization;
using Tab = UIPopupPvpLastSeasonLeaderboards::Tab;

// Each test scripts the server's answers first, then opens the popup, because opening or tapping a
// tab is what starts a load. The helpers settle before they return, so a test can read the nodes
// at once.
class LastSeasonLeaderboardsTest : public ArenaScreensFixture {
protected:
    UIPopupPvpLastSeasonLeaderboards& OpenPopup(Tab tab = Tab::Global) {
        Client::UIManager::Instance()->ActivatePopup<UIPopupPvpLastSeasonLeaderboards>(
            std::make_shared<UISetupPopupPvpLastSeasonLeaderboards>(tab));
        RunFrames(2);
        auto popup = Client::UIManager::Instance()->FindPopup<UIPopupPvpLastSeasonLeaderboards>();
        // A gtest ASSERT can't be used in a helper that returns a reference, so a missing popup
        // becomes an exception that carries the console errors into the test's failure.
        if (popup == nullptr) throw std::runtime_error("no popup: " + testing::PrintToString(ConsoleErrors()));
        Settle();
        return *popup;
    }
    void Tap(UIPopupPvpLastSeasonLeaderboards& popup, const std::string& button) {
        At(*popup.Node(), button).GetComponent<Client::UIButton>()->OnClick.Raise();
        Settle();
    }
    // Counts the season board requests made so far. Tests compare it before and after a step
    // rather than with a fixed number.
    size_t Asked() const {
        const auto names = ArenaRequestNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), "GetSeasonLeaderboard"));
    }
};

// A player whose handshake named no region: the region tab's caption is its name alone.
TEST_F(LastSeasonLeaderboardsTest, TheRegionTabOfAnUnknownRegionHasItsNameAlone) {
    regions_->SetRegion("");
    Script({Season(12), LastSeasonBoard(20, "WW")});
    auto& popup = OpenPopup();
    EXPECT_EQ(TextAt(*popup.Node(), "TabRegion/Caption"), Localization::Get("leaderboardRegionTitleShort"));
}

TEST_F(LastSeasonLeaderboardsTest, TabsLoadOnceAndTheEmptyRegionShowsNoContent) {
    // One season answer and one board for each tab: twenty rows for the world, none for the
    // player's region.
    Script({Season(12), LastSeasonBoard(20, "WW"), LastSeasonBoard(0, "DE")});
    auto& popup = OpenPopup();
    auto& root = *popup.Node();
    // The running season is 12, so last season's title has to name 12 - 1 = 11.
    EXPECT_EQ(TextAt(root, "Title"), Ember::Format(Localization::Get("lastSeasonTopTitle"), 11));
    EXPECT_EQ(TextAt(root, "TabRegion/Caption"), Localization::Get("leaderboardRegionTitleShort") + " (DE)");
    EXPECT_EQ(TextAt(root, "TabGlobal/Caption"), Localization::Get("leaderboardGlobalTitleShort"));

    ASSERT_TRUE(ActiveAt(root, "Global/Content"));
    EXPECT_FALSE(ActiveAt(root, "Global/Content/NoContent"));
    EXPECT_EQ(TextAt(root, "Global/Content/List/Content/Row0/Name"), "Old0");
    // Rows are numbered from 0 and places from 1, so Row1 shows place 2.
    EXPECT_EQ(TextAt(root, "Global/Content/List/Content/Row1/Place"), "2");
    // Kept for the last check: if a tab switch loaded the board again, the view could hold a
    // different one.
    const auto world = popup.TabView(Tab::Global)->Leaderboard();

    Tap(popup, "TabRegion");
    EXPECT_FALSE(ActiveAt(root, "Global"));
    // An empty board counts as a successful load, so its notice sits under Content and not under
    // Error.
    EXPECT_TRUE(ActiveAt(root, "Region/Content/NoContent"));
    EXPECT_EQ(popup.TabView(Tab::Region)->Region(), "DE");

    // Both tabs have loaded by now, so going back and forth must leave this count as it is.
    const size_t asked = Asked();
    Tap(popup, "TabGlobal");
    Tap(popup, "TabRegion");
    EXPECT_EQ(Asked(), asked);
    EXPECT_EQ(popup.TabView(Tab::Global)->Leaderboard(), world);
}

TEST_F(LastSeasonLeaderboardsTest, AFailedBoardShowsTheErrorLookAndLoadsAgainOnReturn) {
    Script({Season(12), R"({"GetSeasonLeaderboardFailed":{"Error":"down","ErrorCode":500}})"});
    auto& popup = OpenPopup(Tab::Region);
    auto& root = *popup.Node();
    EXPECT_TRUE(ActiveAt(root, "Region/Error"));
    EXPECT_FALSE(ActiveAt(root, "Region/Loading"));
    EXPECT_FALSE(TextAt(root, "Region/Error/Text").empty());

    // The good answers must be in place before the taps. The region tab loads again when the
    // player leaves it and comes back.
    Script({Season(12), LastSeasonBoard(2, "DE")});
    Tap(popup, "TabGlobal");
    Tap(popup, "TabRegion");
    EXPECT_TRUE(ActiveAt(root, "Region/Content"));
    EXPECT_EQ(TextAt(root, "Region/Content/List/Content/Row0/Name"), "Old0");
}

TEST_F(LastSeasonLeaderboardsTest, GradientsFadeByTheDistanceToEitherEnd) {
    struct Case {
        float height, position, top, bottom;
    };
    // Position 1 is the top end and 0 the bottom. At height 1000 and position 0.96 the top is 0.04
    // * 1000 = 40 away, which gives half alpha, while the bottom is 960 away and fully shown. A
    // height of 0 gives 0 for both edges at position 0.3.
    for (const Case& c : {Case{1000, 1, 0, 1}, Case{1000, 0, 1, 0}, Case{1000, 0.5f, 1, 1}, Case{1000, 0.96f, 0.5f, 1},
                          Case{40, 1, 0, 1}, Case{0, 0.3f, 0, 0}}) {
        const auto [top, bottom] = ScrollViewGragientsCustom::Alphas(c.height, c.position);
        EXPECT_NEAR(top, c.top, 1e-5f) << c.height << " at " << c.position;
        EXPECT_NEAR(bottom, c.bottom, 1e-5f) << c.height << " at " << c.position;
    }

    Script({Season(12), LastSeasonBoard(20, "WW")});
    auto& root = *OpenPopup().Node();
    RunFrames(1);
    // A newly opened list rests at its top, so the upper edge is clear and the lower one opaque.
    EXPECT_FLOAT_EQ(At(root, "Global/Content/Top").GetComponent<Platform::Image>()->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(At(root, "Global/Content/Bottom").GetComponent<Platform::Image>()->GetColor().a, 1.0f);
}

}  // namespace
}  // namespace ArenaScreenTests
