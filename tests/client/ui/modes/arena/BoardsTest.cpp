// The arena boards: which board a player belongs to, the rating row bound to a live item, the
// board list's lazy rows and batched fetches, its jumps, and the board menu with its
// last-season entry.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ArenaScreensFixture.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/CombinedLeaderboard.h"
#include "client/ui/modes/arena/UILeaderBoard.h"
#include "client/ui/modes/arena/UILeaderboardMenu.h"
#include "client/ui/modes/arena/UIPageArenaUserElement.h"
#include "client/ui/modes/arena/UIPopupPvpLastSeasonLeaderboards.h"
#include "client/util/Localization.h"
#include "config/economy/PvpRoomConfig.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace ArenaScreenTests {
namespace {

using namespace Client::Arena;
using Client::Localization;
using Client::PvpLeaderBoardItemDto;

// Rows of fixed points; a row has its name once Named says so. Records the prewarm calls.
class ScriptedBoard final : public ILeaderboard {
public:
    // Points run down from 10000 by one per row, so with 200 rows the last has 9801. Names start
    // empty, which is the state of a row still waiting for its data.
    explicit ScriptedBoard(int32_t count) : rows_(static_cast<size_t>(count)) {
        for (size_t i = 0; i < rows_.size(); ++i) rows_[i].Points = 10000 - static_cast<int32_t>(i);
    }
    // Places count from 1, and a player level with a row is put ahead of it. In a board of 200
    // rows, 9999 points match index 1 and give place 2, while 10 points match nothing and give
    // 201.
    int32_t GetPlaceForRating(int32_t points) override {
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].Points <= points) return static_cast<int32_t>(i) + 1;
        }
        return static_cast<int32_t>(rows_.size()) + 1;
    }
    int32_t TotalCount() override { return static_cast<int32_t>(rows_.size()); }
    // Hands out the stored row itself, so a later Name call changes what the reader sees. An index
    // out of range throws.
    PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override { return rows_.at(static_cast<size_t>(rowIndex)); }
    // Records the request and fills nothing in, so rows stay unnamed until the test calls Name.
    void Prewarm(int32_t startIndex, int32_t count) override { prewarmed.emplace_back(startIndex, count); }
    // Names the half-open range from..to-1, so Name(0, 3) covers indices 0, 1 and 2. No change is
    // announced: the list has to notice by asking again. The range is not checked against the row
    // count.
    void Name(int32_t from, int32_t to) {
        for (int32_t i = from; i < to; ++i) rows_[static_cast<size_t>(i)].Name = "P" + std::to_string(i);
    }

    // The (startIndex, count) pairs in the order of the calls.
    std::vector<std::pair<int32_t, int32_t>> prewarmed;

private:
    // Sized once in the constructor and never resized, which keeps references returned by GetItem
    // valid.
    std::vector<PvpLeaderBoardItemDto> rows_;
};

class BoardsTest : public ArenaScreensFixture {
protected:
    // Runs frames until the task ends, then returns its result. In Await(Combined().Init()) the
    // temporary leaderboard lives to the end of the full expression, so it is still there while
    // the task runs.
    template <class T>
    T Await(Client::Tasks::Task<T> task) {
        RunUntilDone(task);
        return task.Result();
    }
    // Builds a fresh object on each call; what carries over between two calls lives in the shared
    // managers.
    CombinedLeaderboard Combined() { return CombinedLeaderboard(rooms_, players_, globals_, regions_); }
    static std::vector<std::string> Options(UILeaderboardMenu& menu) { return menu.Dropdown()->Options(); }
    // Puts a player with the given points over the caller's board. The board is passed on as the
    // same object, so naming its rows later reaches the source, and it should be declared before
    // the list that shows it.
    CombinedDatasourcePtr Over(ScriptedBoard& board, int32_t points) {
        Client::Net::NetGetPlayerInfoResult info;
        info.Points = points;
        info.Nickname = "Me";
        return std::make_shared<CombinedLeaderboardDatasource>(
            std::make_shared<Client::DataNotifier<Client::Net::NetGetPlayerInfoResult>>(info), board, nullptr, LeaderboardInfo{});
    }
};

