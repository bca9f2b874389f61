/*
 * Tests the matchmaking list and the store of opponent details, mostly by counting the requests
 * they send while frames run. Matchmaking appends a slice of a cached list to the caller's vector,
 * and asks the server again after an expiry, an invalidation or a change of season. The details
 * store keeps an entry with its asking time per user id, which limits how often an id is asked
 * for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/features/arena/PvpMatchmakingManager.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "platform/time/Time.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;

// Token and points both follow the index, so "t2" has 2 points and a test can read the order from
// the tokens. A count of 0 gives a valid answer with an empty array.
std::string Opponents(int count, int64_t expiredAt = ServerNow + 600) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += std::string(i ? "," : "") + R"({"MatchToken":"t)" + std::to_string(i) + R"(","Points":)" +
                std::to_string(i) + "}";
    }
    return R"({"GetOpponentsResult":{"Opponents":[)" + list + R"(],"ExpiredAt":)" + std::to_string(expiredAt) + "}}";
}

std::vector<std::string> Tokens(const std::vector<Opponent>& list) {
    std::vector<std::string> out;
    for (const auto& opponent : list) out.push_back(opponent.MatchToken.value_or(""));
    return out;
}

class PvpMatchmakingManagerTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        seasons_ = MakeSeasons();
        matchmaking_ = std::make_shared<PvpMatchmakingManager>(api_, seasons_);
        matchmaking_->Initialize(Locator());
    }
    void TearDown() override {
        matchmaking_.reset();
        seasons_.reset();
        ArenaFixture::TearDown();
    }
    size_t OpponentRequests() const {
        const auto names = ArenaRequestNames();
        // Only GetOpponents is counted, since the list of names holds requests of other kinds too.
        return static_cast<size_t>(std::count(names.begin(), names.end(), "GetOpponents"));
    }
    // Results are appended to list, so a reused vector keeps its earlier entries. The return value
    // is false when the answer held no opponent list.
    bool Ask(std::vector<Opponent>& list, int32_t offset = 0, int32_t limit = 1) {
        auto call = matchmaking_->RequestOpponents(offset, limit, &list, false);
        RunUntilDone(call);
        return call.Result();
    }

    std::shared_ptr<PvpSeasonManager> seasons_;
    std::shared_ptr<PvpMatchmakingManager> matchmaking_;
};

TEST_F(PvpMatchmakingManagerTest, TheListWrapsAroundAndIsSharedByCallersOfOneFrame) {
    Answer(OpenSeason(1) + "," + Opponents(4));
    std::vector<Opponent> first;
    std::vector<Opponent> second;
    // Offset 3 with a limit of 5 over four opponents reads indexes 3, 0, 1, 2, 3: the index wraps,
    // and an opponent may appear twice.
    auto a = matchmaking_->RequestOpponents(3, 5, &first, false);
    // No frame has run since the first call, so this one joins its request, yet each caller gets
    // its own slice.
    auto b = matchmaking_->RequestOpponents(1, 2, &second, true);
    RunUntilDone(a);
    RunUntilDone(b);
    EXPECT_TRUE(a.Result());
    EXPECT_EQ(Tokens(first), (std::vector<std::string>{"t3", "t0", "t1", "t2", "t3"}));
    EXPECT_EQ(Tokens(second), (std::vector<std::string>{"t1", "t2"}));
    // One request for both; the call that reuses it sends its flag nowhere.
    EXPECT_EQ(OpponentRequests(), 1u);
}

TEST_F(PvpMatchmakingManagerTest, AnEmptyListAppendsNothingAndAPreparedBattleGivesNoList) {
    Answer(OpenSeason(1) + "," + Opponents(0, ServerNow - 1));
    // The vector starts with one element, so a size of 1 afterwards proves that nothing was
    // appended and nothing was cleared.
    std::vector<Opponent> list(1);
    EXPECT_TRUE(Ask(list, 0, 3));
    EXPECT_EQ(list.size(), 1u);

    RunFrames(1);
    // A prepared battle in place of a list is not an error: the call completes normally and
    // returns false.
    Answer(OpenSeason(1) + R"(,{"PrepareBattleResult":{"BattleToken":"b"}})");
    EXPECT_FALSE(Ask(list, 0, 3));
    EXPECT_EQ(list.size(), 1u);
    RunFrames(1);
    Answer(OpenSeason(1) + "," + Opponents(2));
    EXPECT_TRUE(Ask(list));
    // The empty list had already expired and the prepared battle left no list, so each of the
    // three calls had to ask.
    EXPECT_EQ(OpponentRequests(), 3u);
}

TEST_F(PvpMatchmakingManagerTest, AfterAFailureTheNextRequestWaitsOutTheCoolDown) {
    Answer(OpenSeason(1) + R"(,{"GetOpponentsFailed":{"Error":"x","ErrorCode":9}})");
    std::vector<Opponent> list;
    auto failed = matchmaking_->RequestOpponents(0, 1, &list, false);
    const double sentAt = Platform::Time::RealtimeSinceStartupAsDouble();
    RunUntilDone(failed);
    EXPECT_EQ(Code(Failure(failed)), "s9");

    Answer(OpenSeason(1) + "," + Opponents(2));
    while (Platform::Time::RealtimeSinceStartupAsDouble() < sentAt + 1.2) RunFrames(1, 0.1);
    // About 1.2 seconds have passed since the failed request, so this call still has some 0.8 of
    // the two seconds to wait.
    auto retry = matchmaking_->RequestOpponents(0, 1, &list, false);
    while (OpponentRequests() < 2) {
        // The limit of five seconds ends the test if the retry is never sent.
        ASSERT_LT(Platform::Time::RealtimeSinceStartupAsDouble(), sentAt + 5.0);
        EXPECT_LT(OpponentRequests(), 2u);
        RunFrames(1, 0.1);
    }
    // The margin of 1e-6 absorbs the rounding of many added frame times.
    EXPECT_GE(Platform::Time::RealtimeSinceStartupAsDouble(), sentAt + 2.0 - 1e-6);
    RunUntilDone(retry);
    EXPECT_TRUE(retry.Result());
}

TEST_F(PvpMatchmakingManagerTest, InvalidationsAndANewSeasonDropTheList) {
    struct Case {
        const char* name;
        std::string push;   // through a game reply, empty for none
        int32_t season;     // the season of the next answer
        bool asksAgain;
    };
    const std::vector<Case> cases{
        {"kept", "", 1, false},
        {"stale opponents", R"({"PrepareBattleFailedResponse":{"Code":2,"Message":"m"}})", 1, true},
        {"another failure", R"({"PrepareBattleFailedResponse":{"Code":3,"Message":"m"}})", 1, false},
        {"withdrawn", R"({"ArenaOpponentsInvalidate":{}})", 1, true},
        {"new season", "", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager per case starts without a list. The season manager is carried over from
        // case to case, and the case that moves it to season 2 comes last.
        matchmaking_ = std::make_shared<PvpMatchmakingManager>(api_, seasons_);
        matchmaking_->Initialize(Locator());
        Answer(OpenSeason(1) + "," + Opponents(2));
        std::vector<Opponent> list;
        Ask(list);
        const size_t before = OpponentRequests();
        if (!std::string(c.push).empty()) {
            Push(c.push);
        }
        // The season answer replaces the cached season without a request.
        Push(OpenSeason(c.season));
        // A push of season 1 repeats the current season and must not drop the list by itself, so
        // in the first four cases only c.push can cause a new request.
        Ask(list);
        EXPECT_EQ(OpponentRequests() - before, c.asksAgain ? 1u : 0u);
    }
}

TEST_F(PvpMatchmakingManagerTest, TheServersExpiryIsALocalDeadline) {
    Answer(OpenSeason(1) + "," + Opponents(2, ServerNow + 30));
    std::vector<Opponent> list;
    Ask(list);
    // Ten frames of 2.5 seconds make 25, still inside the 30 seconds granted. The three frames
    // further down bring it to 32.5, past the deadline.
    RunFrames(10, 2.5);
    Ask(list);
    EXPECT_EQ(OpponentRequests(), 1u);
    RunFrames(3, 2.5);
    Ask(list);
    EXPECT_EQ(OpponentRequests(), 2u);

    // An expiry already past: the next call asks at once.
    Answer(OpenSeason(1) + "," + Opponents(2, ServerNow - 50));
    // 32.5 seconds outlast the second list, so the next call fetches the one that is already
    // expired. After one more frame that list is refused as well, which makes four requests.
    RunFrames(13, 2.5);
    Ask(list);
    RunFrames(1);
    Ask(list);
    EXPECT_EQ(OpponentRequests(), 4u);
}

class PvpOpponentsManagerTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        details_ = std::make_shared<PvpOpponentsManager>(api_);
        details_->Initialize(Locator());
        // One long frame moves the clock past 200 seconds, so times such as Now() - 90 do not fall
        // below zero.
        RunFrames(1, 200.0);
    }
    void TearDown() override {
        details_.reset();
        ArenaFixture::TearDown();
    }
    static int64_t Now() { return static_cast<int64_t>(Platform::Time::RealtimeSinceStartup()); }

    std::shared_ptr<PvpOpponentsManager> details_;
};

TEST_F(PvpOpponentsManagerTest, OnlyIdsNotAskedWithinAMinuteAreAsked) {
    // The entries were asked for 30 and 90 seconds ago. Only "b" is older than a minute, so only
    // "b" may appear in the request.
    details_->Cache["a"] = {true, Now() - 30, {}};
    details_->Cache["b"] = {false, Now() - 90, {}};
    details_->Request({"a", "b"});
    details_->Request({"c"});  // a request runs: dropped
    RunFrames(2);
    EXPECT_EQ(ArenaRequests(), std::vector<std::string>{R"({"GetOpponentsInfo":{"UserIds":["b"]}})"});
    EXPECT_FALSE(details_->IsServerBusy());

    // "b" was not answered: its placeholder keeps it from being asked for a minute.
    RunFrames(1, 30.0);
    details_->Request({"b"});
    RunFrames(2);
    EXPECT_EQ(ArenaRequests().size(), 1u);
    OpponentInfo info;
    // A placeholder holds back new requests but is not handed out as information.
    EXPECT_FALSE(details_->TryGetOpponentInfo("b", info));
}

TEST_F(PvpOpponentsManagerTest, AnswersAreKeptWhoeverAskedAndServedHoursLater) {
    Answer(R"({"GetOpponentsInfoResult":{"Opponents":[{"UserId":"x","Nickname":"Xena","Points":12}]}})");
    auto call = details_->MakeRequestAsync({"x"});
    RunUntilDone(call);
    // Five hours pass in one frame. The minute limits how often an id is asked for, not how long
    // an answer is served.
    RunFrames(1, 5 * 3600.0);
    OpponentInfo info;
    ASSERT_TRUE(details_->TryGetOpponentInfo("x", info));
    EXPECT_EQ(info.Nickname.value_or(""), "Xena");
    EXPECT_EQ(info.Points, 12);
}

}  // namespace
