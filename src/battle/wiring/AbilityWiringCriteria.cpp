/*
 * Builds the table that gives each listed ability config class a factory for its attack criteria,
 * the object that stands for when the ability may be used. A caller hands a factory the ability
 * row; the factory either ignores it and returns a criteria that takes no arguments, or casts it
 * to its concrete class and builds the criteria from the row's numbers. The cast is unchecked, so
 * a factory may be called only with a row of the class it is filed under. One factory also needs
 * the service locator, which therefore has to outlive the table.
 */
#include "battle/wiring/AbilityWiringTables.h"

#include <memory>

#include "battle/combat/AttackCriteria.h"
#include "battle/combat/AttackCriteriaFactory.h"
#include "battle/wiring/AbilityWiringRows.h"
#include "config/battle/AbilityAddKillerModifierConfig.h"
#include "config/battle/AbilityAddUnitAbilityConfig.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/AbilityAddUnitModifierOnAttackConfig.h"
#include "config/battle/AbilityAddUnitModifierOnStatConfig.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityAoeAttackReductionConfig.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/AbilityAoeHealConfig.h"
#include "config/battle/AbilityAoePullConfig.h"
#include "config/battle/AbilityAuraBlessingConfig.h"
#include "config/battle/AbilityAuraDefenceConfig.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityChargeConfig.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityDarknessSummonConfig.h"
#include "config/battle/AbilityDevourConfig.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilityFireGolemConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityHpAddModifierConfig.h"
#include "config/battle/AbilityInitialEffectConfig.h"
#include "config/battle/AbilityLevelupConfig.h"
#include "config/battle/AbilityLightningConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMeleePoisonConfig.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilityMindControlConfig.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/AbilityMultiplyDamageConfig.h"
#include "config/battle/AbilityPiercingAoeConfig.h"
#include "config/battle/AbilityPiercingFireConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/AbilityPiercingRangeConfig.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/AbilityPiercingSummonProjectileConfig.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/AbilityPowerJumpConfig.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "config/battle/AbilityRageConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityRangeFlameConfig.h"
#include "config/battle/AbilityRangeStunConfig.h"
#include "config/battle/AbilityRayConfig.h"
#include "config/battle/AbilityRayPoisonConfig.h"
#include "config/battle/AbilityRebirthConfig.h"
#include "config/battle/AbilityRebirthLimitedConfig.h"
#include "config/battle/AbilityResurrectionConfig.h"
#include "config/battle/AbilityRootsConfig.h"
#include "config/battle/AbilityShieldDashConfig.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/AbilitySpiritConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"
#include "config/battle/AbilityStormCloudConfig.h"
#include "config/battle/AbilitySummonAfterDeathConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilitySummonMultipleConfig.h"
#include "config/battle/AbilitySummonProjectileConfig.h"
#include "config/battle/AbilitySunriseConfig.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"
#include "config/battle/AbilityVortexConfig.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "config/battle/AbilityWhirlwindConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/InterpolatedAbilities.h"

