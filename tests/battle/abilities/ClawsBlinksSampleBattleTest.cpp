// The claws and blinks sample battle: the claws catch enemy troops and their blow lands, and
// the blink series poisons the enemies it passes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/kit/SampleReplay.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnit.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
using ::BusEvents::Units::StatusEffects::EventUnitStun;

// Counts hits by the type name of the state that dealt them, and the troops caught by the claws.
struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        // Damage without a state has no name to be counted under and is left out.
        if (damage.State != nullptr) {
            ++Hits[std::string(damage.State->MachineStateTypeName())];
        }
    }
    void OnStun(EventUnitStun& e) {
        // An event with IsActive false does not count as a catch, and neither does a stun from
        // another source or one that lands on a hero.
        if (e.IsActive && e.Source != nullptr && e.Source->Config && e.Source->Config->Key() == "iron_clutch" &&
            e.Target != nullptr && !e.Target->IsHero()) {
            ++Caught;
        }
    }
    std::map<std::string, int> Hits;
    int Caught = 0;
};

TEST(ClawsBlinksSampleBattleTest, TheClawsCatchAndHitAndTheBlinksPoison) {
    TestKit::SampleReplay replay("autotest_claws_blinks");
    replay.Initialize();
    Tally tally;
    // Both listeners are in place before the war starts, so the first events are counted too.
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventUnitStun>(&tally, &Tally::OnStun);
    replay.StartWar();
    replay.Play(2000);
    replay.Finish();
    EXPECT_GT(tally.Caught, 0);
    // Indexing a name that was not counted inserts 0, so a missing ability fails the comparison
    // instead of throwing.
    EXPECT_GT(tally.Hits["Battle.PullClawsMachineState"], 0);
    EXPECT_GT(tally.Hits["Battle.PiercingMoveMachineState"], 0);
}

}  // namespace
}  // namespace Battle
