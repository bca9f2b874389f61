// The boss season, progress and league caches over a loopback game server: one request for
// every caller, the answers with and without a waiter, the keep-until times and their ticks,
// and the failures each way.

#include <gtest/gtest.h>

#include <string>

#include "BossFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossSeasonConfigManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "platform/EngineRandom.h"

namespace BossTesting {
namespace {

using Client::Boss::BossLeagueConfig;
using Client::Boss::BossSeasonAvailable;
using Client::Boss::BossSeasonConfigManager;
using Client::Boss::BossSeasonManager;
using Client::Boss::BossSeasonProgressManager;

// The answer of a season in the server's own JSON shape. Times are whole seconds on the clock
// Now() reads, and StartAt stays at 1, so such a season has long begun.
std::string Season(int32_t number, int64_t finishAt, const std::string& status = "Running") {
    return R"({"BossSeasonInfoResponse":{"BossId":"ash_golem","SeasonNumber":)" + std::to_string(number) +
           R"(,"StartAt":1,"FinishAt":)" + std::to_string(finishAt) + R"(,"Status":")" + status + R"("}})";
}
const std::string Unavailable = R"({"BossSeasonUnavailableResponse":{}})";
const std::string UnavailableSeen =
    "SeasonUnavailableException: Exception of type 'Client.SeasonUnavailableException' was thrown.";
// The default damage does not fit in 32 bits, so a test that reads it back also shows that the
// value is never narrowed on the way.
std::string Progress(int32_t attempts, int64_t resetAt, int64_t damage = 5'000'000'000) {
    return R"({"BossProgressResponse":{"Damage":)" + std::to_string(damage) + R"(,"Place":3,"Attempts":)" +
           std::to_string(attempts) + R"(,"MaxAttempts":5,"AttemptsResetAt":)" + std::to_string(resetAt) + "}}";
}

class BossSeasonManagersTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        seasons_ = &Get<BossSeasonManager>();
        progress_ = &Get<BossSeasonProgressManager>();
        config_ = &Get<BossSeasonConfigManager>();
        RunFrames(1);  // the ticks run from the frame after their registration
    }

    BossSeasonManager* seasons_ = nullptr;
    BossSeasonProgressManager* progress_ = nullptr;
    BossSeasonConfigManager* config_ = nullptr;
};

TEST_F(BossSeasonManagersTest, CallersInOneFrameShareOneSeasonRequest) {
    AnswerTo("BossSeasonInfo", Season(6, Now() + 1000));
    auto first = seasons_->RequestCurrentSeason();
    // No frame runs between the two calls, so the second finds the first still pending and joins
    // it instead of sending a request of its own.
    auto second = seasons_->RequestCurrentSeason();
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(Sent("BossSeasonInfo"), 1u);
    EXPECT_EQ(first.Result().SeasonNumber, 6);
    EXPECT_EQ(second.Result().BossId, "ash_golem");
    EXPECT_EQ(seasons_->SeasonAvailability(), BossSeasonAvailable::Available);
    // Answering the waiter announces nothing.
    EXPECT_TRUE(events_.empty());
}

TEST_F(BossSeasonManagersTest, ARunningSeasonIsKeptUntilItsEndPlusTheStaggerThenDroppedWithTheEvent) {
    // The stagger is drawn at random, so the test looks for a seed whose first Range(0, 30) draw
    // is 7. Seeding the engine with it just before the answer arrives makes the manager draw that
    // same 7; any other draw in between would shift the expected time.
    int32_t seed = 0;
    while (Platform::RandomGenerator(seed).Range(0, 30) != 7) ++seed;
    Platform::EngineRandom::InitState(seed);
    const int64_t finishAt = Now() + 100;
    Publish(Season(6, finishAt));
    EXPECT_EQ(events_, (std::vector<std::string>{"season"}));
    // 180 seconds after the end plus the drawn 7.
    EXPECT_EQ(seasons_->KeepUntil(), finishAt + 187);

    // The keep-until second itself still counts as held, and the drop comes with the first tick
    // after it. Testing 187 and 188 pins down that strict comparison.
    SetNow(finishAt + 187);
    RunFrames(1);
    EXPECT_EQ(seasons_->SeasonAvailability(), BossSeasonAvailable::Available);
    SetNow(finishAt + 188);
    RunFrames(1);
    EXPECT_EQ(seasons_->SeasonAvailability(), BossSeasonAvailable::Unknown);
    EXPECT_FALSE(seasons_->CurrentResult().has_value());
    // The second entry comes from the drop: listeners hear the same event when a season arrives
    // and when it goes.
    EXPECT_EQ(events_, (std::vector<std::string>{"season", "season"}));
}

