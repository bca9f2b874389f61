/*
 * Checks the cached battle history behind vengeance, the operations and text forms of the history
 * records, and the timer of the defence requests. The cache is filled by replies to GetHistory and
 * altered in place by pushed updates; the tests read it through Cache() and count the arena
 * requests and change events. Its age is tested by running long frames until the time since
 * startup has passed a limit, not by moving the server time. The record tests use plain TEST
 * because they need neither the engine nor the service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/ArenaRecords.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "config/IConfigManager.h"
#include "config/economy/PvpConstantsConfig.h"
#include "platform/time/Time.h"

namespace {

using namespace Client;
using namespace Client::Arena;

// The arguments are pasted into the JSON unescaped, so they must not contain quotes or
// backslashes. By default the battle has a match token and revenges no other battle.
std::string Battle(const std::string& id, const std::string& token = "m", const std::string& revenged = "") {
    return R"({"MatchToken":")" + token + R"(","BattleId":")" + id + R"(","RevengedBattleId":")" + revenged + R"("})";
}

std::string History(const std::vector<std::string>& battles) {
    std::string list;
    for (size_t i = 0; i < battles.size(); ++i) list += (i ? "," : "") + battles[i];
    return R"({"GetArenaHistoryResult":{"Battles":[)" + list + "]}}";
}

// Writes each battle as "id/token", with an unset field shown as empty text, so "d2/" is a battle
// whose token is missing or cleared.
std::vector<std::string> Ids(const HistoryList& list) {
    std::vector<std::string> out;
    for (const auto& battle : list) out.push_back(battle.BattleId.value_or("") + "/" + battle.MatchToken.value_or(""));
    return out;
}

// Counts the events without looking at which battle they concern.
struct Changes {
    int count = 0;
    void On(EventPvpVengeanceChanged&) { ++count; }
};

class PvpVengeanceServiceTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        vengeance_ = std::make_shared<PvpVengeanceService>(api_);
        vengeance_->Initialize(Locator());
        ServiceBus::Instance().Subscribe<EventPvpVengeanceChanged>(&changes_, &Changes::On);
    }
    void TearDown() override {
        ServiceBus::Instance().Unsubscribe<EventPvpVengeanceChanged>(&changes_, &Changes::On);
        vengeance_.reset();
        ArenaFixture::TearDown();
    }
    // Returns a pointer to the service's own list, not a copy, so the contents change with the
    // cache and the pointer must not be used after vengeance_ is reset.
    const HistoryList* Get(bool isForce) {
        auto call = vengeance_->GetHistory(isForce);
        RunUntilDone(call);
        return call.Result();
    }
    // The clock that the waiting loops compare against; running frames moves it forward.
    static double Now() { return Platform::Time::RealtimeSinceStartupAsDouble(); }

    std::shared_ptr<PvpVengeanceService> vengeance_;
    Changes changes_;
};

TEST_F(PvpVengeanceServiceTest, TheHistoryIsAskedWhenStaleOrForcedAndHandedOutItself) {
    Answer(History({Battle("b1")}));
    auto first = vengeance_->GetHistory(false);
    auto second = vengeance_->GetHistory(false);
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(ArenaRequestNames(), std::vector<std::string>{"GetArenaHistory"});
    // Compares addresses: both callers receive the cache itself.
    EXPECT_EQ(first.Result(), &vengeance_->Cache());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(Ids(*first.Result()), std::vector<std::string>{"b1/m"});
    const double answeredAt = Now();

    while (Now() < answeredAt + 300) RunFrames(1, 10.0);
    // The loop stops at the first 10 s frame at or past 300 s. The cache still counts as fresh
    // there, so a plain call sends nothing, while a forced one asks whatever the age.
    Get(false);
    EXPECT_EQ(ArenaRequestNames().size(), 1u);
    Get(true);
    EXPECT_EQ(ArenaRequestNames().size(), 2u);

    // The age starts again with the forced answer, so the second wait is measured from here.
    // Together the two waits place the limit beyond 300 s and no later than the first frame at or
    // past 600 s.
    const double forcedAt = Now();
    while (Now() < forcedAt + 600) RunFrames(1, 10.0);
    Get(false);
    EXPECT_EQ(ArenaRequestNames().size(), 3u);
}

TEST_F(PvpVengeanceServiceTest, AFailureReachesEveryWaiterAndKeepsTheOldCache) {
    Answer(History({Battle("b1")}));
    // Fills the cache, so that the failures below have something to preserve.
    Get(false);
    struct Case {
        std::string reply;
        std::string text;
    };
    const std::vector<Case> cases{
        {R"({"GetArenaHistoryFailed":{"Error":"down","ErrorCode":6}})", "OnFailedResponseException: down"},
        {"", "No events after NetGetArenaHistoryResult"},
    };
    for (const auto& c : cases) {
        Answer(c.reply);
        // Both calls have to be forced: the cache is fresh, and a plain call would return b1
        // without meeting the failure.
        auto first = vengeance_->GetHistory(true);
        auto second = vengeance_->GetHistory(true);
        RunUntilDone(first);
        RunUntilDone(second);
        EXPECT_EQ(Text(Failure(first)), c.text);
        EXPECT_EQ(Text(Failure(second)), c.text);
        EXPECT_EQ(Ids(vengeance_->Cache()), std::vector<std::string>{"b1/m"});
    }

    // An answer that no request of its own waits for is not stored.
    Push(History({Battle("b9")}));
    EXPECT_EQ(Ids(vengeance_->Cache()), std::vector<std::string>{"b1/m"});
}

TEST_F(PvpVengeanceServiceTest, PushesChangeTheCacheInPlace) {
    // Appended also to the stale start-up cache.
    Push(R"({"ArenaHistoryUpdateResponse":{"Data":)" + Battle("d1", "tok1") + "}}");
    Push(R"({"ArenaHistoryUpdateResponse":{"Data":)" + Battle("d2", "tok2") + "}}");
    // A revenged id of a single space names no battle, so r0 is appended and the tokens of d1 and
    // d2 stay.
    Push(R"({"ArenaHistoryUpdateResponse":{"Data":)" + Battle("r0", "", " ") + "}}");
    EXPECT_EQ(Ids(vengeance_->Cache()), (std::vector<std::string>{"d1/tok1", "d2/tok2", "r0/"}));
    // r1 names d2 as the battle it revenges, so besides being appended it clears the token of d2,
    // turning "d2/tok2" into "d2/".
    Push(R"({"ArenaHistoryUpdateResponse":{"Data":)" + Battle("r1", "", "d2") + "}}");
    EXPECT_EQ(Ids(vengeance_->Cache()), (std::vector<std::string>{"d1/tok1", "d2/", "r0/", "r1/"}));

    Push(R"({"ArenaBattleRevengeStatusChangedResponse":{"BattleId":"d1","RevengeStatus":2}})");
    EXPECT_EQ(vengeance_->Cache()[0].RevengeStatus, Net::RevengeStatus::RequestedClanHelp);
    // Five pushes so far have raised one event in total, so appending battles is not announced one
    // by one.
    EXPECT_EQ(changes_.count, 1);
    // A status for an id that is not in the cache still raises the event, but adds no battle: the
    // size stays at 4.
    Push(R"({"ArenaBattleRevengeStatusChangedResponse":{"BattleId":"zz","RevengeStatus":1}})");
    EXPECT_EQ(changes_.count, 2);
    EXPECT_EQ(vengeance_->Cache().size(), 4u);
}

TEST(PvpArenaHistoryBattleTest, OperationsAndTextForm) {
    Net::PvpArenaHistoryBattle battle;
    EXPECT_FALSE(battle.IsValid());
    battle.MatchToken = "m";
    battle.BattleId = "b";
    battle.BattleEndAt = 10;
    battle.Power = 1;
    battle.Points = 2;
    battle.Nickname = "N";
    battle.Avatar = "A";
    battle.UserPointsChange = -3;
    battle.RevengedBattleId = "r";
    EXPECT_TRUE(battle.IsValid());
    battle.SetRevengeStatus(Net::RevengeStatus::SelfRevenge);
    // The copy takes the points change and both flags from the arguments and the rest, including
    // the revenge status, from the source. So 5 replaces -3 in the copy, while the source still
    // holds -3 at the end of the test.
    const Net::PvpArenaHistoryBattle copy(battle, 5, true, true);
    EXPECT_EQ(copy.ToString(),
              "MatchToken: m, BattleId: b, BattleEndAt: 10, Power: 1, Points: 2, Nickname: N, Avatar: A, "
              "UserPointsChange: 5, IsVictory: True, RevengedBattleId: r, RevengeStatus: SelfRevenge, "
              "IsAttacker: True");
    battle.ClearMatchToken();
    // Clearing leaves an empty token rather than an unset one; an unset token would give "-" here.
    EXPECT_EQ(battle.MatchToken.value_or("-"), "");
    EXPECT_EQ(battle.UserPointsChange, -3);
}

TEST(PvpHistoryItemTest, ACopyReplacesTheStatusAndTheTextListsTheSixFields) {
    // The end lies 25 hours after the start, so the two dates in the text differ in both day and
    // hour: the 10th at 06:00 becomes the 11th at 07:00.
    const DateTime start = CloudTimeManager::Epoch + std::chrono::seconds(1'768'024'800);
    const PvpHistoryItem item(3, start, start + std::chrono::hours(25), "gold", 7, PvpHistoryItemStatus::ToBeClaimed);
    const PvpHistoryItem claimed(item, PvpHistoryItemStatus::Claimed);
    EXPECT_EQ(claimed.ToString(),
              "RoundNumber: 3, StartDate: 2026-01-10 06:00:00, EndDate: 2026-01-11 07:00:00, QualifyingLeague: gold, "
              "Rank: 7, Status: Claimed");
    // Only the copy carries the new status; the item it was made from is unchanged.
    EXPECT_EQ(item.Status, PvpHistoryItemStatus::ToBeClaimed);
}

TEST_F(PvpVengeanceServiceTest, TheDefenceTimerTicksWithoutSendingAnything) {
    PvpArenaDefenceRequestManager defence(api_);
    defence.Initialize(Locator());
    defence.InitializeSystem();
    const auto* constants = Locator().GetInstance<Model::Configs::IConfigManager>()->PvpConstants();
    // Has to stop the test here, since the period is read through this pointer next.
    ASSERT_NE(constants, nullptr);
    const auto interval = static_cast<float>(constants->RequestArenaDefenceAtPeriodInSec());
    float remaining = 0.0f;
    auto* timers = CentralizedTimerService::Instance();
    RunFrames(1);
    ASSERT_TRUE(timers->TryGetRemaining(PvpArenaDefenceRequestManager::TimerId, remaining));
    EXPECT_LE(remaining, interval);
    // Each frame outlasts the period by a second, so the timer runs out repeatedly. That it can
    // still be found afterwards shows that it starts again instead of ending after one tick.
    RunFrames(3, static_cast<double>(interval) + 1.0);
    EXPECT_TRUE(timers->TryGetRemaining(PvpArenaDefenceRequestManager::TimerId, remaining));
    EXPECT_TRUE(ArenaRequests().empty());
    // The timer belongs to a shared service that outlives this test, so it is ended by hand before
    // the local defence object goes out of scope.
    timers->Kill(PvpArenaDefenceRequestManager::TimerId, false);
}

}  // namespace
