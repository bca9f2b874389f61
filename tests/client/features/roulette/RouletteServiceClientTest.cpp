// The roulette client over the whole meta: schedule entries arriving in batch replies from a
// loopback game server, the one activation a walk journals, the end of a run, and the current
// roulette's rows, progress line and badge.

#include "client/features/roulette/RouletteServiceClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../support/ClientMetaFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/roulette/RouletteReminderSource.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/RouletteService.h"
#include "records/progression/RouletteSaveData.h"
#include "services/AbstractInstanceEvent.h"

namespace Client {
namespace {

using Meta::Managers::SaveData::RouletteSaveData;

// Run windows are written as offsets from this instant. Under the fixture's first clock a start of
// Now - 10 has already passed, while Now + 60 has not.
constexpr int64_t Now = FeatureTesting::ServerNow;

// The signature is built from the server id, so "run-1" carries "sig-run-1" and a test can tell
// whose signature was taken. The ids go into the JSON unescaped and must hold no quotes or
// backslashes.
std::string Entry(const std::string& configId, const std::string& serverId, int64_t start, int64_t finish) {
    return R"({"ResponseRouletteSchedule":{"RouletteConfigId":")" + configId + R"(","RouletteServerId":")" + serverId +
           R"(","Signature":"sig-)" + serverId + R"(","StartAt":)" + std::to_string(start) +
           R"(,"FinishAt":)" + std::to_string(finish) + "}}";
}

// A test feeds entries through Push, moves time with SetClock or publishes a bus event as a
// trigger, then reads the outcome in three places: the client's getters, the journaled commands
// and the RouletteSaveData section.
class RouletteServiceClientTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        // The locator is process-wide and gets a bare pointer here, so TearDown must set it back
        // to null before the base fixture is torn down.
        ServiceLocator::Instance().SetParent(meta_.get());
        meta_->Register<RouletteServiceScheduleClient>();
        meta_->Register<RouletteServiceClient>();
        // Fetching the instance now means that the client exists before a test pushes its first
        // response.
        client_ = meta_->GetInstance<RouletteServiceClient>();
    }
    void TearDown() override {
        // Dropped first, so that this fixture does not keep the client alive while the base
        // fixture is torn down.
        client_.reset();
        ServiceLocator::Instance().SetParent(nullptr);
        ClientMetaFixture::TearDown();
    }
    // The responses arrive in the reply of an ordinary batch.
    void Push(const std::string& responses) {
        // The route answers by path alone, so the mail list request below is only a carrier.
        // Several entries can be passed at once if they are joined with commas.
        server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
        auto batch = Get<Net::GameServerRequestManager>().RequestAsync({Net::NetGetMailList{}});
        RunUntilDone(batch);
        // The batch being done does not mean its entries have been acted on; the extra frames give
        // deferred work time to run before the caller asserts.
        RunFrames(2);
        // Back to a reply without entries, so that a later request to the same path does not
        // deliver them a second time.
        server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})"});
    }
    // The count covers the whole test and is not reset between runs: after run-1 and then run-2
    // the expected value is 2.
    size_t Activations() const {
        const auto names = JournalNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), "RouletteActivateCommand"));
    }
    // Takes an absolute time, not a step. The frames that follow are enough for a run that has
    // reached its finish to be dropped, with no event published.
    void SetClock(int64_t now) {
        cloud_->Initialize(now);
        RunFrames(2);
    }
    // Without this a pushed run still becomes current, but IsRouletteAvailable stays false and
    // Length stays 0. The alias reference is dereferenced directly, so the test configs must name
    // the roulette content.
    void Unlock() {
        Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentRouletteRef());
    }
    std::shared_ptr<RouletteServiceClient> client_;
};

TEST_F(RouletteServiceClientTest, AnEntryNotStartedWaitsForTheNextTriggerAfterItsStart) {
    Push(Entry("roulette_ember", "run-1", Now + 60, Now + 3600));
    EXPECT_EQ(client_->RouletteKey(), "");
    EXPECT_EQ(Activations(), 0u);

    SetClock(Now + 61);
    // One second past the start, the entry kept from the earlier push is picked up on this event;
    // the server does not send it again.
    ServiceBus::Instance().Publish(Meta::BusEvents::EventNewDay());
    RunFrames(1);
    EXPECT_EQ(client_->RouletteKey(), "roulette_ember");
    EXPECT_EQ(client_->ServerRouletteId(), "run-1");
    EXPECT_EQ(client_->Signature(), "sig-run-1");
    EXPECT_EQ(client_->StartAt(), Now + 60);
    EXPECT_EQ(client_->FinishAt(), Now + 3600);
    EXPECT_EQ(Activations(), 1u);
    EXPECT_NE(FirstCommandData("RouletteActivateCommand").find("sig-run-1"), std::string::npos);
}

