// The arena tables: the observable row, the player's own row, the list source that places it
// among a table's rows, and the server tables with their per-region answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "meta/army/ProfileManager.h"
#include "platform/time/Time.h"

namespace {

using namespace Client;
using namespace Client::Arena;

// Leaves Name unset for an empty argument, so such a row has no name rather than an empty one.
PvpLeaderBoardItemDto Row(int32_t points, const std::string& name = "") {
    PvpLeaderBoardItemDto row;
    row.Points = points;
    if (!name.empty()) row.Name = name;
    return row;
}

// A table over plain rows that records what it was asked to prewarm.
class ListLeaderboard final : public ILeaderboard {
public:
    explicit ListLeaderboard(std::vector<PvpLeaderBoardItemDto> rows) : rows_(std::move(rows)) {}
    // Scans from the top for the first row with no more points than given, so rows must be sorted
    // from high to low. With rows 200, 125 and 90, a rating of 130 stops at 125 and gives place 2;
    // a rating below every row gives -1.
    int32_t GetPlaceForRating(int32_t points) override {
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].Points <= points) return static_cast<int32_t>(i) + 1;
        }
        return -1;
    }
    int32_t TotalCount() override { return static_cast<int32_t>(rows_.size()); }
    // Hands out a reference to the stored row, so a caller can alter the table in place. An index
    // out of range throws.
    PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override { return rows_.at(static_cast<size_t>(rowIndex)); }
    void Prewarm(int32_t startIndex, int32_t count) override { prewarmed.emplace_back(startIndex, count); }

    std::vector<std::pair<int32_t, int32_t>> prewarmed;

private:
    std::vector<PvpLeaderBoardItemDto> rows_;
};

// Supplies a fixed army power, which the player's own row must show as 777.
class FixedPower final : public IArmyPowerCache {
public:
    int32_t GetCachedPower() override { return power; }
    int32_t power = 777;
};

// Builds one region's table answer in the order given. It carries no places, so those the tests
// read are worked out by the client.
std::string Leaders(const std::vector<std::pair<std::string, int32_t>>& entries, const std::string& region) {
    std::string list;
    for (const auto& [id, points] : entries) {
        list += std::string(list.empty() ? "" : ",") + R"({"UserId":")" + id + R"(","Points":)" + std::to_string(points) + "}";
    }
    return R"({"GetLeaderboardResult":{"Leaders":[)" + list + R"(],"Region":")" + region + R"("}})";
}

class PvpLeaderboardTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        meta_->Register<IArmyPowerCache>(power_);
        seasons_ = MakeSeasons();
        opponents_ = std::make_shared<PvpOpponentsManager>(api_);
        opponents_->Initialize(Locator());
        global_ = std::make_shared<PvpGlobalLeaderboardManager>(api_, opponents_, authInfo_, seasons_);
        global_->Initialize(Locator());
        lastSeason_ = std::make_shared<PvpLastSeasonLeaderboardManager>(api_, authInfo_, seasons_);
        lastSeason_->Initialize(Locator());
        // Runs last, so both table managers are already initialised when season 9 arrives.
        StartSeason(9);
    }
    void TearDown() override {
        // The managers are released in the reverse of the order they were built in, so each goes
        // before those passed to its constructor.
        lastSeason_.reset();
        global_.reset();
        opponents_.reset();
        seasons_.reset();
        ServiceLocator::Instance().SetParent(nullptr);
        ArenaFixture::TearDown();
    }
    // The season answer arrives on its own, so later batches carry only the table answers.
    void StartSeason(int32_t number) {
        Answer(OpenSeason(number));
        auto season = seasons_->GetSeasonAsync();
        RunUntilDone(season);
        // Clears the prepared answer, so the next request does not receive the season again.
        Answer("");
    }
    size_t Sent(const std::string& name) const {
        const auto names = ArenaRequestNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }
    // Returns the finished task and not its table, so a test can also examine a call that failed.
    Tasks::Task<std::shared_ptr<ILeaderboard>> Global(const std::string& region) {
        auto call = global_->GetLeaderboardAsync(region);
        RunUntilDone(call);
        return call;
    }
    static double Now() { return Platform::Time::RealtimeSinceStartupAsDouble(); }
    // Advances the clock in frames of at most one second; Wait(31.5) takes 31 full frames and a
    // shorter last one. The tiny surplus pushes the last frame past the target, which rounding
    // could otherwise just miss.
    void Wait(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until) RunFrames(1, std::min(1.0, until - Now() + 1e-6));
    }

    std::shared_ptr<FixedPower> power_ = std::make_shared<FixedPower>();
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::shared_ptr<PvpOpponentsManager> opponents_;
    std::shared_ptr<PvpGlobalLeaderboardManager> global_;
    std::shared_ptr<PvpLastSeasonLeaderboardManager> lastSeason_;
};