TEST_F(BossSeasonManagersTest, ACalculatingSeasonCompletesNothingButIsStoredByNumber) {
    AnswerTo("BossSeasonInfo", Season(9, Now() + 1000, "Calculating"));
    auto call = seasons_->RequestCurrentSeason();
    RunUntilDone(call);
    // The batch was answered, yet the waiter ends as if no answer had come, because a season still
    // being calculated does not count as the current one. It can be found only through the map by
    // number.
    EXPECT_EQ(Outcome(call), "NoServerResponseException: Boss Season Exception (c404)");
    ASSERT_EQ(seasons_->Seasons().count(9), 1u);
    EXPECT_EQ(seasons_->Seasons().at(9).Status, Client::Net::NetGetBossSeasonInfoResult::BossSeasonStatus::Calculating);

    // The failure is served for 5 s, then a new call asks again.
    Step(5);
    auto again = seasons_->RequestCurrentSeason();
    RunUntilDone(again);
    EXPECT_EQ(Sent("BossSeasonInfo"), 1u);
    // Six seconds after the failure is the first whole second past its five, so only this call may
    // send again.
    Step(1);
    auto later = seasons_->RequestCurrentSeason();
    RunUntilDone(later);
    EXPECT_EQ(Sent("BossSeasonInfo"), 2u);
}

TEST_F(BossSeasonManagersTest, AnUnavailableSeasonFailsWaitersAndIsNotAvailableForThreeMinutes) {
    AnswerTo("BossSeasonInfo", Unavailable);
    auto call = seasons_->RequestCurrentSeason();
    RunUntilDone(call);
    EXPECT_EQ(Outcome(call), UnavailableSeen);
    EXPECT_EQ(seasons_->SeasonAvailability(), BossSeasonAvailable::NotAvailable);
    // 180 seconds is the last moment the refusal holds. One second more and the state falls back
    // to Unknown rather than Available, which leaves the next caller to ask again.
    Step(180);
    EXPECT_EQ(seasons_->SeasonAvailability(), BossSeasonAvailable::NotAvailable);
    Step(1);
    EXPECT_EQ(seasons_->SeasonAvailability(), BossSeasonAvailable::Unknown);
}

TEST_F(BossSeasonManagersTest, AfterTearDownTheSeasonTickNoLongerRuns) {
    // This season ended 1000 seconds ago. Even with the longest stagger its keep-until time is
    // about 790 seconds past, so one running tick would drop it. Still being Available after the
    // steps proves that the tick is gone.
    Publish(Season(6, Now() - 1000));
    seasons_->TearDown();
    Step(10);
    EXPECT_EQ(seasons_->SeasonAvailability(), BossSeasonAvailable::Available);
}

TEST_F(BossSeasonManagersTest, AnUnaskedProgressIsAnnouncedAndServesAnySeason) {
    Publish(Progress(0, Now() + 600));
    EXPECT_EQ(events_, (std::vector<std::string>{"progress"}));
    // The progress answer carries no season number, so the held one is served to a caller asking
    // for season 7 without anything being sent.
    auto call = progress_->RequestCurrentProgress(7);
    RunUntilDone(call);
    EXPECT_EQ(Sent("BossProgress"), 0u);
    EXPECT_EQ(call.Result().Damage, 5'000'000'000);
    // Progress is kept exactly until its attempts reset, with no stagger added as there is for a
    // season.
    EXPECT_EQ(progress_->KeepUntil(), Now() + 600);
}

TEST_F(BossSeasonManagersTest, AProgressAnsweringAWaiterIsNotAnnouncedAndRunsOutAtTheReset) {
    AnswerTo("BossProgress", Progress(2, Now() + 30));
    auto call = progress_->RequestCurrentProgress(6);
    RunUntilDone(call);
    EXPECT_EQ(call.Result().Attempts, 2);
    EXPECT_EQ(Requests().back(), R"({"BossProgress":{"SeasonNumber":6}})");
    EXPECT_TRUE(events_.empty());
    // One second past the reset the tick drops the progress, and that drop is announced although
    // the answer itself was not.
    Step(31);
    EXPECT_EQ(events_, (std::vector<std::string>{"progress"}));
}

TEST_F(BossSeasonManagersTest, ABatchWithoutProgressFailsAsUnavailable) {
    // No answer is set up for BossProgress, so the batch returns without one. The progress cache
    // reports this as an unavailable season, while the season and league caches give a c404
    // failure instead.
    auto call = progress_->RequestCurrentProgress(6);
    RunUntilDone(call);
    EXPECT_EQ(Outcome(call), UnavailableSeen);
}

TEST_F(BossSeasonManagersTest, TheLeagueTableIsAskedByNameReadInOrderAndKeptForADay) {
    AnswerTo("GetConfig",
             R"({"GetConfigResponse":{"Name":"bossLeague","Config":{)"
             R"("gold":{"Key":1,"PlaceMinIn":1,"PlaceMaxIn":10,"SeasonRewards":{"soft":100}},)"
             R"("silver":{"Key":2,"PlaceMinIn":11,"PlaceMaxIn":50,"SeasonRewards":{"soft":40,"hunt_medal":2}}}}})");
    auto call = config_->RequestConfig("bossLeague");
    RunUntilDone(call);
    EXPECT_EQ(Requests().back(), R"({"GetConfig":{"Name":"bossLeague"}})");
    const auto& table = call.Result().Config;
    ASSERT_EQ(table.Count(), 2);
    std::vector<std::string> keys;
    for (const auto& key : table.Keys()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"gold", "silver"}));
    EXPECT_EQ(table["gold"].PlaceMaxIn, 10);
    EXPECT_EQ(table["gold"].SeasonRewards["soft"], 100);
    EXPECT_EQ(table["silver"].SeasonRewards["hunt_medal"], 2);
    // One day is 24 * 60 * 60 = 86400 seconds, counted from the arrival of the answer.
    EXPECT_EQ(config_->KeepUntil(), Now() + 86400);
    EXPECT_TRUE(events_.empty());

    // An object without a Config member parses to an empty table instead of throwing.
    EXPECT_EQ(BossLeagueConfig::Parse(boost::json::object()).Config.Count(), 0);
}

