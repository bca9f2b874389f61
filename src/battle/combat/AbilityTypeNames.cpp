/*
 * Gives the full dotted name of an ability row's run-time class, as text for messages. A single
 * table maps the type identity of each listed class to a string literal, and AbilityTypeName looks
 * the row's class up in it, with the interface's name as the answer for a class that is not
 * listed. The table is filled at the first look-up, does not change afterwards and is shared by
 * all callers. AbilityCooldownProviderStorage puts the result into the exception it throws for a
 * row that has no cooldown provider.
 */
#include "battle/combat/AbilityTypeNames.h"

#include <typeindex>
#include <unordered_map>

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
#include "config/battle/AbilityKrakenCannonConfig.h"
#include "config/battle/AbilityLevelupConfig.h"
#include "config/battle/AbilityLightningConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityMeleePoisonConfig.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilityMindControlConfig.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/AbilityMultiplyDamageConfig.h"
#include "config/battle/AbilityPetConfig.h"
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
#include "config/battle/AbilityRunAwayConfig.h"
#include "config/battle/AbilityShadowBlinkConfig.h"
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
#include "config/battle/AbilityTargetMinionsConfig.h"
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
#include "config/battle/InterpolatedAbilities.h"

namespace Battle {

namespace {

using Names = std::unordered_map<std::type_index, std::string_view>;

// Keeps the table in a function-local static, so it is built by the first call and not at program
// start, and a caller running during another file's static initialisation still finds it complete.
// If two threads make the first call together, the language has one build it while the other
// waits. The using directive sits inside the function so that the entries can name the row classes
// briefly without opening the config namespace to the rest of the file. The unnamed namespace
// leaves AbilityTypeName as the way to reach the table from outside.
const Names& AllNames() {
    using namespace ::Model::Configs;
    // To add a row class, include its header above and add an entry here; typeid needs the
    // complete class, so a forward declaration will not do. Nothing ties the text to the class at
    // compile time, so a renamed class needs its literal changed by hand. A class listed twice
    // would keep just one of its entries, without an error. The interpolated rows at the end are
    // classes of their own and need their own entries. The values are views that copy nothing, so
    // they must refer to literals, not to strings built on the spot.
    static const Names names{
        {typeid(AbilityAddKillerModifierConfig), "Model.Configs.AbilityAddKillerModifierConfig"},
        {typeid(AbilityAddUnitAbilityConfig), "Model.Configs.AbilityAddUnitAbilityConfig"},
        {typeid(AbilityAddUnitModifierConfig), "Model.Configs.AbilityAddUnitModifierConfig"},
        {typeid(AbilityAddUnitModifierOnAttackConfig), "Model.Configs.AbilityAddUnitModifierOnAttackConfig"},
        {typeid(AbilityAddUnitModifierOnStatConfig), "Model.Configs.AbilityAddUnitModifierOnStatConfig"},
        {typeid(AbilityAoeAggressionConfig), "Model.Configs.AbilityAoeAggressionConfig"},
        {typeid(AbilityAoeAttackReductionConfig), "Model.Configs.AbilityAoeAttackReductionConfig"},
        {typeid(AbilityAoeDamageConfig), "Model.Configs.AbilityAoeDamageConfig"},
        {typeid(AbilityAoeDamageSuicideConfig), "Model.Configs.AbilityAoeDamageSuicideConfig"},
        {typeid(AbilityAoeExtraGoldConfig), "Model.Configs.AbilityAoeExtraGoldConfig"},
        {typeid(AbilityAoeHealConfig), "Model.Configs.AbilityAoeHealConfig"},
        {typeid(AbilityAoePullConfig), "Model.Configs.AbilityAoePullConfig"},
        {typeid(AbilityAuraBlessingConfig), "Model.Configs.AbilityAuraBlessingConfig"},
        {typeid(AbilityAuraDefenceConfig), "Model.Configs.AbilityAuraDefenceConfig"},
        {typeid(AbilityBleedConfig), "Model.Configs.AbilityBleedConfig"},
        {typeid(AbilityChargeConfig), "Model.Configs.AbilityChargeConfig"},
        {typeid(AbilityDarknessRangeConfig), "Model.Configs.AbilityDarknessRangeConfig"},
        {typeid(AbilityDarknessSummonConfig), "Model.Configs.AbilityDarknessSummonConfig"},
        {typeid(AbilityDevourConfig), "Model.Configs.AbilityDevourConfig"},
        {typeid(AbilityFakeConfig), "Model.Configs.AbilityFakeConfig"},
        {typeid(AbilityFearConfig), "Model.Configs.AbilityFearConfig"},
        {typeid(AbilityFireGolemConfig), "Model.Configs.AbilityFireGolemConfig"},
        {typeid(AbilityHexConfig), "Model.Configs.AbilityHexConfig"},
        {typeid(AbilityHpAddModifierConfig), "Model.Configs.AbilityHpAddModifierConfig"},
        {typeid(AbilityInitialEffectConfig), "Model.Configs.AbilityInitialEffectConfig"},
        {typeid(AbilityKrakenCannonConfig), "Model.Configs.AbilityKrakenCannonConfig"},
        {typeid(AbilityLevelupConfig), "Model.Configs.AbilityLevelupConfig"},
        {typeid(AbilityLightningConfig), "Model.Configs.AbilityLightningConfig"},
        {typeid(AbilityMeleeConfig), "Model.Configs.AbilityMeleeConfig"},
        {typeid(AbilityMeleePoisonConfig), "Model.Configs.AbilityMeleePoisonConfig"},
        {typeid(AbilityMetamorphConfig), "Model.Configs.AbilityMetamorphConfig"},
        {typeid(AbilityMindControlConfig), "Model.Configs.AbilityMindControlConfig"},
        {typeid(AbilityMultiAoeDamageConfig), "Model.Configs.AbilityMultiAoeDamageConfig"},
        {typeid(AbilityMultiShotDebuffConfig), "Model.Configs.AbilityMultiShotDebuffConfig"},
        {typeid(AbilityMultiplyDamageConfig), "Model.Configs.AbilityMultiplyDamageConfig"},
        {typeid(AbilityPetConfig), "Model.Configs.AbilityPetConfig"},
        {typeid(AbilityPiercingAoeConfig), "Model.Configs.AbilityPiercingAoeConfig"},
        {typeid(AbilityPiercingFireConfig), "Model.Configs.AbilityPiercingFireConfig"},
        {typeid(AbilityPiercingMoveConfig), "Model.Configs.AbilityPiercingMoveConfig"},
        {typeid(AbilityPiercingRangeConfig), "Model.Configs.AbilityPiercingRangeConfig"},
        {typeid(AbilityPiercingShipConfig), "Model.Configs.AbilityPiercingShipConfig"},
        {typeid(AbilityPiercingSummonProjectileConfig), "Model.Configs.AbilityPiercingSummonProjectileConfig"},
        {typeid(AbilityPoisonDebuffPuddlesConfig), "Model.Configs.AbilityPoisonDebuffPuddlesConfig"},
        {typeid(AbilityPoisonPuddlesConfig), "Model.Configs.AbilityPoisonPuddlesConfig"},
        {typeid(AbilityPowerJumpConfig), "Model.Configs.AbilityPowerJumpConfig"},
        {typeid(AbilityPullClawsConfig), "Model.Configs.AbilityPullClawsConfig"},
        {typeid(AbilityRageConfig), "Model.Configs.AbilityRageConfig"},
        {typeid(AbilityRangeConfig), "Model.Configs.AbilityRangeConfig"},
        {typeid(AbilityRangeFlameConfig), "Model.Configs.AbilityRangeFlameConfig"},
        {typeid(AbilityRangeStunConfig), "Model.Configs.AbilityRangeStunConfig"},
        {typeid(AbilityRayConfig), "Model.Configs.AbilityRayConfig"},
        {typeid(AbilityRayPoisonConfig), "Model.Configs.AbilityRayPoisonConfig"},
        {typeid(AbilityRebirthConfig), "Model.Configs.AbilityRebirthConfig"},
        {typeid(AbilityRebirthLimitedConfig), "Model.Configs.AbilityRebirthLimitedConfig"},
        {typeid(AbilityResurrectionConfig), "Model.Configs.AbilityResurrectionConfig"},
        {typeid(AbilityRootsConfig), "Model.Configs.AbilityRootsConfig"},
        {typeid(AbilityRunAwayConfig), "Model.Configs.AbilityRunAwayConfig"},
        {typeid(AbilityShadowBlinkConfig), "Model.Configs.AbilityShadowBlinkConfig"},
        {typeid(AbilityShieldDashConfig), "Model.Configs.AbilityShieldDashConfig"},
        {typeid(AbilitySleepConfig), "Model.Configs.AbilitySleepConfig"},
        {typeid(AbilitySnowballConfig), "Model.Configs.AbilitySnowballConfig"},
        {typeid(AbilitySpiritConfig), "Model.Configs.AbilitySpiritConfig"},
        {typeid(AbilitySpiritDruidConfig), "Model.Configs.AbilitySpiritDruidConfig"},
        {typeid(AbilityStormCloudConfig), "Model.Configs.AbilityStormCloudConfig"},
        {typeid(AbilitySummonAfterDeathConfig), "Model.Configs.AbilitySummonAfterDeathConfig"},
        {typeid(AbilitySummonConfig), "Model.Configs.AbilitySummonConfig"},
        {typeid(AbilitySummonMultipleConfig), "Model.Configs.AbilitySummonMultipleConfig"},
        {typeid(AbilitySummonProjectileConfig), "Model.Configs.AbilitySummonProjectileConfig"},
        {typeid(AbilitySunriseConfig), "Model.Configs.AbilitySunriseConfig"},
        {typeid(AbilityTargetMinionsConfig), "Model.Configs.AbilityTargetMinionsConfig"},
        {typeid(AbilityTeleportConfig), "Model.Configs.AbilityTeleportConfig"},
        {typeid(AbilityTeleportProjectileConfig), "Model.Configs.AbilityTeleportProjectileConfig"},
        {typeid(AbilityTentacleConfig), "Model.Configs.AbilityTentacleConfig"},
        {typeid(AbilityToadJumpConfig), "Model.Configs.AbilityToadJumpConfig"},
        {typeid(AbilityTornadoConfig), "Model.Configs.AbilityTornadoConfig"},
        {typeid(AbilityUndeadAoeAfterDeathConfig), "Model.Configs.AbilityUndeadAoeAfterDeathConfig"},
        {typeid(AbilityUndeadAoeAttackConfig), "Model.Configs.AbilityUndeadAoeAttackConfig"},
        {typeid(AbilityVortexConfig), "Model.Configs.AbilityVortexConfig"},
        {typeid(AbilityWaterPuddlesConfig), "Model.Configs.AbilityWaterPuddlesConfig"},
        {typeid(AbilityWhirlwindConfig), "Model.Configs.AbilityWhirlwindConfig"},
        {typeid(InterpolatedAbilityMeleeConfig), "Model.Configs.InterpolatedAbilityMeleeConfig"},
        {typeid(InterpolatedAbilityRangeConfig), "Model.Configs.InterpolatedAbilityRangeConfig"},
        {typeid(InterpolatedAbilityRayConfig), "Model.Configs.InterpolatedAbilityRayConfig"},
        {typeid(InterpolatedAbilityLightningConfig), "Model.Configs.InterpolatedAbilityLightningConfig"},
        {typeid(InterpolatedAbilityPiercingRangeConfig), "Model.Configs.InterpolatedAbilityPiercingRangeConfig"},
        {typeid(InterpolatedMeleePoisonConfig), "Model.Configs.InterpolatedMeleePoisonConfig"},
    };
    // Handed out by reference, since a copy would allocate the whole hash table again for each
    // look-up. The reference stays good until statics are destroyed at program exit. Because the
    // map is const once built, several threads can read it at the same time without a lock.
    return names;
}

}  // namespace

// Takes a reference, so a caller holding a pointer must deal with null first, as
// GetAbilityCooldown does. AbilityType::OfRow makes a key with an empty name, which is why a
// message about a row gets its text from here and not from that key. The returned view points at a
// literal, neither into the row nor into a temporary, so it may be kept after the row is gone. An
// unlisted class is not an error: the function still returns usable text, which suits a caller
// that is already building an exception message.
std::string_view AbilityTypeName(const ::Model::Configs::IAbility& ability) {
    // The reference matters: plain auto would copy the map on every call. The first call through
    // here also pays for building the table.
    const auto& names = AllNames();
    // Applied to a reference to a polymorphic object, typeid gives the most-derived class at run
    // time, not IAbility; the result converts to the std::type_index used as the key. A row of
    // class AbilityRayConfig seen through IAbility therefore finds
    // "Model.Configs.AbilityRayConfig". The match is on the exact class and does not climb to base
    // classes, unlike AbilityType::IsAssignableFrom, which accepts derived rows. find leaves the
    // const table untouched when the class is missing.
    const auto found = names.find(typeid(ability));
    // A class derived from AbilityRangeConfig but not listed gives "Model.Configs.IAbility" here,
    // not its parent's name. No entry in the table carries that text, so seeing it in a message
    // means the row's class has no entry and should be added above. Both outcomes are views of
    // literals, so the caller need not tell them apart to know how long the text lives.
    return found == names.end() ? std::string_view("Model.Configs.IAbility") : found->second;
}

}  // namespace Battle