// ---- which board

TEST_F(BoardsTest, BelowTheTopRoomThePlayerGetsTheRoomOfItsPoints) {
    // 1500 points fall in the 1000 to 2000 range, hence room_mid.
    Script({Season(), Player(1500, 1500)});
    const auto info = Await(Combined().DetectLeaderboard());
    EXPECT_EQ(info.Type, LeaderboardType::Room);
    ASSERT_NE(info.RoomConfig, nullptr);
    EXPECT_EQ(info.RoomConfig->Key(), "room_mid");
    EXPECT_EQ(info.TitleCode, "title_room_mid");

    const auto board = Await(Combined().Init());
    EXPECT_EQ(board->Info().Type, LeaderboardType::Room);
    EXPECT_EQ(board->Info().TitleCode, "title_room_mid");
    EXPECT_EQ(board->LeaderboardDatasource().TotalCount(), 21);  // 20 players and the player's own row
    EXPECT_TRUE(board->Player().Item().IsPlayer);
}

TEST_F(BoardsTest, AtTheTopRoomsMaximumTheRegionIsDetectedAndTheWorldBoardShown) {
    // 3000 is exactly the upper bound of the top room, so no room is left for the player.
    // Detection then reports Region while Init opens the world board, the only one scripted here.
    Script({Season(), Player(3000, 3000), Board(4, "WW", 2900)});
    const auto info = Await(Combined().DetectLeaderboard());
    EXPECT_EQ(info.Type, LeaderboardType::Region);
    EXPECT_EQ(info.RoomConfig, nullptr);

    const auto board = Await(Combined().Init());
    EXPECT_EQ(board->Info().Type, LeaderboardType::Global);
    EXPECT_EQ(board->Info().TitleCode, "leaderboardGlobalTitle");
    EXPECT_EQ(board->Player().Item().Place, 1);  // above the four rows from 2900 down
}

TEST_F(BoardsTest, RegionCodesChooseTheWorldOrTheRegionalBoard) {
    // With 100 points the player belongs to room_low, yet both boards open: the region code
    // decides, not the points.
    Script({Season(), Player(100, 100), Board(3, "WW"), Board(2, "DE")});
    const auto world = Await(Combined().GetRegionLeaderboard(nullptr, "WW"));
    EXPECT_EQ(world->Info().Type, LeaderboardType::Global);
    EXPECT_EQ(world->Info().TitleCode, "leaderboardGlobalTitle");
    const auto region = Await(Combined().GetRegionLeaderboard(nullptr, "DE"));
    EXPECT_EQ(region->Info().Type, LeaderboardType::Region);
    EXPECT_EQ(region->Info().TitleCode, "leaderboardRegionTitle");
}

// ---- the rating row

TEST_F(BoardsTest, ARowWithoutANameWaitsInTheLoadingLookUntilItsItemChanges) {
    // The leagues are needed for the badge checked below: 1500 points lie between silver at 1000
    // and gold at 2000.
    Script({Season()});
    auto row = OpenView<UIPageArenaUserElement>("UI/Arena/UIPageArenaUserElement");
    auto& root = *row->Node();
    PvpLeaderBoardItem item;
    PvpLeaderBoardItemDto pending;
    pending.Place = 7;
    item.SetItem(pending);
    // The row keeps a pointer to this local item and listens to its changes. The item is declared
    // after the row and so is destroyed first, which is why the binding has to be released before
    // the test ends.
    row->SetContent(&item);
    EXPECT_EQ(TextAt(root, "Place"), "7");
    EXPECT_FALSE(ActiveAt(root, "Name"));
    EXPECT_FALSE(ActiveAt(root, "League"));

    PvpLeaderBoardItemDto full = pending;
    full.Name = "Ann";
    full.Points = 1500;
    full.Power = 1234;
    // Only the item is changed; the row is not given its content again, so the new texts prove
    // that it follows the change event.
    item.SetItem(full);
    Settle();
    EXPECT_EQ(TextAt(root, "Name"), "Ann");
    EXPECT_EQ(TextAt(root, "Points"), "1 500");
    EXPECT_EQ(TextAt(root, "Power"), "1 234");
    ASSERT_TRUE(ActiveAt(root, "League"));
    auto placement = At(root, "League").GetComponent<Client::UILeaguePlacement>();
    // rfind with position 0 is a starts-with test, which leaves room for a suffix on the
    // instantiated badge's name.
    EXPECT_EQ(placement->CurrentBadge()->Name().rfind("LeagueBadgeSilver", 0), 0u);

    // Hiding the row must release the item completely, leaving neither the pointer nor a
    // subscription behind.
    row->SetVisibility(false);
    EXPECT_EQ(row->BoundItem(), nullptr);
    EXPECT_EQ(item.Changed().Count(), 0u);
}

