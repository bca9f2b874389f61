// The arena badges: the full-arena mark over the battle limit and the arena's lock, and the
// revenge count over the history on the bus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/ArenaReminderSources.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpVengeanceService.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;

// Builds a battle limit answer whose refresh time lies one hour after ServerNow; Limit(4, 5) reads
// as 4 battles left of 5.
std::string Limit(int32_t remaining, int32_t max) {
    return R"({"GetBattleLimitResult":{"RemainingBattles":)" + std::to_string(remaining) + R"(,"MaxBattles":)" +
           std::to_string(max) + R"(,"RefreshAt":)" + std::to_string(ServerNow + 3600) + "}}";
}

class ArenaReminderSourcesTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // FullArenaReminderSource is created and initialised without being handed a locator, so
        // the process-wide one gets meta_ as its parent. The base SetUp has to run first.
        ServiceLocator::Instance().SetParent(meta_.get());
        limits_ = std::make_shared<PvpLimitManager>(api_);
        limits_->Initialize(Locator());
        meta_->Register<PvpLimitManager>(limits_);
        vengeance_ = std::make_shared<PvpVengeanceService>(api_);
        vengeance_->Initialize(Locator());
        meta_->Register<PvpVengeanceService>(vengeance_);
    }
    void TearDown() override {
        vengeance_.reset();
        limits_.reset();
        // The process-wide locator outlives the test, so its pointer to meta_ is cleared before
        // the fixture tears down.
        ServiceLocator::Instance().SetParent(nullptr);
        ArenaFixture::TearDown();
    }
    // Unlocks the content id that the alias config names for the arena, then flushes the buffered
    // bus so that listeners hear of it. Settle lets the requests this starts finish, so a test
    // must set its Answer before calling this.
    void UnlockArena() {
        const auto* arena = Get<Model::Configs::IConfigManager>().Alias()->ContentArenaIdRef();
        Get<Meta::Managers::ContentManager>().Unlock(*arena);
        Get<BufferedBusPublisher>().Flush();
        Settle();
    }

    std::shared_ptr<PvpLimitManager> limits_;
    std::shared_ptr<PvpVengeanceService> vengeance_;
};

TEST_F(ArenaReminderSourcesTest, TheFullArenaMarkIsUrgentOnlyWhileNoBattleIsUsed) {
    FullArenaReminderSource source;
    int raised = 0;
    source.Updated().Subscribe([&raised] { ++raised; });
    source.Init();
    Settle();
    EXPECT_TRUE(ArenaRequestNames().empty());  // locked: nothing is asked

    // A full limit of 5 of 5 would be urgent in an open arena; here the lock alone keeps the mark
    // empty.
    for (const auto& [remaining, max] : std::vector<std::pair<int32_t, int32_t>>{{5, 5}, {0, 0}}) {
        source.SetValues(remaining, max);
        EXPECT_EQ(source.Get(), ReminderData::EmptyInstance) << "locked arena, " << remaining;
    }

    // The answer is set before the unlock because the unlock itself makes the source ask, once,
    // for the limit.
    Answer(Limit(4, 5));
    UnlockArena();
    EXPECT_EQ(ArenaRequestNames(), std::vector<std::string>{"GetBattleLimit"});
    EXPECT_EQ(source.RemainingBattles(), 4);
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);

    struct Case {
        int32_t remaining, max;
        bool urgent;
    };
    // The mark is urgent when the remaining battles reach or pass the maximum: 5 of 5 and 6 of 5
    // are, 4 of 5 is not. Each event raises Updated exactly once, also when the mark turns off.
    for (const auto& c : std::vector<Case>{{5, 5, true}, {4, 5, false}, {6, 5, true}}) {
        const int before = raised;
        NetGetBattleLimitResult limit;
        limit.RemainingBattles = c.remaining;
        limit.MaxBattles = c.max;
        EventPvpLimitChanged event(limit);
        ServiceBus::Instance().PublishObject(event);
        EXPECT_EQ(raised, before + 1);
        EXPECT_EQ(source.Get(), ReminderData::CreateUrgent(c.urgent)) << c.remaining << " of " << c.max;
    }
    EXPECT_EQ(source.GetStyle(), ReminderStyle::CreateDefault());

    source.Tear();
    // A default result would overwrite the stored values if the source still listened; the 6 from
    // the last case above shows that it does not.
    EventPvpLimitChanged late(NetGetBattleLimitResult{});
    ServiceBus::Instance().PublishObject(late);
    EXPECT_EQ(source.RemainingBattles(), 6);  // no longer followed
}

TEST_F(ArenaReminderSourcesTest, TheFirstValuesGiveNoMark) {
    // With the arena open, the empty mark below comes from the starting values and not from the
    // lock.
    UnlockArena();
    FullArenaReminderSource source;  // not initialised: -1 of 0
    EXPECT_EQ(source.RemainingBattles(), -1);
    EXPECT_EQ(source.MaxBattles(), 0);
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);
}

// Builds one history entry. An empty token is allowed and gives a battle without a usable match
// token, with the battle id "b".
std::string Battle(const std::string& token, const std::string& status) {
    return R"({"MatchToken":")" + token + R"(","BattleId":"b)" + token + R"(","RevengeStatus":")" + status + "\"}";
}

TEST_F(ArenaReminderSourcesTest, TheRevengeCountFollowsEveryHistoryOnTheBusLockedOrNot) {
    auto service = std::make_shared<VengeanceArenaReminderSourceService>();
    int raised = 0;
    service->Updated().Subscribe([&raised] { ++raised; });
    service->Initialize(Locator());
    Settle();
    EXPECT_TRUE(ArenaRequestNames().empty());  // locked: the history is not asked

    // A history someone else asked for still counts, and the lock does not hide it.
    Push(R"({"GetArenaHistoryResult":{"Battles":[)" + Battle("t1", "Available") + "," + Battle("t2", "SelfRevenge") +
         "," + Battle("t3", "RequestedClanHelp") + "," + Battle("", "Available") + "]}}");
    // Four battles give 2. An available battle with a token counts, as t9 shows further down, so
    // t1 is one of them and just one of the other three is the second.
    EXPECT_EQ(service->Count(), 2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(service->Get(), ReminderData::CreateCounter(2));
    EXPECT_EQ(service->GetStyle().Get(ReminderStyleField::Counter), ReminderStyleValue::Blue);
    EXPECT_EQ(service->GetStyle().Get(ReminderStyleField::New), ReminderStyleValue::Red);

    Answer(R"({"GetArenaHistoryResult":{"Battles":[)" + Battle("t9", "Available") + "]}}");
    UnlockArena();
    EXPECT_EQ(ArenaRequestNames(), std::vector<std::string>{"GetArenaHistory"});
    // The count falls from 2 to 1, so a new history replaces the former count and is not added to
    // it.
    EXPECT_EQ(service->Count(), 1);
}

}  // namespace