TEST_F(RouletteServiceClientTest, EachWalkJournalsAtMostOneActivation) {
    // The same entry twice, then again on game load: one activation.
    Push(Entry("roulette_ember", "run-1", Now - 10, Now + 3600));
    Push(Entry("roulette_ember", "run-1", Now - 10, Now + 3600));
    ServiceBus::Instance().Publish(EventGameLoaded());
    RunFrames(1);
    EXPECT_EQ(Activations(), 1u);

    // An overlapping run waits while the current one is valid, so the triggers never reset the
    // player's spins; it takes over at the current run's end.
    Section<RouletteSaveData>().SpinsCount = 7;
    // This window, Now - 5 to Now + 7200, is already open and overlaps run-1, which lasts until
    // Now + 3600.
    Push(Entry("roulette_ember", "run-2", Now - 5, Now + 7200));
    ServiceBus::Instance().Publish(Meta::BusEvents::EventNewDay());
    ServiceBus::Instance().Publish(EventGameLoaded());
    RunFrames(1);
    EXPECT_EQ(client_->ServerRouletteId(), "run-1");
    EXPECT_EQ(Activations(), 1u);
    EXPECT_EQ(Section<RouletteSaveData>().SpinsCount, 7);
    // The finish is exclusive: at exactly Now + 3600 run-1 is over, and run-2 takes its place
    // without a published trigger.
    SetClock(Now + 3600);
    EXPECT_EQ(client_->ServerRouletteId(), "run-2");
    EXPECT_EQ(Activations(), 2u);

    // The schedule keeps the ids' first order; a known id's entry is replaced in place.
    const auto& schedule = Get<RouletteServiceScheduleClient>().Schedule();
    ASSERT_EQ(schedule.Count(), 2);
    Push(Entry("roulette_ember", "run-1", Now - 10, Now + 3500));
    // The same reference sees the new push. The count stays 2 because run-1 is matched by its
    // server id, although its finish moved from Now + 3600 to Now + 3500.
    ASSERT_EQ(schedule.Count(), 2);
    EXPECT_EQ((*schedule.begin()).first, "run-1");
    EXPECT_EQ(schedule.Item("run-1").FinishAt, Now + 3500);
}

