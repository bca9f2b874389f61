/*
 * Checks which lobby placements the battle pass service shows as the pass gains levels and is then
 * upgraded. AsCommand changes the pass and flushes the meta events, the service works out its set
 * of rows again, and Changes counts the announcements that follow. The two rows need levels 3 and
 * 7, so a pass at level 5 falls between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ArenaFixture.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/BattlePassClients.h"
#include "config/IConfigManager.h"
#include "config/economy/PlacementLobbyBattlepassConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;

struct Changes {
    int count = 0;
    void On(EventBattlePassPlacementsChanged&) { ++count; }
};

class BattlePassPlacementServiceTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        // The table is set before the base SetUp, so whatever the fixture builds there already
        // finds these two rows.
        config_.SetTable("placementLobbyBattlepass",
                         R"({"early": {"key": "early", "MinBattlepassLevel": 3},
                             "late": {"key": "late", "MinBattlepassLevel": 7}})");
        ArenaFixture::SetUp();
        placements_ = std::make_shared<BattlePassPlacementService>();
        placements_->Initialize(Locator());
        // Subscribed after Initialize, so an announcement made while the service starts is not
        // counted.
        ServiceBus::Instance().Subscribe<EventBattlePassPlacementsChanged>(&changes_, &Changes::On);
    }
    void TearDown() override {
        // The bus was given the address of a fixture member, so the same pair has to be removed
        // before that member dies.
        ServiceBus::Instance().Unsubscribe<EventBattlePassPlacementsChanged>(&changes_, &Changes::On);
        placements_.reset();
        ArenaFixture::TearDown();
    }
    // The pass reads the command clock, so its changes run as a command does: on the command's
    // time, with the meta events published once the step is done.
    void AsCommand(const std::function<void()>& step) {
        clock_->SetCurrentTimestamp(ServerNow);
        clock_->SetExecuting(true);
        step();
        clock_->SetExecuting(false);
        Get<BufferedBusPublisher>().Flush();
    }
    Meta::Managers::BattlePassManager& Pass() { return Get<Meta::Managers::BattlePassManager>(); }
    // Returns the config table's own entry; the test compares sets of these pointers, not row
    // contents.
    const Model::Configs::PlacementLobbyBattlepassConfig* Row(const std::string& key) {
        return Locator().GetInstance<Model::Configs::IConfigManager>()->PlacementLobbyBattlepassTable()->Item(key);
    }

    std::shared_ptr<BattlePassPlacementService> placements_;
    Changes changes_;
};

TEST_F(BattlePassPlacementServiceTest, RowsUpToTheLevelShowUntilThePassIsUpgraded) {
    EXPECT_TRUE(placements_->ActivePlacements().empty());  // no pass yet: level 0

    AsCommand([&] {
        Pass().ActivateFirstTime();
        Pass().AddExperience(Pass().GetExperienceForLevel(5));
    });
    // The placement checks rest on this level: 3 is reached and 7 is not. Activation and
    // experience ran in one command and lead to one announcement.
    ASSERT_EQ(Pass().GetCurrentLevel(), 5);
    ASSERT_FALSE(Pass().IsUpgraded());
    EXPECT_EQ(placements_->ActivePlacements(), BattlePassPlacementService::PlacementSet{Row("early")});
    EXPECT_EQ(changes_.count, 1);

    // Reading the same set again announces nothing.
    changes_.count = 0;
    placements_->UpdateActivePlacements();
    EXPECT_EQ(changes_.count, 0);

    // The upgrade empties the set although the level still meets the early row, and this counts as
    // one change.
    AsCommand([&] { Pass().Upgrade(0); });
    EXPECT_TRUE(placements_->ActivePlacements().empty());
    EXPECT_EQ(changes_.count, 1);
}

}  // namespace
