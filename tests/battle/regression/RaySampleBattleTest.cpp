// The ray sample battle: the ash mage's lightning, the acolytes' ray and the witches' poison
// ray all hurt, and the poison never lands on the hero its restriction wards.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct DamageTally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        const std::string kind = damage.State ? std::string(damage.State->MachineStateTypeName()) : "none";
        // A poison tick carries the poison's damage as its unmodified value, the shot its attack.
        const bool tick = kind == "Battle.RayPoisonMachineState" && damage.UnmodifiedDamage != FixMath::F64(12);
        ++ByKind[tick ? "poison" : kind];
        if (tick && damage.Target->IsHero()) {
            ++PoisonedHeroes;
        }
    }
    std::map<std::string, int> ByKind;
    int PoisonedHeroes = 0;
};

TEST(RaySampleBattleTest, AllThreeAttacksHurtAndTheWardedHeroIsNeverPoisoned) {
    TestKit::SampleReplay replay("autotest_rays");
    replay.Initialize();
    DamageTally tally;
    replay.Listen<EventUnitDamaged>(&tally, &DamageTally::OnDamaged);
    replay.StartWar();
    replay.Play(1200);
    replay.Finish();
    EXPECT_GT(tally.ByKind["Battle.LightningMachineState"], 0);
    EXPECT_GT(tally.ByKind["Battle.RayMachineState"], 0);
    EXPECT_GT(tally.ByKind["Battle.RayPoisonMachineState"], 0);
    EXPECT_GT(tally.ByKind["poison"], 0);
    EXPECT_EQ(tally.PoisonedHeroes, 0);
}

}  // namespace
}  // namespace Battle
