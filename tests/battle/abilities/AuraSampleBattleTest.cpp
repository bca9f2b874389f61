// The aura sample battle: two paladins stand equidistant from a footman, a priest blesses her
// side and a herald burns the enemies around him, then buffs his allies.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kit/SampleReplay.h"
#include "battle/systems/UnitAuraBlessingAreaSystem.h"
#include "battle/systems/UnitPaladinSystem.h"
#include "battle/systems/UnitSunriseBuffSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {
namespace {

using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

struct FlameTally {
    void OnDamaged(EventUnitDamaged& e) {
        const Damage& damage = *e.Damage;
        // A hit may carry no machine state, so the pointer is tested before its type name is read.
        // Hits from other states pass uncounted.
        if (damage.State != nullptr && damage.State->MachineStateTypeName() == "Battle.SunriseMachineState") {
            ++FlameHits;
            EXPECT_EQ(damage.Target->Group, CharacterGroup::Enemy);
        }
    }
    int FlameHits = 0;
};

// One run over the replay does two jobs. Rules that must hold throughout, such as no shield on an
// enemy and no sunrise buff on a hero, are checked inside the loop. Whether each aura appeared is
// only recorded there and asserted at the end, so a battle in which nothing happens still fails.
TEST(AuraSampleBattleTest, AurasShieldBlessAndBurnAsTheirRulesSay) {
    TestKit::SampleReplay replay("autotest_auras");
    replay.Initialize();
    FlameTally tally;
    // The listener is attached before the war starts so that hits from the first steps are counted
    // too.
    replay.Listen<EventUnitDamaged>(&tally, &FlameTally::OnDamaged);
    replay.StartWar();
    const auto paladins = replay.Kit.Locator.GetInstance<UnitPaladinSystem>();
    const auto units = replay.Kit.Locator.GetInstance<UnitSystem>();
    const std::string resist(UnitPaladinSystem::AppliedEffectId);
    const std::string blessing(UnitAuraBlessingAreaSystem::DamageModifierId);
    const std::string buff(UnitSunriseBuffSystem::ModifierId);

    // The footman between the paladins: the third unit of the scenario.
    Unit* footman = nullptr;
    // Step 0 is a valid answer, so -1 stands for "no shield seen yet".
    int firstShieldStep = -1;
    bool blessed = false;
    bool buffed = false;
    int stepsWithoutPaladin = 0;
    // The loop ends when the replay has no further step, or after 1500 steps at the latest.
    for (int step = 0; step < 1500 && replay.Step(); ++step) {
        if (footman == nullptr && units->characters.Count() > 2) {
            footman = units->characters[2];
        }
        int livingPaladins = 0;
        int highestPaladin = -1;
        for (int32_t i = 0; i < units->characters.Count(); ++i) {
            Unit& unit = *units->characters[i];
            // Both lists share one index. A paladin counts as living only while its flag here is
            // set, even if its entry is still listed.
            const bool exists = units->existingCharacters[static_cast<size_t>(i)];
            if (exists && UnitPaladinSystem::GetAbilityConfig(unit) != nullptr) {
                ++livingPaladins;
                highestPaladin = std::max(highestPaladin, unit.Id());
            }
            if (unit.Group == CharacterGroup::Enemy) {
                EXPECT_FALSE(paladins->ShieldedUnits().ContainsKey(&unit)) << "step " << step;
                EXPECT_FALSE(unit.DamageModifiers.ContainsKey(resist)) << "step " << step;
            }
            blessed = blessed || unit.AttackModifiers.ContainsKey(blessing);
            if (unit.AttackModifiers.ContainsKey(buff)) {
                buffed = true;
                EXPECT_FALSE(unit.IsHero());
            }
        }
        // This has to follow the unit loop, because highestPaladin is final only once all units
        // have been visited. Only the first shielding is compared.
        if (footman != nullptr && firstShieldStep < 0 && paladins->ShieldedUnits().ContainsKey(footman)) {
            firstShieldStep = step;
            // Equidistant paladins: the higher unit index shields.
            EXPECT_EQ(paladins->ShieldedUnits().Item(footman)->Id(), highestPaladin);
            EXPECT_TRUE(footman->DamageModifiers.ContainsKey(resist));
        }
        // If the last paladin is gone at step 100, the count is 1 there and 2 at step 101, where
        // the shield check begins. A living paladin resets it to 0.
        stepsWithoutPaladin = livingPaladins == 0 ? stepsWithoutPaladin + 1 : 0;
        if (stepsWithoutPaladin >= 2) {
            // No paladin left: every shield is gone one step later.
            for (int32_t i = 0; i < units->characters.Count(); ++i) {
                EXPECT_FALSE(units->characters[i]->DamageModifiers.ContainsKey(resist)) << "step " << step;
            }
            EXPECT_EQ(paladins->ShieldedUnits().Count(), 0);
        }
    }
    replay.Finish();
    EXPECT_GE(firstShieldStep, 0);
    EXPECT_TRUE(blessed);
    EXPECT_TRUE(buffed);
    EXPECT_GT(tally.FlameHits, 0);
}

}  // namespace
}  // namespace Battle
