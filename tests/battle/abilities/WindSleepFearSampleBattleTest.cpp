// The wind, sleep and fear sample battle: each of the four casters gets its ability off.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "config/battle/EffectConfig.h"

namespace Battle {
namespace {

using ::BusEvents::Abilities::EventAbilitySleepStop;
using ::BusEvents::Abilities::Effects::EventEffectApplied;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

// Counts are gathered while the war plays and read only after Finish, so the handlers need no
// order among themselves.
struct Tally {
    void OnEffect(EventEffectApplied& e) {
        if (e.Effect != nullptr) {
            ++Effects[e.Effect->Key()];
        }
    }
    void OnDamaged(EventUnitDamaged& e) {
        // Damage without a machine state is left out, so Hits holds only blows that can be put
        // down to a state by its type name.
        if (e.Damage->State != nullptr) {
            ++Hits[std::string(e.Damage->State->MachineStateTypeName())];
        }
    }
    void OnWoken(EventAbilitySleepStop& /*e*/) { ++Woken; }
    std::map<std::string, int> Effects;
    std::map<std::string, int> Hits;
    int Woken = 0;
};

TEST(WindSleepFearSampleBattleTest, EveryCasterGetsItsAbilityOff) {
    TestKit::SampleReplay replay("autotest_winds_sleep_fear");
    replay.Initialize();
    Tally tally;
    // The listeners go in before StartWar, so events from the first step of the war are counted
    // too.
    replay.Listen<EventEffectApplied>(&tally, &Tally::OnEffect);
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventAbilitySleepStop>(&tally, &Tally::OnWoken);
    replay.StartWar();
    replay.Play(3000);
    replay.Finish();
    // Reading a missing key with operator[] creates it with 0, so an effect that never came fails
    // the check instead of throwing. The checks ask only for more than zero, so they do not depend
    // on exact counts.
    EXPECT_GT(tally.Effects["vortexed"], 0);
    EXPECT_GT(tally.Hits["Battle.VortexMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.WhirlwindAttackMachineState"], 0);
    EXPECT_GT(tally.Effects["asleep"], 0);
    EXPECT_GT(tally.Woken, 0);
    EXPECT_GT(tally.Effects["feared"], 0);
}

}  // namespace
}  // namespace Battle