// ---- the list

TEST_F(BoardsTest, DisplayedRowsWithoutDataAskEveryFrameAndPrewarmFromTheLowest) {
    ScriptedBoard board(200);
    // Indices 0 to 2 have data, so the lowest displayed row without any is index 3, where the last
    // prewarm request must start.
    board.Name(0, 3);
    auto list = OpenView<UILeaderBoard>("UI/Tests/ArenaLeaderBoard");
    auto source = Over(board, 10);  // the player is ranked last
    list->SetContent(source);
    RunFrames(2);
    ASSERT_FALSE(board.prewarmed.empty());
    EXPECT_EQ(board.prewarmed.back(), (std::pair<int32_t, int32_t>{3, UILeaderBoard::DataSourceDefaultCount}));

    size_t displayed = 0;
    for (const auto& entry : list->Entries()) {
        // Entries not currently on display may hold old rows, so they are left out of the checks.
        if (!entry->IsDisplayed) continue;
        ++displayed;
        EXPECT_EQ(entry->Data.Item().Place, entry->RowIndex + 1);
        const bool named = entry->RowIndex < 3;
        EXPECT_EQ(ActiveAt(*entry->View.lock()->Node(), "Name"), named) << entry->RowIndex;
    }
    // More than three displayed rows means that at least one unnamed row was really checked.
    EXPECT_GT(displayed, 3u);

    board.Name(0, 200);
    // Taken before the next frame, so that the very frame in which the rows pick up their names
    // may not send another request either.
    const size_t asked = board.prewarmed.size();
    RunFrames(1);
    for (const auto& entry : list->Entries()) {
        if (!entry->IsDisplayed) continue;
        EXPECT_TRUE(ActiveAt(*entry->View.lock()->Node(), "Name")) << entry->RowIndex;
    }
    RunFrames(2);
    EXPECT_EQ(board.prewarmed.size(), asked);  // rows that found their data ask no more
}

TEST_F(BoardsTest, JumpsUseTheFixedTimeOnlyFarAway) {
    using Plan = UILeaderBoard::ScrollPlan;
    // A plan is the target index and whether the fixed time applies. The limit itself still counts
    // as near: 51 exceeds 50, while 50 does not.
    EXPECT_EQ(UILeaderBoard::PlanScrollToTop(51, 50), (Plan{0, true}));
    EXPECT_EQ(UILeaderBoard::PlanScrollToTop(50, 50), (Plan{0, false}));
    // Ten rows in view: half is 5, on the far side of the player's row.
    EXPECT_EQ(UILeaderBoard::PlanMoveToPlayer(1000, 100, 61, 0, 50), (Plan{65, true}));
    // Place 41 is index 40. Coming from index 0, the target passes it by half a view: 40 + 5 = 45,
    // within the limit of 50.
    EXPECT_EQ(UILeaderBoard::PlanMoveToPlayer(1000, 100, 41, 0, 50), (Plan{45, false}));
    // From index 80 the player's row lies back towards the start, so the half view is subtracted:
    // 40 - 5 = 35.
    EXPECT_EQ(UILeaderBoard::PlanMoveToPlayer(1000, 100, 41, 80, 50), (Plan{35, false}));
    // 950 / 100 rounds up to 10 rows, half of which is 5. Rounding down would give 9 / 2 = 4 and a
    // target of 36.
    EXPECT_EQ(UILeaderBoard::PlanMoveToPlayer(950, 100, 41, 80, 50), (Plan{35, false}));  // ceil(9.5) / 2
}