// ---- rows

TEST_F(PvpLeaderboardTest, ARowChangesOnlyWhenAFieldDiffers) {
    PvpLeaderBoardItem item;
    int raised = 0;
    item.Changed().Subscribe([&raised] { ++raised; });
    EXPECT_FALSE(item.IsDataSet());

    // IsDataSet tells that a row was given, not that it differs: a default row returns false and
    // raises nothing, yet sets the flag.
    EXPECT_FALSE(item.SetItem(PvpLeaderBoardItemDto{}));  // equal to the empty start
    EXPECT_TRUE(item.IsDataSet());
    EXPECT_EQ(raised, 0);

    auto row = Row(50, "Ann");
    row.IsPlayer = true;
    EXPECT_TRUE(item.SetItem(row));
    EXPECT_FALSE(item.SetItem(row));
    // One differing field is enough. The repeated row in between raised nothing, hence 2 in total.
    row.Power = 3;
    EXPECT_TRUE(item.SetItem(row));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(item.Item(), row);

    item.Reset();
    EXPECT_FALSE(item.IsDataSet());
    EXPECT_EQ(item.Item().Points, 0);
    EXPECT_FALSE(item.Item().Name.has_value());
    EXPECT_TRUE(item.Item().IsPlayer);  // left as it was
}

TEST_F(PvpLeaderboardTest, ThePlayersRowFollowsTheProfileUntilDisposed) {
    auto& profile = Get<Meta::Managers::ProfileManager>();
    profile.SetNicknameValue("Me");
    profile.SetAvatarIdValue("av-me");
    Net::NetGetPlayerInfoResult info;
    info.Points = 120;
    // The holder is shared with the player's row, so each SetData below reaches the row without a
    // further call.
    auto holder = std::make_shared<DataNotifier<Net::NetGetPlayerInfoResult>>(info);

    PvpClientPlayer player(holder);
    int raised = 0;
    player.Changed().Subscribe([&raised] { ++raised; });
    EXPECT_EQ(raised, 0);  // it does not refresh by itself

    info.Points = 130;
    // The 120 points the holder began with raised nothing; this first change fills the row, with
    // name and avatar from the profile and power from the registered cache.
    holder->SetData(info);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(player.Dto().Points, 130);
    EXPECT_EQ(player.Dto().Name, "Me");
    EXPECT_EQ(player.Dto().AvatarId, "av-me");
    EXPECT_EQ(player.Dto().Power, 777);
    EXPECT_TRUE(player.Dto().IsPlayer);

    ListLeaderboard board({Row(200), Row(125), Row(90)});
    // Takes its place from the board as it is built, with no new profile change: 130 points lie
    // below 200 and above 125, so place 2.
    PvpRoomPlayer roomPlayer(player, board);
    EXPECT_EQ(roomPlayer.LeaderboardItem().Item().Place, 2);  // filled at once
    EXPECT_EQ(roomPlayer.LeaderboardItem().Item().Points, 130);

    info.Points = 300;
    // One change passes from the holder through the player's row to the room's row; 300 points
    // beat all three rows.
    holder->SetData(info);
    EXPECT_EQ(roomPlayer.LeaderboardItem().Item().Place, 1);

    // The room's row follows the player's row, so it is disposed first.
    roomPlayer.Dispose();
    player.Dispose();
    info.Points = 10;
    holder->SetData(info);
    // A total since the subscription, not one per profile change: SetData ran twice before the
    // disposal, so one more notice was raised in between. The change to 10 points adds none and
    // leaves 300 in the row.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(player.Dto().Points, 300);
}

