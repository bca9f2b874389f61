// The marsh toad sample battle: the toad leaps with a landing hit, devours troops whole, and
// the two abilities take turns.

#include <gtest/gtest.h>

#include <string>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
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
    TestKit::SampleReplay replay("autotest_marsh_toad");
    replay.Initialize();
    Tally tally;
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventUnitSetVisible>(&tally, &Tally::OnSetVisible);
    replay.StartWar();
    replay.Play(2000);
    replay.Finish();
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
