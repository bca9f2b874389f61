// The marsh toad sample battle: the toad leaps with a landing hit, devours troops whole, and
// the two abilities take turns.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/ReplayKit.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        const std::string kind = damage.State ? std::string(damage.State->MachineStateTypeName()) : "none";
        if (kind == "Battle.ToadJumpMachineState") {
            ++LandingHits;
            Order += 'J';
        } else if (kind == "Battle.DevourMachineState") {
            ++Devoured;
            Order += 'D';
        }
    }
    void OnSetVisible(EventUnitSetVisible& e) {
        if (!e.IsVisible) {
            ++Hidden;
        }
    }
    int LandingHits = 0;
    int Devoured = 0;
    int Hidden = 0;
    std::string Order;
};

TEST(ToadSampleBattleTest, TheToadLeapsAndDevoursInTurn) {
    std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data" / "battles" / "autotest_marsh_toad.json");
    std::stringstream record;
    record << in.rdbuf();
    TestKit::ReplayKit kit;
    BattleRunner runner;
    runner.Initialize(kit.Locator, record.str(), "{}");
    Tally tally;
    const auto bus = kit.Locator.GetInstance<IBattleServiceBus>();
    bus->Subscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Subscribe<EventUnitSetVisible>(&tally, &Tally::OnSetVisible);
    runner.StartWar();
    for (int step = 0; step < 2000 && runner.Step(); ++step) {
    }
    bus->Unsubscribe<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    bus->Unsubscribe<EventUnitSetVisible>(&tally, &Tally::OnSetVisible);
    runner.Finish();
    EXPECT_GT(tally.LandingHits, 0);
    EXPECT_GT(tally.Devoured, 0);
    // Every devoured troop is hidden right after its kill.
    EXPECT_EQ(tally.Hidden, tally.Devoured);
    // A leap comes first, devours follow it, and once the troops near the toad are eaten it
    // leaps again.
    ASSERT_FALSE(tally.Order.empty());
    EXPECT_EQ(tally.Order.front(), 'J');
    EXPECT_NE(tally.Order.find("JD"), std::string::npos) << tally.Order;
    EXPECT_NE(tally.Order.find("DJ"), std::string::npos) << tally.Order;
}

}  // namespace
}  // namespace Battle