// ---- the list source

struct MergeCase {
    // Counted from 1, with -1 for a player who is not ranked.
    int32_t playerPlace;
    int32_t totalCount;
    // Per item: the points of the row shown (-1 for the player) and its place.
    std::vector<std::pair<int32_t, int32_t>> shown;
};

class PvpLeaderboardDatasourceTest : public testing::TestWithParam<MergeCase> {};

TEST_P(PvpLeaderboardDatasourceTest, ThePlayerTakesItsPlaceAndTheRowsAfterMoveDown) {
    const auto& param = GetParam();
    ListLeaderboard board({Row(60), Row(50), Row(40), Row(30), Row(20), Row(10)});
    PvpLeaderBoardItem player;
    // No table row has -1 points, so this value alone tells the player's item from the others in
    // the checks below.
    auto own = Row(-1);
    own.Place = param.playerPlace;
    own.IsPlayer = true;
    player.SetItem(own);
    // The row with 20 points is wrongly marked as the player; the IsPlayer check in the loop fails
    // unless the source removes the mark.
    board.GetItem(4).IsPlayer = true;  // a stale mark the source clears

    PvpLeaderboardDatasource source(player, board);
    // Must hold before the loop, which uses the item index to read the expected list.
    ASSERT_EQ(source.TotalCount(), param.totalCount);
    for (int32_t i = 0; i < source.TotalCount(); ++i) {
        // For a player at place 4, items 0 to 2 are the table's first three rows and item 3 is the
        // player. Item 4 then shows the table's row 3, with 30 points, at place 5.
        const auto& item = source.GetItem(i);
        EXPECT_EQ(item.Points, param.shown[static_cast<size_t>(i)].first) << "item " << i;
        EXPECT_EQ(item.Place, param.shown[static_cast<size_t>(i)].second) << "item " << i;
        EXPECT_EQ(item.IsPlayer, item.Points == -1) << "item " << i;
    }
}

// The table has six rows, so a ranked player makes seven items, and place 7 is the lowest a player
// can take.
INSTANTIATE_TEST_SUITE_P(
    Places, PvpLeaderboardDatasourceTest,
    testing::Values(
        // Ranked 4th: the last row is still reachable.
        MergeCase{4, 7, {{60, 1}, {50, 2}, {40, 3}, {-1, 4}, {30, 5}, {20, 6}, {10, 7}}},
        MergeCase{1, 7, {{-1, 1}, {60, 2}, {50, 3}, {40, 4}, {30, 5}, {20, 6}, {10, 7}}},
        // Below every row of a room: the player's own row is the last item.
        MergeCase{7, 7, {{60, 1}, {50, 2}, {40, 3}, {30, 4}, {20, 5}, {10, 6}, {-1, 7}}},
        // Not ranked: the table as it is.
        MergeCase{-1, 6, {{60, 1}, {50, 2}, {40, 3}, {30, 4}, {20, 5}, {10, 6}}}));

