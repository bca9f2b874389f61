/*
 * Checks how the season manager fetches, caches, expires and announces a PvP season, and how
 * leagues are looked up in it. Each test sets a reply with Answer, starts calls, runs them to
 * their end with RunUntilDone and compares the outcome with the number of arena requests recorded.
 * A reply set by Answer stays in force for later requests until another replaces it, while Push
 * delivers one that no call asked for. Season ends are written relative to ServerNow, which
 * SetServerTime can move past.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/net/NetworkExceptions.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;

// The key is derived from the number, so SeasonAnswer(7, ...) carries key S7 and number 7. The
// leagues text is pasted in as raw JSON and must be a complete array; by default the season has no
// leagues.
std::string SeasonAnswer(int32_t number, int64_t endAt, const std::string& leagues = "[]") {
    return R"({"GetSeasonInfoResult":{"SeasonKey":"S)" + std::to_string(number) + R"(","SeasonNumber":)" +
           std::to_string(number) + R"(,"StartAt":0,"EndAt":)" + std::to_string(endAt) +
           R"(,"PvpLeagues":)" + leagues + "}}";
}

// Keeps one "key:number" entry per event in order of arrival, so a repeated announcement shows up
// as an extra entry.
struct Announcements {
    std::vector<std::string> seen;
    void On(EventPvpSeasonExpired& event) { seen.push_back(event.SeasonKey + ":" + std::to_string(event.SeasonNumber)); }
};

class PvpSeasonManagerTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // Subscribed before the manager is built, so an announcement raised while it initialises
        // would be recorded too.
        ServiceBus::Instance().Subscribe<EventPvpSeasonExpired>(&announcements_, &Announcements::On);
        Make();
    }
    void TearDown() override {
        // The bus was given the address of a fixture member, so the subscription has to end before
        // the fixture is destroyed.
        ServiceBus::Instance().Unsubscribe<EventPvpSeasonExpired>(&announcements_, &Announcements::On);
        seasons_.reset();
        ArenaFixture::TearDown();
    }
    // Also plays the part of a restart: the new manager begins without a cached season, while the
    // preferences and announcements_ outlive the old one.
    void Make() {
        seasons_.reset();
        seasons_ = std::make_shared<PvpSeasonManager>(api_);
        seasons_->Initialize(Locator());
    }

    Announcements announcements_;
    std::shared_ptr<PvpSeasonManager> seasons_;
};

TEST_F(PvpSeasonManagerTest, CallersOfOneFrameShareOneRequestAndItsOutcome) {
    Answer(SeasonAnswer(7, ServerNow + 100));
    // Both calls start before either is run to its end, so the second finds no cached season and
    // has to join the request of the first.
    auto first = seasons_->GetSeasonAsync();
    auto second = seasons_->GetSeasonAsync();
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(ArenaRequestNames(), std::vector<std::string>{"GetSeasonInfo"});
    EXPECT_EQ(first.Result().SeasonNumber, 7);
    EXPECT_EQ(second.Result().SeasonNumber, 7);

    // A cached season is served without a request.
    auto third = seasons_->GetSeasonAsync();
    RunUntilDone(third);
    EXPECT_EQ(ArenaRequestNames().size(), 1u);
}

TEST_F(PvpSeasonManagerTest, FailuresReachEveryCallerAndTheNextCallAsksAgain) {
    Answer(R"({"GetSeasonInfoFailed":{"Error":"busy","ErrorCode":17}})");
    auto first = seasons_->GetSeasonAsync();
    auto second = seasons_->GetSeasonAsync();
    RunUntilDone(first);
    RunUntilDone(second);
    for (const auto& call : {first, second}) {
        EXPECT_EQ(Text(Failure(call)), "OnFailedResponseException: busy");
        EXPECT_EQ(Code(Failure(call)), "s17");
    }

    // The failed pair left nothing cached, so this call sends a request of its own.
    Answer("");
    auto empty = seasons_->GetSeasonAsync();
    RunUntilDone(empty);
    EXPECT_EQ(Text(Failure(empty)), "No NetGetSeasonInfoResult after request");

    Answer(SeasonAnswer(3, ServerNow + 10));
    auto again = seasons_->GetSeasonAsync();
    RunUntilDone(again);
    EXPECT_EQ(again.Result().SeasonNumber, 3);
    // Four calls make three requests: one shared by the failing pair and one for each of the two
    // calls after it.
    EXPECT_EQ(ArenaRequestNames().size(), 3u);
}

TEST_F(PvpSeasonManagerTest, ASeasonEndsAtItsEndSecondAndTheNextCallAsksAgain) {
    Answer(SeasonAnswer(4, ServerNow + 1));
    auto open = seasons_->GetSeasonAsync();
    RunUntilDone(open);
    EXPECT_EQ(open.Result().SeasonNumber, 4);

    SetServerTime(ServerNow + 1);
    // The end second itself no longer belongs to the season: with an end of ServerNow + 1 it is
    // open at ServerNow and over one second later. This call spends its attempt on the cached
    // season, throws and sends nothing; only the call after it asks the server.
    auto ended = seasons_->GetSeasonAsync();
    RunUntilDone(ended);
    EXPECT_THROW(ended.Result(), SeasonUnavailableException);
    EXPECT_EQ(ArenaRequestNames().size(), 1u);  // one attempt per call

    Answer(SeasonAnswer(5, ServerNow + 100));
    auto next = seasons_->GetSeasonAsync();
    RunUntilDone(next);
    EXPECT_EQ(next.Result().SeasonNumber, 5);
    EXPECT_EQ(ArenaRequestNames().size(), 2u);
}

TEST_F(PvpSeasonManagerTest, AnswersAndPushesOfOtherRepliesReplaceTheCache) {
    Answer(SeasonAnswer(4, ServerNow + 100));
    auto first = seasons_->GetSeasonAsync();
    RunUntilDone(first);

    // The pushed season 9 takes the place of the cached 4, and the next call is served from it, so
    // the request count stays at 1.
    Push(SeasonAnswer(9, ServerNow + 100));
    auto replaced = seasons_->GetSeasonAsync();
    RunUntilDone(replaced);
    EXPECT_EQ(replaced.Result().SeasonNumber, 9);
    EXPECT_EQ(ArenaRequestNames().size(), 1u);

    // This notice drops the cached season, so the next call sends the second request. It receives
    // season 4 again because the reply set at the start of the test still stands.
    Push(R"({"SeasonUnavailable":{"SeasonId":9}})");
    auto asked = seasons_->GetSeasonAsync();
    RunUntilDone(asked);
    EXPECT_EQ(ArenaRequestNames().size(), 2u);
    EXPECT_EQ(asked.Result().SeasonNumber, 4);
}

TEST_F(PvpSeasonManagerTest, ANewSeasonNumberIsAnnouncedOnceAndSurvivesARestart) {
    Answer(SeasonAnswer(4, ServerNow + 100));
    auto first = seasons_->GetSeasonAsync();
    RunUntilDone(first);
    auto again = seasons_->GetSeasonAsync();
    RunUntilDone(again);
    EXPECT_EQ(announcements_.seen, std::vector<std::string>{"S4:4"});
    // The announced number is stored as text, which lets a newly built manager know that season 4
    // needs no second announcement.
    EXPECT_NE(PreferencesText().find(R"("PvpSeasonManager_LastRequestedSeason":"4")"), std::string::npos);

    ReopenPreferences();
    Make();
    // The new manager has no cache and receives season 4 once more, yet the list keeps its single
    // entry.
    auto restarted = seasons_->GetSeasonAsync();
    RunUntilDone(restarted);
    EXPECT_EQ(announcements_.seen.size(), 1u);

    // Announced before the end check.
    Answer(SeasonAnswer(5, ServerNow));
    Make();
    auto ended = seasons_->GetSeasonAsync();
    RunUntilDone(ended);
    // The end equals the current server second, so the season is already over when it arrives and
    // the call throws, although S5:5 is still announced.
    EXPECT_THROW(ended.Result(), SeasonUnavailableException);
    EXPECT_EQ(announcements_.seen, (std::vector<std::string>{"S4:4", "S5:5"}));
}

TEST_F(PvpSeasonManagerTest, LeaguesAreFoundByPointsHighestMinimumFirstAndByKey) {
    Answer(SeasonAnswer(4, ServerNow + 100,
                        R"([{"PvpLeagueKey":"A","MinPoints":0},{"PvpLeagueKey":"B","MinPoints":100},)"
                        R"({"PvpLeagueKey":"C","MinPoints":100},{"PvpLeagueKey":"D","MinPoints":300}])"));
    // The league with the highest minimum not above the points wins, and among equal minimums the
    // one listed first: 299 reaches B and C, both at 100, and gives B. With -1 even A at 0 is out
    // of reach, which the empty key stands for.
    const std::vector<std::pair<int32_t, std::string>> cases{{99, "A"}, {100, "B"}, {299, "B"}, {300, "D"}, {-1, ""}};
    for (const auto& [points, key] : cases) {
        auto found = seasons_->FindLeague(points);
        RunUntilDone(found);
        EXPECT_EQ(found.Result().first, !key.empty()) << points;
        EXPECT_EQ(found.Result().second.PvpLeagueKey.value_or(""), key) << points;
    }
    // C can't be reached by points because B precedes it with the same minimum, so only the lookup
    // by key returns it. Keys are case-sensitive, as the miss for "c" shows.
    auto byKey = seasons_->FindLeague(std::string("C"));
    RunUntilDone(byKey);
    EXPECT_TRUE(byKey.Result().first);
    EXPECT_EQ(byKey.Result().second.MinPoints, 100);
    auto missing = seasons_->FindLeague(std::string("c"));
    RunUntilDone(missing);
    EXPECT_FALSE(missing.Result().first);

    // Once the season is at hand the badges' lookup answers at once, with the same ladder.
    for (const auto& [points, key] : cases) {
        // Starts with a value so that a lookup which leaves its output untouched is caught: for -1
        // it has to be cleared. The return value says that the ladder could be consulted, not that
        // a league was found, so it is true for -1 as well.
        std::optional<std::string> now{"stale"};
        ASSERT_TRUE(seasons_->TryFindLeagueKeyNow(points, now)) << points;
        EXPECT_EQ(now.value_or(""), key) << points;
        EXPECT_EQ(now.has_value(), !key.empty()) << points;
    }
}

TEST_F(PvpSeasonManagerTest, TheImmediateLeagueLookupLeavesUnreceivedAndEndedSeasonsToTheWaitingOne) {
    std::optional<std::string> key;
    // False means no answer can be given yet, and the caller has to turn to the waiting
    // FindLeagueKey.
    EXPECT_FALSE(seasons_->TryFindLeagueKeyNow(0, key)) << "nothing asked yet";

    Answer(SeasonAnswer(6, ServerNow + 100, R"([{"PvpLeagueKey":"A","MinPoints":0}])"));
    auto waiting = seasons_->FindLeagueKey(0);
    EXPECT_FALSE(seasons_->TryFindLeagueKeyNow(0, key)) << "still waiting";
    RunUntilDone(waiting);
    EXPECT_EQ(waiting.Result(), std::optional<std::string>("A"));
    EXPECT_TRUE(seasons_->TryFindLeagueKeyNow(0, key));
    EXPECT_EQ(key, std::optional<std::string>("A"));

    // The waiting lookup refuses an ended season, so the immediate one does not answer for it.
    SetServerTime(ServerNow + 100);
    EXPECT_FALSE(seasons_->TryFindLeagueKeyNow(0, key));
}

}  // namespace