TEST_F(BossSeasonManagersTest, TheLeagueTableTakesOnlyItsOwnConfigAndGoesWithTheSeason) {
    // GetConfig answers for every configuration share one response type, so the cache has to
    // compare the name. A foreign table is neither stored nor announced.
    Publish(R"({"GetConfigResponse":{"Name":"serverRewards","Config":{"x":{"Key":9}}}})");
    EXPECT_TRUE(events_.empty());
    Publish(R"({"GetConfigResponse":{"Name":"bossLeague","Config":{"gold":{"Key":1}}}})");
    EXPECT_EQ(events_, (std::vector<std::string>{"config"}));
    // A held table is served whatever name is asked for; the name matters only once a request has
    // to go out.
    auto held = config_->RequestConfig("anything");
    RunUntilDone(held);
    EXPECT_EQ(Sent("GetConfig"), 0u);
    EXPECT_EQ(held.Result().Config.Count(), 1);

    // The end of a season empties the league cache long before its day is over. The next call
    // therefore sends a request, and with no answer set up it fails.
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonExpired());
    auto next = config_->RequestConfig("bossLeague");
    RunUntilDone(next);
    EXPECT_EQ(Sent("GetConfig"), 1u);
    EXPECT_EQ(Outcome(next), "NoServerResponseException: Boss Season Config Exception (c404)");
}

// A result dropped while its batch runs ends the sender with the service's own failure; the
// clock jump makes the tick drop it before the reply is read.
TEST_F(BossSeasonManagersTest, AResultDroppedWhileItsBatchRunsEndsTheSenderWithItsInternalError) {
    // Each run returns the outcome as text to compare with expected. The cases share one fixture
    // and run in order, so the clock jumps add up from case to case.
    struct Case {
        const char* name;
        std::function<std::string()> run;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"season",
         [this] {
             auto call = seasons_->RequestCurrentSeason();
             auto joined = seasons_->RequestCurrentSeason();
             // The clock moves before any frame has run, while both callers are still waiting. The
             // next tick then finds the pending result out of time, and the two callers must end
             // with the same failure.
             SetNow(Now() + 61);
             RunUntilDone(call);
             RunUntilDone(joined);
             EXPECT_EQ(Outcome(joined), Outcome(call));
             return Outcome(call);
         },
         "InternalLogicErrorException: Season Unavailable (c505)"},
        {"progress",
         [this] {
             auto call = progress_->RequestCurrentProgress(1);
             SetNow(Now() + 61);
             RunUntilDone(call);
             return Outcome(call);
         },
         "InternalLogicErrorException: Season Progress Unavailable (c506)"},
        {"config",
         [this] {
             auto call = config_->RequestConfig("bossLeague");
             // The league result is dropped by the event here, not by the clock, and again before
             // a frame can bring the reply.
             Client::ServiceBus::Instance().Publish(Client::EventBossSeasonExpired());
             RunUntilDone(call);
             return Outcome(call);
         },
         "InternalLogicErrorException: Season Config Unavailable (c502)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), c.expected);
    }
}

}  // namespace
}  // namespace BossTesting