TEST_F(BoardsTest, TheTopButtonScrollsTheListBackToTheStart) {
    ScriptedBoard board(200);
    board.Name(0, 200);
    auto list = OpenView<UILeaderBoard>("UI/Tests/ArenaLeaderBoard");
    list->SetContent(Over(board, 10));
    RunFrames(1);
    // Index 120 is well past the limit of 50, so the button takes the far jump with its fixed
    // time. The assertion below guards that premise.
    list->List()->SetIndex(120);
    RunFrames(2);
    ASSERT_GT(list->List()->StartIndex(), 50);
    At(*list->Node(), "ToTop").GetComponent<Client::UIButton>()->OnClick.Raise();
    // 60 frames of 0.02 s make 1.2 s, enough for the one-second scroll to finish.
    RunFrames(60);  // 1 s of 0.02 s frames, and a little more
    EXPECT_EQ(list->List()->StartIndex(), 0);
}

// ---- the menu

TEST_F(BoardsTest, TheMenuOffersTheRoomOfThePointsThenRegionAndWorld) {
    auto menu = OpenView<UILeaderboardMenu>("UI/Tests/ArenaLeaderboardMenu");
    int raised = 0;
    // Subscribed before the first fill, so the count also shows that filling the menu and
    // preselecting an entry raise nothing.
    menu->SelectedIndexChanged.Subscribe([&raised](int32_t) { ++raised; });
    const std::string region = Localization::Get("leaderboardRegionTitleShort") + " (DE)";
    const std::string world = Localization::Get("leaderboardGlobalTitleShort");

    // The requested index 7 is beyond the three entries and is clamped to the last one, index 2.
    // The room entry comes from the points: 1500 gives room_mid.
    menu->CallForContent(LeaderboardType::Room, 1500, 7);
    EXPECT_EQ(Options(*menu), (std::vector<std::string>{Localization::Get("title_room_mid"), region, world}));
    EXPECT_EQ(menu->EntryTypes(), (std::vector{LeaderboardType::Room, LeaderboardType::Region, LeaderboardType::Global}));
    EXPECT_EQ(menu->Dropdown()->Value(), 2);
    EXPECT_EQ(raised, 0);

    // A second call replaces the entries instead of adding to them: the first is now room_low and
    // there are still three.
    menu->CallForContent(LeaderboardType::Room, 0, 0);
    EXPECT_EQ(Options(*menu).front(), Localization::Get("title_room_low"));
    EXPECT_EQ(menu->EntryTypes().size(), 3u);

    // For a Region player the room entry is dropped, which shifts region and world to indices 0
    // and 1.
    menu->CallForContent(LeaderboardType::Region, 3500, 0);
    EXPECT_EQ(Options(*menu), (std::vector<std::string>{region, world}));
    EXPECT_EQ(menu->EntryTypes(), (std::vector{LeaderboardType::Region, LeaderboardType::Global}));

    menu->Dropdown()->SetValue(1);
    // The single event comes from SetValue; the three CallForContent calls before it added none.
    EXPECT_EQ(raised, 1);
}

// A player whose handshake named no region: the region entry is its name alone, no empty brackets.
TEST_F(BoardsTest, TheRegionEntryOfAnUnknownRegionIsItsNameAlone) {
    // Overrides the "DE" from SetUp before the menu is filled, as the entry's text is read back
    // from that fill.
    regions_->SetRegion("");
    auto menu = OpenView<UILeaderboardMenu>("UI/Tests/ArenaLeaderboardMenu");
    menu->CallForContent(LeaderboardType::Region, 100, 0);
    EXPECT_EQ(Options(*menu), (std::vector<std::string>{Localization::Get("leaderboardRegionTitleShort"),
                                                        Localization::Get("leaderboardGlobalTitleShort")}));
}