TEST(PvpLeaderboardDatasourcePrewarm, TheStartShiftsPastThePlayersRow) {
    struct Case {
        int32_t playerPlace, start, expected;
    };
    // Item positions become table rows: a start at or after the player's item moves back by one.
    // For place 4 the player is item 3, so 5 becomes 4 and 3 becomes 2, while 2 stays. Place 1
    // with start 0 gives -1, so a table must cope with a negative start.
    for (const auto& c : std::vector<Case>{{4, 5, 4}, {4, 3, 2}, {4, 2, 2}, {-1, 5, 5}, {1, 0, -1}}) {
        ListLeaderboard board({Row(3), Row(2), Row(1)});
        PvpLeaderBoardItem player;
        auto own = Row(0);
        own.Place = c.playerPlace;
        player.SetItem(own);
        PvpLeaderboardDatasource(player, board).Prewarm(c.start, 10);
        ASSERT_EQ(board.prewarmed.size(), 1u);
        // The count of 10 is passed on unchanged, even though this table has three rows.
        EXPECT_EQ(board.prewarmed[0], std::make_pair(c.expected, 10)) << c.playerPlace << " " << c.start;
    }
}

// ---- the regional and world table

TEST_F(PvpLeaderboardTest, TheRegionalTableLeavesThePlayerOutAndBorrowsDetailsLater) {
    // The second entry carries the signed-in player's id. It is dropped and the places close up,
    // so "b" moves from third to second.
    Answer(Leaders({{"a", 100}, {"u-4242", 90}, {"b", 80}, {"c", 70}}, "EU"));
    const auto call = Global("EU");
    const auto board = call.Result();
    ASSERT_EQ(board->TotalCount(), 3);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board->GetItem(i).Place, i + 1);
    EXPECT_EQ(board->GetItem(1).Points, 80);
    EXPECT_FALSE(board->GetItem(0).Name.has_value());
    EXPECT_FALSE(board->GetItem(0).AvatarId.has_value());

    // The rows left have 100, 80 and 70 points. A rating of 80 stops at the equal row and takes
    // place 2, and 69 is below them all.
    EXPECT_EQ(board->GetPlaceForRating(80), 2);  // equal points: the player ranks above
    EXPECT_EQ(board->GetPlaceForRating(1000), 1);
    EXPECT_EQ(board->GetPlaceForRating(69), -1);

    // The details answer names "a" alone. All three ids are asked for, but the row of "b" stays
    // without a name.
    Answer(R"({"GetOpponentsInfoResult":{"Opponents":[{"UserId":"a","Power":500,"Nickname":"Ann","Avatar":"av1"}]}})");
    board->Prewarm(0, 3);
    Settle();
    EXPECT_EQ(ArenaRequests().back(), R"({"GetOpponentsInfo":{"UserIds":["a","b","c"]}})");
    EXPECT_EQ(board->GetItem(0).Name, "Ann");
    EXPECT_EQ(board->GetItem(0).AvatarId, "av1");
    EXPECT_EQ(board->GetItem(0).Power, 500);
    EXPECT_FALSE(board->GetItem(1).Name.has_value());
}

TEST_F(PvpLeaderboardTest, ARegionsAnswerIsReusedForAMinuteFromItsCreation) {
    Answer(Leaders({{"a", 1}}, "EU") + "," + Leaders({{"w", 1}}, "WW"));
    const auto first = Global("EU").Result();
    Wait(30);
    // The server would now give two rows, so a count of 1 below proves that the first answer was
    // used again.
    Answer(Leaders({{"a", 1}, {"b", 0}}, "EU"));
    const auto second = Global("EU").Result();
    EXPECT_EQ(Sent("GetLeaderboard"), 1u);
    EXPECT_NE(first, second);  // a new table object each call
    EXPECT_EQ(second->TotalCount(), 1);

    // The world's answer came with the first batch unasked, and is an entry of its own.
    EXPECT_EQ(Global("WW").Result()->GetItem(0).Points, 1);
    EXPECT_EQ(Sent("GetLeaderboard"), 1u);

    // Now 61.5 seconds after the first answer but 31.5 after its last use. The new request shows
    // that reuse does not extend the lifetime.
    Wait(31.5);
    EXPECT_EQ(Global("EU").Result()->TotalCount(), 2);
    EXPECT_EQ(Sent("GetLeaderboard"), 2u);
    EXPECT_EQ(ArenaRequests().back(), R"({"GetLeaderboard":{"Region":"EU"}})");
}