namespace Battle {

using namespace ::Model::Configs;
using AbilityWiringRows::Key;
using AbilityWiringRows::Criteria;
using AbilityWiringRows::Shared;
using FixMath::F64;

// Fills the table and hands it out through a shared pointer. No ability row is read and no
// criteria is made here: that happens each time a factory is called, so one entry serves all rows
// of its class, whatever numbers they carry.
std::shared_ptr<AttackCriteriaFactory::Table> AbilityWiringTables::AttackCriteria(IServiceLocator& locator) {
    auto table = std::make_shared<AttackCriteriaFactory::Table>();
    // Kept as a pointer so that a lambda can copy it and still reach the locator after this method
    // has returned. Of the rows below only the mind control one captures it.
    IServiceLocator* l = &locator;
    (void)l;
    // A key names its class twice, as a template argument and as text with dots in place of the
    // double colons, so a rename has to touch both. This is the one row that uses
    // AggressionCriteria; the plain attacks after it use DefaultAttackCriteria.
    table->Rows.Add(Key<AbilityAoeAggressionConfig>("Model.Configs.AbilityAoeAggressionConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<AggressionCriteria>();
    });
    // From here to the range stun row the abilities share DefaultAttackCriteria. Shared takes no
    // arguments, so nothing of the ability row reaches the criteria through these factories; an
    // ability that needs a number from its config must have a factory that reads it, as the area
    // damage row does.
    table->Rows.Add(Key<AbilityBleedConfig>("Model.Configs.AbilityBleedConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityDarknessRangeConfig>("Model.Configs.AbilityDarknessRangeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityLightningConfig>("Model.Configs.AbilityLightningConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    // An interpolated config is a class of its own and gets its own row beside the plain one.
    // Lightning, melee poison, ray, melee and range each use the same criteria for both forms, so
    // a change to one form usually concerns its partner too.
    table->Rows.Add(Key<InterpolatedAbilityLightningConfig>("Model.Configs.InterpolatedAbilityLightningConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityMeleePoisonConfig>("Model.Configs.AbilityMeleePoisonConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    // This class has no Ability in its name, unlike the other interpolated ones, and the text
    // follows the class exactly.
    table->Rows.Add(Key<InterpolatedMeleePoisonConfig>("Model.Configs.InterpolatedMeleePoisonConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityRayConfig>("Model.Configs.AbilityRayConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<InterpolatedAbilityRayConfig>("Model.Configs.InterpolatedAbilityRayConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityRayPoisonConfig>("Model.Configs.AbilityRayPoisonConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityMeleeConfig>("Model.Configs.AbilityMeleeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<InterpolatedAbilityMeleeConfig>("Model.Configs.InterpolatedAbilityMeleeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityRangeConfig>("Model.Configs.AbilityRangeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<InterpolatedAbilityRangeConfig>("Model.Configs.InterpolatedAbilityRangeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityRangeFlameConfig>("Model.Configs.AbilityRangeFlameConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    // Only the attack form is a default attack. The after-death form,
    // AbilityUndeadAoeAfterDeathConfig, is filed with the passive abilities near the end.
    table->Rows.Add(Key<AbilityUndeadAoeAttackConfig>("Model.Configs.AbilityUndeadAoeAttackConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    // The two auras differ: defence goes by the default attack criteria, while the blessing aura
    // below goes by cooldown.
    table->Rows.Add(Key<AbilityAuraDefenceConfig>("Model.Configs.AbilityAuraDefenceConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    // The plain piercing range config counts as a default attack, but its interpolated form has a
    // row among the cooldown abilities. Changing one of the two does not change the other.
    table->Rows.Add(Key<AbilityPiercingRangeConfig>("Model.Configs.AbilityPiercingRangeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityRangeStunConfig>("Model.Configs.AbilityRangeStunConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    // Gets a criteria class that no other row uses, which keeps this config apart from both the
    // default attacks above and the cooldown abilities below.
    table->Rows.Add(Key<AbilityFakeConfig>("Model.Configs.AbilityFakeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<FakeAbilityCriteria>();
    });
    // From here to the whirlwind row the abilities share CooldownAttackCriteria. The factories
    // pass it no cooldown length, not even for configs that may have one, so the length cannot
    // come from this table. Moving an ability into this group means replacing its criteria class,
    // with no number to carry over.
    table->Rows.Add(Key<AbilityAoeAttackReductionConfig>("Model.Configs.AbilityAoeAttackReductionConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAoePullConfig>("Model.Configs.AbilityAoePullConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAuraBlessingConfig>("Model.Configs.AbilityAuraBlessingConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    // The darkness abilities are split as well: the ranged one is a default attack, and this
    // summon waits for a cooldown.
    table->Rows.Add(Key<AbilityDarknessSummonConfig>("Model.Configs.AbilityDarknessSummonConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAoeExtraGoldConfig>("Model.Configs.AbilityAoeExtraGoldConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityMultiAoeDamageConfig>("Model.Configs.AbilityMultiAoeDamageConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPiercingAoeConfig>("Model.Configs.AbilityPiercingAoeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    // The interpolated form that does not follow its plain partner: AbilityPiercingRangeConfig
    // yields DefaultAttackCriteria, this one CooldownAttackCriteria. Which criteria a unit gets
    // therefore depends on which of the two classes its ability row has.
    table->Rows.Add(Key<InterpolatedAbilityPiercingRangeConfig>("Model.Configs.InterpolatedAbilityPiercingRangeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPiercingFireConfig>("Model.Configs.AbilityPiercingFireConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPiercingMoveConfig>("Model.Configs.AbilityPiercingMoveConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPiercingShipConfig>("Model.Configs.AbilityPiercingShipConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPoisonDebuffPuddlesConfig>("Model.Configs.AbilityPoisonDebuffPuddlesConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPoisonPuddlesConfig>("Model.Configs.AbilityPoisonPuddlesConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPullClawsConfig>("Model.Configs.AbilityPullClawsConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityRootsConfig>("Model.Configs.AbilityRootsConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityShieldDashConfig>("Model.Configs.AbilityShieldDashConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilitySleepConfig>("Model.Configs.AbilitySleepConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilitySnowballConfig>("Model.Configs.AbilitySnowballConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    // Not to be confused with AbilitySpiritConfig, which has a row further down and gets a
    // CooldownSpiritCriteria of its own.
    table->Rows.Add(Key<AbilitySpiritDruidConfig>("Model.Configs.AbilitySpiritDruidConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityStormCloudConfig>("Model.Configs.AbilityStormCloudConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    // Goes by cooldown in every case, whereas the factory for AbilitySummonConfig looks at the
    // row's cooldown first and may choose SummonCriteria instead.
    table->Rows.Add(Key<AbilitySummonMultipleConfig>("Model.Configs.AbilitySummonMultipleConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilitySunriseConfig>("Model.Configs.AbilitySunriseConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityTentacleConfig>("Model.Configs.AbilityTentacleConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityTornadoConfig>("Model.Configs.AbilityTornadoConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityWaterPuddlesConfig>("Model.Configs.AbilityWaterPuddlesConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    // The first factory that reads its row. It leaves the choice of criteria to
    // CreateTriggerCooldownCriteria, which is given the trigger number, the cooldown and the
    // ability's key.
    table->Rows.Add(Key<AbilityAoeDamageConfig>("Model.Configs.AbilityAoeDamageConfig"), [](const IAbility& ability) -> Criteria {
        // static_cast checks nothing at run time, so a row of another class here would be
        // undefined behaviour. What makes the cast hold is that the class in the table key and the
        // class in the cast are the same; keep them equal when copying a factory. The same goes
        // for the casts below.
        const auto& row = static_cast<const AbilityAoeDamageConfig&>(ability);
        // row.Key() is the config's own key, a member of the row, and has nothing to do with the
        // Key helper that files the factories in the table.
        return AttackCriteriaFactory::CreateTriggerCooldownCriteria(row.TriggerNumber(), row.CooldownF64(), row.Key());
    });
    table->Rows.Add(Key<AbilityAoeHealConfig>("Model.Configs.AbilityAoeHealConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityAoeHealConfig&>(ability);
        // Heals use the same helper as area damage but hand it a fixed zero in place of a
        // cooldown. With a trigger number of 4, the helper gets 4, zero and the row's key, and no
        // cooldown in the config can have an effect through this call.
        return AttackCriteriaFactory::CreateTriggerCooldownCriteria(row.TriggerNumber(), F64::Zero, row.Key());
    });
    // The suicide form shares neither the helper nor the numbers of plain area damage: its
    // criteria takes nothing from the row.
    table->Rows.Add(Key<AbilityAoeDamageSuicideConfig>("Model.Configs.AbilityAoeDamageSuicideConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<AoeSuicideAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityChargeConfig>("Model.Configs.AbilityChargeConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityChargeConfig&>(ability);
        // ApproachCriteria is built around one distance, here the least charge range. Since that
        // distance belongs to the row, the object is made anew on each call and cannot be one
        // common instance for all charge abilities.
        return std::make_shared<const ApproachCriteria>(row.MinChargeRangeF64());
    });
    table->Rows.Add(Key<AbilityFearConfig>("Model.Configs.AbilityFearConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityFearConfig&>(ability);
        // The same criteria class as for the charge, fed from a different field: fear passes its
        // least attack distance. A change to ApproachCriteria therefore affects both abilities.
        return std::make_shared<const ApproachCriteria>(row.MinAttackDistanceF64());
    });
    // Devour and the toad jump are the two abilities filed under TrueAttackCriteria. Neither
    // factory reads its row, so a distance, cooldown or trigger number in those configs plays no
    // part in this choice.
    table->Rows.Add(Key<AbilityDevourConfig>("Model.Configs.AbilityDevourConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<TrueAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityToadJumpConfig>("Model.Configs.AbilityToadJumpConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<TrueAttackCriteria>();
    });
    // Has a criteria class to itself, so changing FireGolemAttackCriteria touches no other ability
    // in this table.
    table->Rows.Add(Key<AbilityFireGolemConfig>("Model.Configs.AbilityFireGolemConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<FireGolemAttackCriteria>();
    });
    // Hex, piercing summon projectile, rage, summon projectile and vortex all build a
    // TriggerNumberAttackCriteria from their own trigger number. The bodies look alike but cannot
    // share one lambda as they stand, because each casts to a different config class to reach
    // TriggerNumber.
    table->Rows.Add(Key<AbilityHexConfig>("Model.Configs.AbilityHexConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityHexConfig&>(ability);
        // The number is read when the factory is called. A hex row with trigger number 3 yields a
        // criteria made with 3, and another with 5 yields a separate one made with 5.
        return std::make_shared<const TriggerNumberAttackCriteria>(row.TriggerNumber());
    });
    // Although it is a piercing ability, it goes by its trigger number and not by cooldown like
    // the piercing rows above.
    table->Rows.Add(Key<AbilityPiercingSummonProjectileConfig>("Model.Configs.AbilityPiercingSummonProjectileConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityPiercingSummonProjectileConfig&>(ability);
        return std::make_shared<const TriggerNumberAttackCriteria>(row.TriggerNumber());
    });
    table->Rows.Add(Key<AbilityRageConfig>("Model.Configs.AbilityRageConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityRageConfig&>(ability);
        return std::make_shared<const TriggerNumberAttackCriteria>(row.TriggerNumber());
    });
    table->Rows.Add(Key<AbilitySummonProjectileConfig>("Model.Configs.AbilitySummonProjectileConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilitySummonProjectileConfig&>(ability);
        return std::make_shared<const TriggerNumberAttackCriteria>(row.TriggerNumber());
    });
    table->Rows.Add(Key<AbilityVortexConfig>("Model.Configs.AbilityVortexConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityVortexConfig&>(ability);
        return std::make_shared<const TriggerNumberAttackCriteria>(row.TriggerNumber());
    });
    // Level-up is decided without the row: the factory passes on neither a trigger number nor a
    // cooldown.
    table->Rows.Add(Key<AbilityLevelupConfig>("Model.Configs.AbilityLevelupConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<LevelUpCriteria>();
    });
    table->Rows.Add(Key<AbilityMetamorphConfig>("Model.Configs.AbilityMetamorphConfig"), [](const IAbility& /*ability*/) -> Criteria {
        // Takes no arguments, yet is made with make_shared, so each call returns a new object.
        // Before turning this into Shared, make sure that MetamorphCriteria keeps nothing that
        // belongs to a single ability. The spirit and teleport projectile rows are built the same
        // way.
        return std::make_shared<const MetamorphCriteria>();
    });
    table->Rows.Add(Key<AbilityMindControlConfig>("Model.Configs.AbilityMindControlConfig"), [l](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityMindControlConfig&>(ability);
        // The locator is handed over by dereferencing the captured pointer at the time of the
        // call, so it must still be alive whenever a mind control criteria is made, not just while
        // this table is being filled.
        return std::make_shared<const MindControlCriteria>(row.TriggerNumber(), *l);
    });
    // The config is filed under a criteria of its own, not under the default attack criteria that
    // the range stun ability has.
    table->Rows.Add(Key<AbilityMultiShotDebuffConfig>("Model.Configs.AbilityMultiShotDebuffConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<MultiShotDebuffAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPowerJumpConfig>("Model.Configs.AbilityPowerJumpConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityPowerJumpConfig&>(ability);
        // Takes a trigger number like the hex group but has its own class, so changes to
        // TriggerNumberAttackCriteria do not reach the power jump through this row.
        return std::make_shared<const PowerJumpAttackCriteria>(row.TriggerNumber());
    });
    table->Rows.Add(Key<AbilityRebirthConfig>("Model.Configs.AbilityRebirthConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<RebirthCriteria>();
    });
    // The limited rebirth gets the same criteria as the unlimited one, and nothing from its row is
    // passed along. Whatever limit the config holds is not applied by this factory.
    table->Rows.Add(Key<AbilityRebirthLimitedConfig>("Model.Configs.AbilityRebirthLimitedConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<RebirthCriteria>();
    });
    table->Rows.Add(Key<AbilityResurrectionConfig>("Model.Configs.AbilityResurrectionConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<ResurrectionCriteria>();
    });
    // Summoning after death is filed under the resurrection criteria, not under SummonCriteria or
    // the cooldown group, so a change to ResurrectionCriteria affects both abilities.
    table->Rows.Add(Key<AbilitySummonAfterDeathConfig>("Model.Configs.AbilitySummonAfterDeathConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<ResurrectionCriteria>();
    });
    // Makes a new CooldownSpiritCriteria on every call, while the druid's spirit ability shares
    // the common cooldown criteria.
    table->Rows.Add(Key<AbilitySpiritConfig>("Model.Configs.AbilitySpiritConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return std::make_shared<const CooldownSpiritCriteria>();
    });
    table->Rows.Add(Key<AbilitySummonConfig>("Model.Configs.AbilitySummonConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilitySummonConfig&>(ability);
        // The one factory whose criteria class is chosen here from the row's data. A cooldown of 2
        // is above zero and gives CooldownAttackCriteria; a cooldown of 0, or a negative one,
        // gives SummonCriteria. Both branches are converted to Criteria explicitly so that the
        // conditional has a single result type.
        return row.CooldownF64() > F64::Zero ? Criteria(Shared<CooldownAttackCriteria>()) : Criteria(Shared<SummonCriteria>());
    });
    table->Rows.Add(Key<AbilityTeleportConfig>("Model.Configs.AbilityTeleportConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<TeleportCriteria>();
    });
    // The projectile form is a separate class with a separate criteria, made anew per call, so it
    // does not follow changes to TeleportCriteria in the row above.
    table->Rows.Add(Key<AbilityTeleportProjectileConfig>("Model.Configs.AbilityTeleportProjectileConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return std::make_shared<const TeleportProjectileCriteria>();
    });
    // From here to the end of the table the abilities are passive and share
    // PassiveAbilityAttackCriteria. They still need rows, because the table is keyed by config
    // class and has no general entry for passive ones.
    table->Rows.Add(Key<AbilityAddKillerModifierConfig>("Model.Configs.AbilityAddKillerModifierConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAddUnitModifierOnAttackConfig>("Model.Configs.AbilityAddUnitModifierOnAttackConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityHpAddModifierConfig>("Model.Configs.AbilityHpAddModifierConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityInitialEffectConfig>("Model.Configs.AbilityInitialEffectConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityMultiplyDamageConfig>("Model.Configs.AbilityMultiplyDamageConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    // This row and the next are about what a unit is given, an ability or a modifier. The modifier
    // configs for attack, stat, health and killer are classes of their own, so each has its own
    // row with the same criteria.
    table->Rows.Add(Key<AbilityAddUnitAbilityConfig>("Model.Configs.AbilityAddUnitAbilityConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAddUnitModifierConfig>("Model.Configs.AbilityAddUnitModifierConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    // Passive, unlike AbilitySummonAfterDeathConfig, which also concerns death but goes by
    // ResurrectionCriteria.
    table->Rows.Add(Key<AbilityUndeadAoeAfterDeathConfig>("Model.Configs.AbilityUndeadAoeAfterDeathConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAddUnitModifierOnStatConfig>("Model.Configs.AbilityAddUnitModifierOnStatConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    // The factories hold no reference to the local variables of this method, only a copy of the
    // locator pointer where they need it, so they stay usable after the return.
    return table;
}


}  // namespace Battle