// The open list shows a row per option, the row template itself hidden, last season's button after
// them; a tapped row picks its option and closes the list.
TEST_F(BoardsTest, TheOpenListShowsEachOptionAndATappedRowPicksIt) {
    // Last season has rows here, so its button survives the answer and appears in the list.
    Script({Season(), LastSeasonBoard(3, "WW")});
    auto menu = OpenView<UILeaderboardMenu>("UI/Tests/ArenaLeaderboardMenu");
    std::vector<int32_t> picked;
    menu->SelectedIndexChanged.Subscribe([&picked](int32_t index) { picked.push_back(index); });
    menu->CallForContent(LeaderboardType::Room, 1500, 0);
    auto dropdown = menu->Dropdown();
    dropdown->Show();
    Settle();
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<std::string> shown;
    std::vector<Platform::SceneNode*> rows;
    for (const auto& child : dropdown->List()->Children()) {
        // Skips the hidden row template, which remains a child of the list next to the rows made
        // from it.
        if (!child->ActiveSelf()) continue;
        // An option row carries its label on its own node. The last-season button does not, so it
        // is recorded by node name and stays out of rows.
        if (const auto label = child->GetComponent<Platform::Label>()) {
            shown.push_back(label->Text());
            rows.push_back(child.get());
        } else {
            shown.push_back(child->Name());
        }
    }
    EXPECT_FALSE(At(*dropdown->List(), "Item").ActiveSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{Options(*menu)[0], Options(*menu)[1], Options(*menu)[2], "LastSeason"}));
    ASSERT_EQ(rows.size(), 3u);
    rows[1]->GetComponent<Platform::Button>()->Press();
    RunFrames(1);
    EXPECT_EQ(dropdown->Value(), 1);
    // Exactly one event: neither the fill nor opening the list counted as a pick.
    EXPECT_EQ(picked, std::vector<int32_t>{1});
    EXPECT_FALSE(dropdown->IsExpanded());
}

// Rows of last season's world board (-1: the request fails) and whether the button stays.
class LastSeasonButtonTest : public BoardsTest, public testing::WithParamInterface<std::pair<int32_t, bool>> {};

TEST_P(LastSeasonButtonTest, TheListsLastSeasonButtonStaysOnlyWithRows) {
    const int32_t rows = GetParam().first;
    // A negative row count stands for a failed request, answered with an error response in place
    // of a board.
    Script({Season(), rows < 0 ? std::string(R"({"GetSeasonLeaderboardFailed":{"Error":"down","ErrorCode":500}})")
                               : LastSeasonBoard(rows, "WW")});
    auto menu = OpenView<UILeaderboardMenu>("UI/Tests/ArenaLeaderboardMenu");
    menu->CallForContent(LeaderboardType::Region, 100, 0);
    auto dropdown = menu->Dropdown();
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    auto& button = At(*dropdown->List(), "LastSeason");
    // The button is shown as soon as the list opens, before the answer is in. Settling delivers
    // the answer, and that decides whether it stays.
    EXPECT_TRUE(button.ActiveSelf());
    Settle();
    EXPECT_EQ(button.ActiveSelf(), GetParam().second);
    // The remaining steps need the button, so the cases that hide it end here.
    if (!GetParam().second) return;
    // Being the last child places it after all the option rows.
    EXPECT_EQ(button.SiblingIndex(), static_cast<int32_t>(dropdown->List()->Children().size()) - 1);
    button.GetComponent<Client::UIButton>()->OnClick.Raise();
    RunFrames(2);
    const auto popup = Client::UIManager::Instance()->FindPopup<UIPopupPvpLastSeasonLeaderboards>();
    // Console errors are printed on failure because a popup that did not open leaves its cause
    // there.
    ASSERT_NE(popup, nullptr) << testing::PrintToString(ConsoleErrors());
    EXPECT_TRUE(popup->TabView(UIPopupPvpLastSeasonLeaderboards::Tab::Global)->IsVisible());
    EXPECT_FALSE(dropdown->IsExpanded());
}

// An empty board and a failed request must look the same to the player: in both the button
// disappears.
INSTANTIATE_TEST_SUITE_P(Answers, LastSeasonButtonTest,
                         testing::Values(std::pair{3, true}, std::pair{0, false}, std::pair{-1, false}));

}  // namespace
}  // namespace ArenaScreenTests