TEST_F(PvpLeaderboardTest, ConcurrentCallsShareOneRequest) {
    Answer(Leaders({{"a", 1}}, "EU"));
    // Both calls start before any frame runs, so the second meets the first one's request still
    // pending and waits for it.
    auto first = global_->GetLeaderboardAsync("EU");
    auto second = global_->GetLeaderboardAsync("EU");
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(Sent("GetLeaderboard"), 1u);
    EXPECT_EQ(second.Result()->TotalCount(), 1);
}

TEST_F(PvpLeaderboardTest, FailedRequestsFailTheirCallersAndTheNextCallAsksAgain) {
    struct Case {
        std::string answer, text, code;
    };
    // The code's first letter tells the source: "s7" carries the server's error code 7, while
    // "c404" is set by the client when the batch holds no matching answer. The last case shows
    // that the region is compared by exact case.
    const std::vector<Case> cases{
        {R"({"GetLeaderBoardFailed":{"Error":"bad","ErrorCode":7}})", "bad", "s7"},
        {"", "No event GetLeaderboardResult for region EU", "c404"},
        // Matched by its own region text: an answer for another region settles nothing.
        {Leaders({{"a", 1}}, "eu"), "No event GetLeaderboardResult for region EU", "c404"},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        Answer(c.answer);
        const auto call = Global("EU");
        const auto failure = Failure(call);
        ASSERT_NE(failure, nullptr) << c.answer;
        EXPECT_NE(Text(failure).find(c.text), std::string::npos) << Text(failure);
        EXPECT_EQ(Code(failure), c.code) << c.answer;
        // The expected number grows by one each round, so every failure is followed by a fresh
        // request for the same region.
        EXPECT_EQ(Sent("GetLeaderboard"), ++sent) << "a failed entry is never reused";
    }
}

TEST_F(PvpLeaderboardTest, ANewSeasonEmptiesBothCaches) {
    Answer(Leaders({{"a", 1}}, "EU") + R"(,{"GetSeasonLeaderboardResult":{"Leaders":[],"Region":"EU"}})");
    Global("EU");
    auto last = lastSeason_->GetLeaderboardAsync("EU");
    RunUntilDone(last);
    // Marks where the requests of the new season begin. No time passes in between, so expiry
    // cannot explain the new requests.
    const size_t before = ArenaRequestNames().size();

    Push(OpenSeason(10));
    Answer(Leaders({{"a", 1}}, "EU") + R"(,{"GetSeasonLeaderboardResult":{"Leaders":[],"Region":"EU"}})");
    Global("EU");
    auto again = lastSeason_->GetLeaderboardAsync("EU");
    RunUntilDone(again);
    const auto names = ArenaRequestNames();
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()),
              (std::vector<std::string>{"GetLeaderboard", "GetSeasonLeaderboard"}));
    // The last season is the current number less one: with season 10 open, 9 is asked for.
    EXPECT_EQ(ArenaRequests().back(),
              R"({"GetSeasonLeaderboard":{"Region":"EU","SeasonId":9,"Offset":0,"Limit":1000}})");
}