TEST_F(RouletteServiceClientTest, AnEntryForARouletteWithoutARowIsIgnored) {
    Push(Entry("roulette_unknown", "run-9", Now - 10, Now + 3600));
    EXPECT_EQ(client_->RouletteKey(), "");
    EXPECT_EQ(client_->CurrentRouletteConfig(), nullptr);
    EXPECT_EQ(Activations(), 0u);
    // Ignoring is also silent: a schedule may name a roulette that the configs lack without an
    // error being logged.
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(RouletteServiceClientTest, TheRunsEndClearsItAndTheNextRunTakesOver) {
    Unlock();
    Push(Entry("roulette_ember", "run-1", Now - 10, Now + 8));
    ASSERT_TRUE(client_->IsRouletteAvailable());
    RouletteReminderSource badge("Test");
    EXPECT_TRUE(badge.Get().IsActive());

    // Equal to FinishAt, which is enough to end the run. The getters then return empty values, and
    // the badge made earlier falls back to the empty instance.
    SetClock(Now + 8);
    EXPECT_EQ(client_->RouletteKey(), "");
    EXPECT_EQ(client_->ServerRouletteId(), "");
    EXPECT_EQ(client_->Signature(), "");
    EXPECT_FALSE(client_->IsRouletteAvailable());
    EXPECT_EQ(client_->Length(), 0);
    EXPECT_EQ(badge.Get(), ReminderData::EmptyInstance);

    // The clock stands at Now + 8, so this entry is stored and has to wait.
    Push(Entry("roulette_ember", "run-2", Now + 20, Now + 3600));
    // The start is inclusive: a clock equal to StartAt lets the next trigger activate the run.
    SetClock(Now + 20);
    ServiceBus::Instance().Publish(Meta::BusEvents::EventNewDay());
    RunFrames(1);
    EXPECT_EQ(client_->ServerRouletteId(), "run-2");
    EXPECT_EQ(Activations(), 2u);
}

TEST_F(RouletteServiceClientTest, TheProgressLineReadsTheCurrentRoulettesRows) {
    Push(Entry("roulette_ember", "run-1", Now - 10, Now + 3600));
    // Locked: a row but no roulette to show.
    ASSERT_NE(client_->CurrentRouletteConfig(), nullptr);
    EXPECT_FALSE(client_->IsRouletteAvailable());
    EXPECT_EQ(client_->Length(), 0);
    EXPECT_EQ(client_->MaxLevel(), 0);

    Unlock();
    ASSERT_TRUE(client_->IsRouletteAvailable());
    ASSERT_EQ(client_->Length(), 3);
    EXPECT_TRUE(client_->IsFreeRollAvailable());
    // Levels count from 1, so with a length of 3 both 0 and 4 lie just outside, and the answer is
    // null, not an exception.
    EXPECT_EQ(client_->GetLevelReward(0), nullptr);
    EXPECT_EQ(client_->GetLevelReward(4), nullptr);
    Model::Configs::RouletteLevelConfig* first = nullptr;
    ASSERT_TRUE(Get<Model::Configs::IConfigManager>().RouletteLevelTable()->TryGetValue("roulette_ember_line_5", first));
    // The number in the row's key is not the level: the row ending in 5 holds the reward of level
    // 1.
    EXPECT_EQ(client_->GetLevelReward(1), first->RewardIdRef());
    EXPECT_EQ(client_->GetLevelData(1), 10);

    // These two getters throw where GetLevelReward returns null, and 3, equal to Length, is
    // already too large for GetLevelData. The explicit std::function gives both lambdas the one
    // type a braced list needs.
    for (const auto& fails : {std::function<void()>([&] { client_->GetLevelData(3); }),
                              std::function<void()>([&] { client_->GetOrderedReward(99); })}) {
        try {
            fails();
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentOutOfRangeException& error) {
            EXPECT_NE(std::string(error.what()).find("Roulette data provider is not initialized"), std::string::npos);
        }
    }

    // The line counts levels 2 to the last reached and not gathered.
    auto& save = Section<RouletteSaveData>();
    save.SpinsCount = 9;
    EXPECT_EQ(client_->GetAvailableRewardsCount(), 0);
    save.SpinsCount = 30;
    // At 30 spins levels 2 and 3 are reached, which gives 2; marking 3 as gathered below leaves
    // only level 2.
    EXPECT_EQ(client_->GetAvailableRewardsCount(), 2);
    save.GatheredRewards = {3};
    EXPECT_EQ(client_->GetAvailableRewardsCount(), 1);
    // Experience is the saved spin count, and gathering a reward does not lower it.
    EXPECT_EQ(client_->GetExperience(), 30);

    const auto command = client_->GetReceiveRewardCommand(3);
    // The cast pointer points into the object held by command, which must stay in scope for the
    // checks below. Level 3 is already in GatheredRewards, so building the command does not depend
    // on the reward being unclaimed.
    const auto* claim = dynamic_cast<const RouletteServiceClient::ReceiveCommand*>(command.get());
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->RouletteKey, "roulette_ember");
    EXPECT_EQ(claim->ServerRouletteId, "run-1");
    EXPECT_EQ(claim->Signature, "sig-run-1");
    EXPECT_EQ(claim->Level, 3);
}

TEST_F(RouletteServiceClientTest, TwoBadgesWithTheirOwnKeysRunSideBySide) {
    Unlock();
    Push(Entry("roulette_ember", "run-1", Now - 10, Now + 3600));
    RouletteReminderSource home("PageHome");
    RouletteReminderSource widget("UIWidgetRoulette");
    int homeRaised = 0;
    int widgetRaised = 0;
    home.Updated().Subscribe([&homeRaised] { ++homeRaised; });
    widget.Updated().Subscribe([&widgetRaised] { ++widgetRaised; });
    RunFrames(150);  // 3 s against a 2.5 s interval
    EXPECT_GE(homeRaised, 1);
    EXPECT_GE(widgetRaised, 1);
    // The name given to the constructor ends the timer key, which keeps the timers of the two
    // badges apart.
    EXPECT_EQ(home.TimerKey(), "RouletteReminderTimerKey_PageHome");
    // The free roll and the roulette not yet seen.
    EXPECT_EQ(home.Get(), ReminderData(false, 0, true, false, true));
    Section<RouletteSaveData>().FreeRouletteUsed = true;
    Section<RouletteSaveData>().IsCurrentRouletteKeyVisited = true;
    Section<RouletteSaveData>().SpinsCount = 30;
    // With the free roll used and the roulette visited, only the counter is left: 30 spins with
    // nothing gathered give levels 2 and 3. The save is shared, so either badge would see these
    // edits.
    EXPECT_EQ(widget.Get(), ReminderData::CreateCounter(2));
}

}  // namespace
}  // namespace Client
