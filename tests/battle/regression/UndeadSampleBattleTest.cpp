// The undead sample battle: the warden taunts the raiders, the stalkers' area swings mark
// their victims and always reach the golem, a marked raider's death pays its owner back, and
// the fallen husks leave clouds that mark the enemy side.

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

using ::BusEvents::EventVFXCallView;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUndeadMarkVfxShoot;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;
using ::BusEvents::Units::StatusEffects::EventUnitAggression;

struct Tally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        if (damage.State == nullptr) {
            return;
        }
        const std::string kind(damage.State->MachineStateTypeName());
        ++ByKind[kind];
        if (kind == "Battle.UndeadAoeAttackMachineState" && damage.Target != nullptr && damage.Target->IsBoss() &&
            damage.IsDefaultAttack) {
            ++BossHits;
        }
    }
    void OnAggression(EventUnitAggression& e) { Taunts += e.IsActive ? 1 : 0; }
    void OnPayBack(EventUndeadMarkVfxShoot& /*e*/) { ++PayBacks; }
    void OnVfx(EventVFXCallView& e) {
        if (e.State != nullptr && e.State->MachineStateTypeName() == "Battle.UndeadAoeAfterDeathMachineState") {
            ++Clouds;
        }
    }

    std::map<std::string, int> ByKind;
    int BossHits = 0;
    int Taunts = 0;
    int PayBacks = 0;
    int Clouds = 0;
};

TEST(UndeadSampleBattleTest, TauntMarksPayBackCloudsAndTheBossHitAllAct) {
    TestKit::SampleReplay replay("autotest_undead");
    replay.Initialize();
    Tally tally;
    replay.Listen<EventUnitDamaged>(&tally, &Tally::OnDamaged);
    replay.Listen<EventUnitAggression>(&tally, &Tally::OnAggression);
    replay.Listen<EventUndeadMarkVfxShoot>(&tally, &Tally::OnPayBack);
    replay.Listen<EventVFXCallView>(&tally, &Tally::OnVfx);
    replay.StartWar();
    replay.Play(2400);
    replay.Finish();
    EXPECT_GT(tally.Taunts, 0);
    EXPECT_GT(tally.BossHits, 0);
    EXPECT_GT(tally.PayBacks, 0);
    EXPECT_GT(tally.Clouds, 0);
    // Poison ticks of marks made by the cloud.
    EXPECT_GT(tally.ByKind["Battle.UndeadAoeAfterDeathMachineState"], 0);
    EXPECT_GT(tally.ByKind["Battle.UndeadAoeAttackMachineState"], 0);
}

}  // namespace
}  // namespace Battle
