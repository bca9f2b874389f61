// The rewards popup and the board driven through the input, compared with their committed UI
// dumps: tab taps on the popup, and a drag down the board.

#include <gtest/gtest.h>

#include "ArenaScreensFixture.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/CombinedLeaderboard.h"
#include "client/ui/modes/arena/UILeaderBoard.h"
#include "client/ui/modes/arena/UIPopupPvpRewards.h"
#include "meta/modes/PvpRewardManager.h"
#include "support/Golden.h"

namespace ArenaScreenTests {
namespace {

using namespace Client::Arena;

class ArenaScreensScenarioTest : public ArenaScreensFixture {};

TEST_F(ArenaScreensScenarioTest, TheRewardsPopupsTabsFollowTapsAsDumped) {
    Meta::Managers::PvpRewardManager::RewardMap league;
    league.Add("gold", 120);
    league.Add("gems", 5);
    // Both times lie in the past, 40 and 10 days before the server's clock at 86400 seconds a day,
    // while the scripted season 9 is still running.
    Get<Meta::Managers::PvpRewardManager>().CreateRewardEntryIfAvailable(
        "S8", 8, FeatureTesting::ServerNow - 40 * 86400, FeatureTesting::ServerNow - 10 * 86400, 42, 1730,
        "league_silver", 1500, league, {});
    // Scripted before the popup opens, so that requests made during its activation already have
    // their answers.
    Script({Season(), Player(900, 1730)});
    Client::UIManager::Instance()->ActivatePopup<UIPopupPvpRewards>(
        std::make_shared<UISetupPopupPvpRewards>(UISetupPopupPvpRewards::Tab::QualifyingRewards));
    Settle();
    auto& root = *Client::UIManager::Instance()->FindPopup<UIPopupPvpRewards>()->Node();
    std::string dump = "-- qualifying\n" + DumpOf("UIPopupPvpRewards");
    // The tap travels through the input system, so the tab must really be reachable at its centre.
    // Settling before each dump keeps half-finished states out of the golden text.
    TapOn(At(root, "TabHistory"));
    Settle();
    dump += "-- history\n" + DumpOf("UIPopupPvpRewards");
    TapOn(At(root, "TabRules"));
    Settle();
    dump += "-- rules\n" + DumpOf("UIPopupPvpRewards");
    TestSupport::ExpectMatchesGolden("tests/client/ui/modes/arena/rewards_popup.dump.txt", dump);
}

TEST_F(ArenaScreensScenarioTest, TheBoardScrollsByDragAsDumped) {
    // The rows run from 6000 down to 5801. The player's 4000 points exceed the top room's 3000,
    // which leads Init to the world board, and rank below every scripted row.
    Script({Season(), Player(4000, 4000), Board(200, "WW", 6000)});
    CombinedLeaderboard boards(rooms_, players_, globals_, regions_);
    auto task = boards.Init();
    RunUntilDone(task);
    auto source = task.Result();
    auto list = OpenView<UILeaderBoard>("UI/Tests/ArenaLeaderBoard");
    list->SetContent(source);
    Settle();
    std::string dump = "-- top\n" + DumpOf("ArenaLeaderBoard");
    const auto corners = Platform::RectTransform::Of(At(*list->Node(), "List"))->GetWorldCorners();
    const Platform::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // Pressing at the list's centre makes sure the drag starts on it. With y pointing up, a
    // positive delta pulls the content upwards and reveals later rows.
    DragBy(centre, {0, 450});
    RunFrames(30);
    dump += "-- dragged\n" + DumpOf("ArenaLeaderBoard");
    // Checked apart from the golden file, so that regenerating the dump cannot hide a list that
    // never moved.
    EXPECT_GT(list->List()->StartIndex(), 0);
    TestSupport::ExpectMatchesGolden("tests/client/ui/modes/arena/board_scroll.dump.txt", dump);
}

}  // namespace
}  // namespace ArenaScreenTests