TEST_F(PvpLeaderboardTest, PrewarmAsksTheDetailsOfTheRowsInRange) {
    std::vector<std::pair<std::string, int32_t>> thirty;
    for (int i = 0; i < 30; ++i) thirty.emplace_back("p" + std::to_string(i), 100 - i);
    Net::NetGetLeaderboardResult answer;
    // Leaders is optional and starts out absent, so it has to be created before rows are added.
    answer.Leaders.emplace();
    for (const auto& [id, points] : thirty) answer.Leaders->push_back({id, points});

    const auto ids = [](int from, int to) {
        std::string list;
        for (int i = from; i <= to; ++i) list += std::string(i > from ? "," : "") + "\"p" + std::to_string(i) + "\"";
        return R"({"GetOpponentsInfo":{"UserIds":[)" + list + "]}}";
    };
    struct Case {
        int32_t start, count;
        std::string request;
    };
    // The start is brought into the table before the count is applied: -3 with count 2 becomes
    // rows 0 and 1, not nothing. A start of 50 becomes the last row, 29, and 25 with count 10
    // stops at that row too.
    for (const auto& c : std::vector<Case>{{25, 10, ids(25, 29)}, {-3, 2, ids(0, 1)}, {50, 20, ids(29, 29)}}) {
        // A new details manager for each case, so nothing learned or still pending from an earlier
        // case affects what is asked.
        auto details = std::make_shared<PvpOpponentsManager>(api_);
        details->Initialize(Locator());
        PvpGlobalLeaderboard board(details, "u-4242", answer);
        const size_t before = Sent("GetOpponentsInfo");
        board.Prewarm(c.start, c.count);
        // This call is dropped, not queued: after everything settles there is still one request,
        // and it names the first call's range.
        board.Prewarm(0, 5);  // the first request still runs: nothing more is asked
        Settle();
        EXPECT_EQ(Sent("GetOpponentsInfo"), before + 1) << c.start;
        EXPECT_EQ(ArenaRequests().back(), c.request) << c.start;
    }
}

// ---- the last season

TEST_F(PvpLeaderboardTest, TheLastSeasonKeepsThePlayerMarkedAndItsAnswerAllSeason) {
    // Unlike the regional table, this one keeps the player's entry and marks it, and the names and
    // power come with the answer itself.
    Answer(R"({"GetSeasonLeaderboardResult":{"Leaders":[)"
           R"({"UserId":"a","Points":90,"Avatar":"av1","Nickname":"Ann","Power":40},)"
           R"({"UserId":"u-4242","Points":80,"Nickname":"Me"}],"Region":"EU"}})");
    auto call = lastSeason_->GetLeaderboardAsync("EU");
    RunUntilDone(call);
    EXPECT_EQ(ArenaRequests().back(),
              R"({"GetSeasonLeaderboard":{"Region":"EU","SeasonId":8,"Offset":0,"Limit":1000}})");
    const auto board = call.Result();
    ASSERT_EQ(board->TotalCount(), 2);
    EXPECT_EQ(board->GetItem(0).Name, "Ann");
    EXPECT_EQ(board->GetItem(0).Power, 40);
    EXPECT_FALSE(board->GetItem(0).IsPlayer);
    EXPECT_TRUE(board->GetItem(1).IsPlayer);
    EXPECT_EQ(board->GetItem(1).Place, 2);
    // 85 points fall between 90 and 80 and give place 2; 10 is below both rows and gives -1.
    EXPECT_EQ(board->GetPlaceForRating(85), 2);
    EXPECT_EQ(board->GetPlaceForRating(10), -1);

    // Twice the minute after which a regional answer expires, yet no second request goes out. The
    // table object is still a new one for each call.
    Wait(120);
    auto again = lastSeason_->GetLeaderboardAsync("EU");
    RunUntilDone(again);
    EXPECT_EQ(Sent("GetSeasonLeaderboard"), 1u);
    EXPECT_NE(again.Result(), board);

    Answer("");
    // Answers are kept per region, so ASIA needs a request of its own, and the emptied answer
    // makes that one fail.
    auto missing = lastSeason_->GetLeaderboardAsync("ASIA");
    RunUntilDone(missing);
    EXPECT_EQ(Text(Failure(missing)), "No event NetGetSeasonLeaderboardResult for region ASIA");
    EXPECT_EQ(Code(Failure(missing)), "c404");
}

}  // namespace
