// The storm leaper sample battle: the hero leaps onto an enemy after its third hits and lands
// with an area hit, and an enemy lancer charges the hero and strikes once on arrival.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/combat/ChargeAttackMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        const std::string kind = damage.State ? std::string(damage.State->MachineStateTypeName()) : "none";
        if (kind == "Battle.PowerJumpMachineState") {
            ++LandingHits;
        }
        // The charge strikes through the unit's own attack: its hit is the one that counted
        // a charge attack just before.
        if (damage.Source == nullptr) {
            return;
        }
        for (const auto& [key, state] : damage.Source->SpecialAttackStateMachines) {
            auto* charge = dynamic_cast<ChargeAttackMachineState*>(state.get());
            if (charge != nullptr && charge->AttackCount > ChargeCounts[damage.Source]) {
                ChargeCounts[damage.Source] = charge->AttackCount;
                ++ChargeHits;
            }
        }
    }
    void OnKilled(EventUnitKilled& e) {
        ++(e.Unit->Group == CharacterGroup::Player ? PlayerLosses : EnemyLosses);
        LastKillStep = Step;
    }
    std::map<const Unit*, int32_t> ChargeCounts;
    int LandingHits = 0;
    int ChargeHits = 0;
    int PlayerLosses = 0;
    int EnemyLosses = 0;
    int Step = 0;
    int LastKillStep = 0;
};

TEST(StormLeaperSampleBattleTest, TheHeroLeapsAndTheLancerCharges) {
    TestKit::SampleReplay replay("autotest_storm_leaper");
    replay.Initialize();
    Tally tally;
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventUnitKilled>(&tally, &Tally::OnKilled);
    replay.StartWar();
    for (; tally.Step < 2000 && replay.Step(); ++tally.Step) {
    }
    replay.Finish();
    EXPECT_GT(tally.LandingHits, 0);
    EXPECT_GT(tally.ChargeHits, 0);
    // The fighting is over within the steps played: one side is gone.
    EXPECT_TRUE(tally.PlayerLosses == 1 || tally.EnemyLosses == 5)
        << tally.PlayerLosses << " " << tally.EnemyLosses << " last kill at " << tally.LastKillStep;
}

}  // namespace
}  // namespace Battle
