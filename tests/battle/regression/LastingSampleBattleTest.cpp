// The lasting-damage sample battle: the reavers bleed their victims, the slingers' flames
// burn the ground, the caller's marked kills send skulls back until its charged shot fires,
// and the raiders' poison lands.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
namespace Darkness = ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        const std::string kind = damage.State ? std::string(damage.State->MachineStateTypeName()) : "none";
        ++ByKind[kind];
        // Ticks and burns carry their own small damage as the unmodified value.
        if (kind == "Battle.BleedMachineState" && damage.UnmodifiedDamage == FixMath::F64(3)) {
            ++Bleeds;
        }
        if (kind == "Battle.RangeFlameMachineState" && damage.DamageAmount == FixMath::F64(3)) {
            ++Burns;
        }
    }
    void OnShoot(Darkness::EventDarknessRangeAttackServiceShoot& e) { ++Shots[e.ParametersKey]; }
    void OnSkull(Darkness::EventDarknessRangeAttackServiceSkullFinishedMove& /*e*/) { ++Skulls; }

    std::map<std::string, int> ByKind;
    std::map<std::string, int> Shots;
    int Bleeds = 0;
    int Burns = 0;
    int Skulls = 0;
};

TEST(LastingSampleBattleTest, BleedFlameDarknessAndPoisonAllAct) {
    TestKit::SampleReplay replay("autotest_lasting");
    replay.Initialize();
    Tally tally;
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<Darkness::EventDarknessRangeAttackServiceShoot>(&tally, &Tally::OnShoot);
    replay.Listen<Darkness::EventDarknessRangeAttackServiceSkullFinishedMove>(&tally, &Tally::OnSkull);
    replay.StartWar();
    replay.Play(2400);
    replay.Finish();
    EXPECT_GT(tally.Bleeds, 0);
    EXPECT_GT(tally.Burns, 0);
    EXPECT_GT(tally.ByKind["Battle.MeleePoisonMachineState"], 0);
    EXPECT_GT(tally.Shots["range"], 0);
    EXPECT_GE(tally.Skulls, 2);
    EXPECT_GT(tally.Shots["chargedRange"], 0);
}

}  // namespace
}  // namespace Battle
