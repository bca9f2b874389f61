#include "battle/systems/AoeAggressionAttackService.h"
#include "battle/systems/UndeadAoeAfterDeathService.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "battle/wiring/AbilityWiringTables.h"

#include "battle/combat/AuraDefenceMachineState.h"
#include "battle/combat/AuraBlessingMachineState.h"
#include "battle/systems/AuraBlessingStateMachine.h"
#include "battle/systems/MetamorphStateMachines.h"
#include "battle/systems/MultiShotDebuffStateMachine.h"
#include "battle/systems/SpiritDruidStateMachine.h"
#include "battle/systems/SpiritStateMachines.h"
#include "battle/systems/ExtraGoldStateMachine.h"
#include "battle/systems/MultiAoeDamageStateMachine.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/TeleportProjectileStateMachine.h"
#include "battle/systems/SunriseStateMachine.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/combat/ChargeAttackService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/FakeAbilityMachineState.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/MeleeAttackService.h"
#include "battle/combat/MeleePoisonAttackService.h"
#include "battle/combat/MindControlSystem.h"
#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/combat/LevelUpAbilityService.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/RageStateMachine.h"
#include "battle/combat/TentacleStateMachine.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeFlameAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/combat/RayPoisonAttackService.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/combat/TeleportService.h"
#include "battle/navigation/AoePullMachineState.h"
#include "battle/setup/RebirthServices.h"
#include "battle/setup/TalentAbilityServices.h"
#include "battle/systems/AoeDamageStateMachine.h"
#include "battle/systems/AoeDamageSuicideStateMachine.h"
#include "battle/systems/AoePullService.h"
#include "battle/systems/BleedAttackService.h"
#include "battle/systems/AoeAttackReductionStateMachine.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/DevourService.h"
#include "battle/systems/FireGolemService.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/HexStateMachine.h"
#include "battle/systems/LightningAttackService.h"
#include "battle/systems/PiercingMoveService.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/PullClawsStateMachine.h"
#include "battle/systems/RayAttackService.h"
#include "battle/systems/RootsStateMachine.h"
#include "battle/systems/ShieldDashService.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/systems/ToadJumpService.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/VortexStateMachine.h"
#include "battle/systems/WaterPuddlesStateMachine.h"
#include "battle/systems/PoisonDebuffPuddlesService.h"
#include "battle/systems/PoisonPuddlesStateMachine.h"
#include "battle/systems/SnowballStateMachine.h"
#include "battle/systems/StormCloudStateMachine.h"
#include "battle/systems/TornadoStateMachine.h"
#include "battle/wiring/Dependencies.h"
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
#include "config/battle/ConfigExtensions.h"
#include "config/battle/InterpolatedAbilities.h"

namespace Battle {

using namespace ::Model::Configs;
using FixMath::F64;

namespace {

template <class T>
AbilityType Key(std::string_view name) {
    return AbilityType::Of<T>(name);
}

using Criteria = std::shared_ptr<const IAttackCriteria>;

template <class T>
Criteria Shared() {
    return StaticStatelessCriteria<T>::Instance();
}

}  // namespace

AttackMachineStateFactory::Table AbilityWiringTables::MachineStates(IServiceLocator& locator) {
    AttackMachineStateFactory::Table table;
    IServiceLocator* l = &locator;
    table.Add(Key<AbilityAoeDamageConfig>("Model.Configs.AbilityAoeDamageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeDamageMachineState>(unit, static_cast<const AbilityAoeDamageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoePullConfig>("Model.Configs.AbilityAoePullConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoePullMachineState>(unit, static_cast<const AbilityAoePullConfig&>(ability), *l);
    });
    table.Add(Key<AbilityChargeConfig>("Model.Configs.AbilityChargeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ChargeAttackMachineState>(unit, static_cast<const AbilityChargeConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeHealConfig>("Model.Configs.AbilityAoeHealConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeDamageMachineState>(unit, static_cast<const AbilityAoeHealConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySummonConfig>("Model.Configs.AbilitySummonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonMachineState>(unit, static_cast<const AbilitySummonConfig&>(ability), *l);
    });
    table.Add(Key<AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<WhirlwindAttackMachineState>(unit, static_cast<const AbilityWhirlwindConfig&>(ability), *l);
    });
    table.Add(Key<AbilityTeleportConfig>("Model.Configs.AbilityTeleportConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TeleportMachineState>(unit, static_cast<const AbilityTeleportConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAuraDefenceConfig>("Model.Configs.AbilityAuraDefenceConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AuraDefenceMachineState>(unit, static_cast<const AbilityAuraDefenceConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingAoeConfig>("Model.Configs.AbilityPiercingAoeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingAoeAsheliMachineState>(unit, static_cast<const AbilityPiercingAoeConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeExtraGoldConfig>("Model.Configs.AbilityAoeExtraGoldConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ExtraGoldMachineState>(unit, static_cast<const AbilityAoeExtraGoldConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAuraBlessingConfig>("Model.Configs.AbilityAuraBlessingConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AuraBlessingMachineState>(unit, static_cast<const AbilityAuraBlessingConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityMeleeConfig>("Model.Configs.IAbilityMeleeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MeleeMachineState>(unit, static_cast<const IAbilityMeleeConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityRangeConfig>("Model.Configs.IAbilityRangeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RangeMachineState>(unit, static_cast<const IAbilityRangeConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityRayConfig>("Model.Configs.IAbilityRayConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RayMachineState>(unit, static_cast<const IAbilityRayConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySpiritConfig>("Model.Configs.AbilitySpiritConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SpiritMachineState>(unit, static_cast<const AbilitySpiritConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRageConfig>("Model.Configs.AbilityRageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RageMachineState>(unit, static_cast<const AbilityRageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityResurrectionConfig>("Model.Configs.AbilityResurrectionConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ResurrectionMachineState>(unit, static_cast<const AbilityResurrectionConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityLightningConfig>("Model.Configs.IAbilityLightningConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<LightningMachineState>(unit, static_cast<const IAbilityLightningConfig&>(ability), *l);
    });
    table.Add(Key<AbilityHexConfig>("Model.Configs.AbilityHexConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<HexMachineState>(unit, static_cast<const AbilityHexConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySummonProjectileConfig>("Model.Configs.AbilitySummonProjectileConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonProjectileMachineState>(unit, static_cast<const AbilitySummonProjectileConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityMeleePoisonConfig>("Model.Configs.IAbilityMeleePoisonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MeleePoisonMachineState>(unit, static_cast<const IAbilityMeleePoisonConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRayPoisonConfig>("Model.Configs.AbilityRayPoisonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RayPoisonMachineState>(unit, static_cast<const AbilityRayPoisonConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRootsConfig>("Model.Configs.AbilityRootsConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RootsMachineState>(unit, static_cast<const AbilityRootsConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeAttackReductionConfig>("Model.Configs.AbilityAoeAttackReductionConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeAttackReductionMachineState>(unit, static_cast<const AbilityAoeAttackReductionConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMindControlConfig>("Model.Configs.AbilityMindControlConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MindControlMachineState>(unit, static_cast<const AbilityMindControlConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingMoveConfig>("Model.Configs.AbilityPiercingMoveConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingMoveMachineState>(unit, static_cast<const AbilityPiercingMoveConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeDamageSuicideConfig>("Model.Configs.AbilityAoeDamageSuicideConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeDamageSuicideMachineState>(unit, static_cast<const AbilityAoeDamageSuicideConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMetamorphConfig>("Model.Configs.AbilityMetamorphConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MetamorphMachineState>(unit, static_cast<const AbilityMetamorphConfig&>(ability), *l);
    });
    table.Add(Key<IAbilityPiercingRangeConfig>("Model.Configs.IAbilityPiercingRangeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingAoeMachineState>(unit, static_cast<const IAbilityPiercingRangeConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMultiAoeDamageConfig>("Model.Configs.AbilityMultiAoeDamageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MultiAoeDamageMachineState>(unit, static_cast<const AbilityMultiAoeDamageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMultiplyDamageConfig>("Model.Configs.AbilityMultiplyDamageConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MultiplyDamageState>(unit, static_cast<const AbilityMultiplyDamageConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingFireConfig>("Model.Configs.AbilityPiercingFireConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingFireMachineState>(unit, static_cast<const AbilityPiercingFireConfig&>(ability), *l);
    });
    table.Add(Key<AbilityLevelupConfig>("Model.Configs.AbilityLevelupConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<LevelUpMachineState>(unit, static_cast<const AbilityLevelupConfig&>(ability), *l);
    });
    table.Add(Key<AbilityFakeConfig>("Model.Configs.AbilityFakeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<FakeAbilityMachineState>(unit, ability, *l);
    });
    table.Add(Key<AbilityRangeStunConfig>("Model.Configs.AbilityRangeStunConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RangeMachineState>(unit, static_cast<const AbilityRangeStunConfig&>(ability), ability, *l);
    });
    table.Add(Key<AbilitySnowballConfig>("Model.Configs.AbilitySnowballConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SnowballMachineState>(unit, static_cast<const AbilitySnowballConfig&>(ability), *l);
    });
    table.Add(Key<AbilityDarknessRangeConfig>("Model.Configs.AbilityDarknessRangeConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<DarknessRangeMachineState>(unit, static_cast<const AbilityDarknessRangeConfig&>(ability), *l);
    });
    table.Add(Key<AbilityDarknessSummonConfig>("Model.Configs.AbilityDarknessSummonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<DarknessSummonMachineState>(unit, static_cast<const AbilityDarknessSummonConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAoeAggressionConfig>("Model.Configs.AbilityAoeAggressionConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeAggressionMachineState>(unit, static_cast<const AbilityAoeAggressionConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySummonAfterDeathConfig>("Model.Configs.AbilitySummonAfterDeathConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonAfterDeathMachineState>(unit, static_cast<const AbilitySummonAfterDeathConfig&>(ability), *l);
    });
    table.Add(Key<AbilityFearConfig>("Model.Configs.AbilityFearConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<FearMachineState>(unit, static_cast<const AbilityFearConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingSummonProjectileConfig>("Model.Configs.AbilityPiercingSummonProjectileConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingSummonProjectileMachineState>(unit, static_cast<const AbilityPiercingSummonProjectileConfig&>(ability), *l);
    });
    table.Add(Key<AbilityTeleportProjectileConfig>("Model.Configs.AbilityTeleportProjectileConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TeleportProjectileMachineState>(unit, static_cast<const AbilityTeleportProjectileConfig&>(ability), *l);
    });
    table.Add(Key<AbilityBleedConfig>("Model.Configs.AbilityBleedConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<BleedMachineState>(unit, static_cast<const AbilityBleedConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySpiritDruidConfig>("Model.Configs.AbilitySpiritDruidConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SpiritDruidMachineState>(unit, static_cast<const AbilitySpiritDruidConfig&>(ability), *l);
    });
    table.Add(Key<AbilityTornadoConfig>("Model.Configs.AbilityTornadoConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TornadoMachineState>(unit, static_cast<const AbilityTornadoConfig&>(ability), *l);
    });
    table.Add(Key<AbilityFireGolemConfig>("Model.Configs.AbilityFireGolemConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<FireGolemMachineState>(unit, static_cast<const AbilityFireGolemConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPowerJumpConfig>("Model.Configs.AbilityPowerJumpConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PowerJumpMachineState>(unit, static_cast<const AbilityPowerJumpConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPoisonPuddlesConfig>("Model.Configs.AbilityPoisonPuddlesConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PoisonPuddlesMachineState>(unit, static_cast<const AbilityPoisonPuddlesConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySummonMultipleConfig>("Model.Configs.AbilitySummonMultipleConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonMultipleMachineState>(unit, static_cast<const AbilitySummonMultipleConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRangeFlameConfig>("Model.Configs.AbilityRangeFlameConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RangeFlameMachineState>(unit, static_cast<const AbilityRangeFlameConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySunriseConfig>("Model.Configs.AbilitySunriseConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SunriseMachineState>(unit, static_cast<const AbilitySunriseConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRebirthConfig>("Model.Configs.AbilityRebirthConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RebirthMachineState>(unit, static_cast<const AbilityRebirthConfig&>(ability), *l);
    });
    table.Add(Key<AbilityInitialEffectConfig>("Model.Configs.AbilityInitialEffectConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<InitialEffectState>(unit, static_cast<const AbilityInitialEffectConfig&>(ability), *l);
    });
    table.Add(Key<AbilityWaterPuddlesConfig>("Model.Configs.AbilityWaterPuddlesConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<WaterPuddlesMachineState>(unit, static_cast<const AbilityWaterPuddlesConfig&>(ability), *l);
    });
    table.Add(Key<AbilityStormCloudConfig>("Model.Configs.AbilityStormCloudConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<StormCloudMachineState>(unit, static_cast<const AbilityStormCloudConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMultiShotDebuffConfig>("Model.Configs.AbilityMultiShotDebuffConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MultiShotDebuffMachineState>(unit, static_cast<const AbilityMultiShotDebuffConfig&>(ability), *l);
    });
    table.Add(Key<AbilityVortexConfig>("Model.Configs.AbilityVortexConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<VortexMachineState>(unit, static_cast<const AbilityVortexConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPiercingShipConfig>("Model.Configs.AbilityPiercingShipConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingShipMachineState>(unit, static_cast<const AbilityPiercingShipConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySleepConfig>("Model.Configs.AbilitySleepConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SleepMachineState>(unit, static_cast<const AbilitySleepConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddUnitModifierConfig>("Model.Configs.AbilityAddUnitModifierConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitModifierMachineState>(unit, static_cast<const AbilityAddUnitModifierConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddUnitAbilityConfig>("Model.Configs.AbilityAddUnitAbilityConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitAbilityMachineState>(unit, static_cast<const AbilityAddUnitAbilityConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddKillerModifierConfig>("Model.Configs.AbilityAddKillerModifierConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddKillerModifierMachineState>(unit, static_cast<const AbilityAddKillerModifierConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddUnitModifierOnAttackConfig>("Model.Configs.AbilityAddUnitModifierOnAttackConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitModifierOnAttackMachineState>(unit, static_cast<const AbilityAddUnitModifierOnAttackConfig&>(ability), *l);
    });
    table.Add(Key<AbilityHpAddModifierConfig>("Model.Configs.AbilityHpAddModifierConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<HpAddModifierMachineState>(unit, static_cast<const AbilityHpAddModifierConfig&>(ability), *l);
    });
    table.Add(Key<AbilityToadJumpConfig>("Model.Configs.AbilityToadJumpConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ToadJumpMachineState>(unit, static_cast<const AbilityToadJumpConfig&>(ability), *l);
    });
    table.Add(Key<AbilityDevourConfig>("Model.Configs.AbilityDevourConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<DevourMachineState>(unit, static_cast<const AbilityDevourConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPullClawsConfig>("Model.Configs.AbilityPullClawsConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PullClawsMachineState>(unit, static_cast<const AbilityPullClawsConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPoisonDebuffPuddlesConfig>("Model.Configs.AbilityPoisonDebuffPuddlesConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PoisonDebuffPuddlesMachineState>(unit, static_cast<const AbilityPoisonDebuffPuddlesConfig&>(ability), *l);
    });
    table.Add(Key<AbilityShieldDashConfig>("Model.Configs.AbilityShieldDashConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ShieldDashMachineState>(unit, static_cast<const AbilityShieldDashConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRebirthLimitedConfig>("Model.Configs.AbilityRebirthLimitedConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RebirthLimitedMachineState>(unit, static_cast<const AbilityRebirthLimitedConfig&>(ability), *l);
    });
    table.Add(Key<AbilityTentacleConfig>("Model.Configs.AbilityTentacleConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TentacleMachineState>(unit, static_cast<const AbilityTentacleConfig&>(ability), *l);
    });
    table.Add(Key<AbilityUndeadAoeAttackConfig>("Model.Configs.AbilityUndeadAoeAttackConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<UndeadAoeAttackMachineState>(unit, static_cast<const AbilityUndeadAoeAttackConfig&>(ability), *l);
    });
    table.Add(Key<AbilityUndeadAoeAfterDeathConfig>("Model.Configs.AbilityUndeadAoeAfterDeathConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<UndeadAoeAfterDeathMachineState>(unit, static_cast<const AbilityUndeadAoeAfterDeathConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddUnitModifierOnStatConfig>("Model.Configs.AbilityAddUnitModifierOnStatConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitModifierOnStatMachineState>(unit, static_cast<const AbilityAddUnitModifierOnStatConfig&>(ability), *l);
    });
    return table;
}

SpecialAttackStateUpdater::Table AbilityWiringTables::SpecialAbilityServices(IServiceLocator& locator) {
    SpecialAttackStateUpdater::Table table;
    IServiceLocator* l = &locator;
    table.Add(Key<AbilityAoeDamageConfig>("Model.Configs.AbilityAoeDamageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoeDamageService>(); });
    table.Add(Key<AbilityAoePullConfig>("Model.Configs.AbilityAoePullConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoePullService>(); });
    table.Add(Key<AbilityChargeConfig>("Model.Configs.AbilityChargeConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ChargeAttackService>(); });
    table.Add(Key<AbilityAoeHealConfig>("Model.Configs.AbilityAoeHealConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoeDamageService>(); });
    table.Add(Key<AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<WhirlwindAttackService>(); });
    table.Add(Key<AbilityTeleportConfig>("Model.Configs.AbilityTeleportConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<TeleportService>(); });
    table.Add(Key<AbilityAuraDefenceConfig>("Model.Configs.AbilityAuraDefenceConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AuraDefenceService>(); });
    table.Add(Key<AbilityPiercingAoeConfig>("Model.Configs.AbilityPiercingAoeConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PiercingAoeService>(); });
    table.Add(Key<AbilityAoeExtraGoldConfig>("Model.Configs.AbilityAoeExtraGoldConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ExtraGoldService>(); });
    table.Add(Key<AbilityAuraBlessingConfig>("Model.Configs.AbilityAuraBlessingConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AuraBlessingService>(); });
    table.Add(Key<AbilitySpiritConfig>("Model.Configs.AbilitySpiritConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SpiritAttackService>(); });
    table.Add(Key<AbilityRageConfig>("Model.Configs.AbilityRageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RageService>(); });
    table.Add(Key<AbilityHexConfig>("Model.Configs.AbilityHexConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<HexService>(); });
    table.Add(Key<AbilityRootsConfig>("Model.Configs.AbilityRootsConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RootsService>(); });
    table.Add(Key<AbilityAoeAttackReductionConfig>("Model.Configs.AbilityAoeAttackReductionConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<AoeAttackReductionMachineState, AoeAttackReductionStateMachine>>(); });
    table.Add(Key<AbilityMindControlConfig>("Model.Configs.AbilityMindControlConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MindControlService>(); });
    table.Add(Key<AbilityPiercingMoveConfig>("Model.Configs.AbilityPiercingMoveConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PiercingMoveService>(); });
    table.Add(Key<AbilityMultiAoeDamageConfig>("Model.Configs.AbilityMultiAoeDamageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MultiAoeDamageService>(); });
    table.Add(Key<AbilityMultiplyDamageConfig>("Model.Configs.AbilityMultiplyDamageConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MultiplyDamageAbilityService>(); });
    table.Add(Key<AbilityPiercingFireConfig>("Model.Configs.AbilityPiercingFireConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<PiercingFireMachineState, PiercingFireStateMachine>>(); });
    table.Add(Key<AbilityLevelupConfig>("Model.Configs.AbilityLevelupConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<LevelUpAbilityService>(); });
    table.Add(Key<AbilityFakeConfig>("Model.Configs.AbilityFakeConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<FakeAbilityService>(); });
    table.Add(Key<AbilitySnowballConfig>("Model.Configs.AbilitySnowballConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<SnowballMachineState, SnowballStateMachine>>(); });
    table.Add(Key<AbilityDarknessSummonConfig>("Model.Configs.AbilityDarknessSummonConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<DarknessSummonService>(); });
    table.Add(Key<AbilityFearConfig>("Model.Configs.AbilityFearConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<FearService>(); });
    table.Add(Key<AbilityTeleportProjectileConfig>("Model.Configs.AbilityTeleportProjectileConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<TeleportProjectileService>(); });
    table.Add(Key<AbilityTornadoConfig>("Model.Configs.AbilityTornadoConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<TornadoMachineState, TornadoStateMachine>>(); });
    table.Add(Key<AbilityPoisonPuddlesConfig>("Model.Configs.AbilityPoisonPuddlesConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PoisonPuddlesService>(); });
    table.Add(Key<AbilityInitialEffectConfig>("Model.Configs.AbilityInitialEffectConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<InitialEffectService>(); });
    table.Add(Key<AbilityWaterPuddlesConfig>("Model.Configs.AbilityWaterPuddlesConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<WaterPuddlesMachineState, WaterPuddlesStateMachine>>(); });
    table.Add(Key<AbilityStormCloudConfig>("Model.Configs.AbilityStormCloudConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<StormCloudMachineState, StormCloudStateMachine>>(); });
    table.Add(Key<AbilityMultiShotDebuffConfig>("Model.Configs.AbilityMultiShotDebuffConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MultiShotDebuffService>(); });
    table.Add(Key<AbilityVortexConfig>("Model.Configs.AbilityVortexConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<VortexService>(); });
    table.Add(Key<AbilityPiercingShipConfig>("Model.Configs.AbilityPiercingShipConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<PiercingShipMachineState, PiercingShipStateMachine>>(); });
    table.Add(Key<AbilitySleepConfig>("Model.Configs.AbilitySleepConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<SleepMachineState, SleepStateMachine>>(); });
    table.Add(Key<AbilityAddUnitModifierConfig>("Model.Configs.AbilityAddUnitModifierConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitModifierAbilityService>(); });
    table.Add(Key<AbilityAddUnitAbilityConfig>("Model.Configs.AbilityAddUnitAbilityConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitAbilityService>(); });
    table.Add(Key<AbilityAddKillerModifierConfig>("Model.Configs.AbilityAddKillerModifierConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddKillerModifierService>(); });
    table.Add(Key<AbilityAddUnitModifierOnAttackConfig>("Model.Configs.AbilityAddUnitModifierOnAttackConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitModifierOnAttackService>(); });
    table.Add(Key<AbilityHpAddModifierConfig>("Model.Configs.AbilityHpAddModifierConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<HpAddModifierService>(); });
    table.Add(Key<AbilitySummonConfig>("Model.Configs.AbilitySummonConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonService>(); });
    table.Add(Key<AbilitySummonProjectileConfig>("Model.Configs.AbilitySummonProjectileConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonProjectileService>(); });
    table.Add(Key<AbilityAoeDamageSuicideConfig>("Model.Configs.AbilityAoeDamageSuicideConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoeDamageSuicideService>(); });
    table.Add(Key<AbilityMetamorphConfig>("Model.Configs.AbilityMetamorphConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MetamorphService>(); });
    table.Add(Key<AbilitySummonAfterDeathConfig>("Model.Configs.AbilitySummonAfterDeathConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonAfterDeathService>(); });
    table.Add(Key<AbilityPiercingSummonProjectileConfig>("Model.Configs.AbilityPiercingSummonProjectileConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PiercingSummonProjectileService>(); });
    table.Add(Key<AbilitySpiritDruidConfig>("Model.Configs.AbilitySpiritDruidConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SpiritDruidService>(); });
    table.Add(Key<AbilitySummonMultipleConfig>("Model.Configs.AbilitySummonMultipleConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonMultipleService>(); });
    table.Add(Key<AbilitySunriseConfig>("Model.Configs.AbilitySunriseConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SunriseService>(); });
    table.Add(Key<AbilityRebirthConfig>("Model.Configs.AbilityRebirthConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RebirthService>(); });
    table.Add(Key<AbilityFireGolemConfig>("Model.Configs.AbilityFireGolemConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<FireGolemService>(); });
    table.Add(Key<AbilityPowerJumpConfig>("Model.Configs.AbilityPowerJumpConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PowerJumpService>(); });
    table.Add(Key<AbilityToadJumpConfig>("Model.Configs.AbilityToadJumpConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ToadJumpService>(); });
    table.Add(Key<AbilityDevourConfig>("Model.Configs.AbilityDevourConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<DevourService>(); });
    table.Add(Key<AbilityResurrectionConfig>("Model.Configs.AbilityResurrectionConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ResurrectionService>(); });
    table.Add(Key<AbilityPoisonDebuffPuddlesConfig>("Model.Configs.AbilityPoisonDebuffPuddlesConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PoisonDebuffPuddlesService>(); });
    table.Add(Key<AbilityRebirthLimitedConfig>("Model.Configs.AbilityRebirthLimitedConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RebirthLimitedService>(); });
    table.Add(Key<AbilityShieldDashConfig>("Model.Configs.AbilityShieldDashConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ShieldDashService>(); });
    table.Add(Key<AbilityTentacleConfig>("Model.Configs.AbilityTentacleConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<TentacleService>(); });
    table.Add(Key<AbilityPullClawsConfig>("Model.Configs.AbilityPullClawsConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<PullClawsMachineState, PullClawsStateMachine>>(); });
    table.Add(Key<AbilityUndeadAoeAfterDeathConfig>("Model.Configs.AbilityUndeadAoeAfterDeathConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<UndeadAoeAfterDeathService>(); });
    table.Add(Key<AbilityAddUnitModifierOnStatConfig>("Model.Configs.AbilityAddUnitModifierOnStatConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitModifierOnStatAbilityService>(); });
    return table;
}

AttackService::Table AbilityWiringTables::DefaultAttackServices(IServiceLocator& locator) {
    AttackService::Table table;
    IServiceLocator* l = &locator;
    table.Add(typeid(AoeAggressionMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<AoeAggressionAttackService>(); });
    table.Add(typeid(BleedMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<BleedAttackService>(); });
    table.Add(typeid(RayMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RayAttackService>(); });
    table.Add(typeid(MeleePoisonMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<MeleePoisonAttackService>(); });
    table.Add(typeid(PiercingAoeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangePierceAttackService>(); });
    table.Add(typeid(PiercingFireMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<PierceFireAttackService>(); });
    table.Add(typeid(PiercingAoeAsheliMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangePierceAttackService>(); });
    table.Add(typeid(MeleeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<MeleeAttackService>(); });
    table.Add(typeid(DarknessRangeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<DarknessRangeAttackService>(); });
    table.Add(typeid(LightningMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<LightningAttackService>(); });
    table.Add(typeid(RangeFlameMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangeFlameAttackService>(); });
    table.Add(typeid(RayPoisonMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RayPoisonAttackService>(); });
    table.Add(typeid(RangeMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<RangeAttackService>(); });
    table.Add(typeid(UndeadAoeAttackMachineState), [l]() -> std::shared_ptr<BaseAttackService> { return l->GetInstance<UndeadAoeAttackService>(); });
    return table;
}

std::shared_ptr<AttackCriteriaFactory::Table> AbilityWiringTables::AttackCriteria(IServiceLocator& locator) {
    auto table = std::make_shared<AttackCriteriaFactory::Table>();
    IServiceLocator* l = &locator;
    (void)l;
    table->Rows.Add(Key<AbilityAoeAggressionConfig>("Model.Configs.AbilityAoeAggressionConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<AggressionCriteria>();
    });
    table->Rows.Add(Key<AbilityBleedConfig>("Model.Configs.AbilityBleedConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityDarknessRangeConfig>("Model.Configs.AbilityDarknessRangeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityLightningConfig>("Model.Configs.AbilityLightningConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<InterpolatedAbilityLightningConfig>("Model.Configs.InterpolatedAbilityLightningConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityMeleePoisonConfig>("Model.Configs.AbilityMeleePoisonConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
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
    table->Rows.Add(Key<AbilityUndeadAoeAttackConfig>("Model.Configs.AbilityUndeadAoeAttackConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAuraDefenceConfig>("Model.Configs.AbilityAuraDefenceConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPiercingRangeConfig>("Model.Configs.AbilityPiercingRangeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityRangeStunConfig>("Model.Configs.AbilityRangeStunConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<DefaultAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityFakeConfig>("Model.Configs.AbilityFakeConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<FakeAbilityCriteria>();
    });
    table->Rows.Add(Key<AbilityAoeAttackReductionConfig>("Model.Configs.AbilityAoeAttackReductionConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAoePullConfig>("Model.Configs.AbilityAoePullConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAuraBlessingConfig>("Model.Configs.AbilityAuraBlessingConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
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
    table->Rows.Add(Key<AbilitySpiritDruidConfig>("Model.Configs.AbilitySpiritDruidConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityStormCloudConfig>("Model.Configs.AbilityStormCloudConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<CooldownAttackCriteria>();
    });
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
    table->Rows.Add(Key<AbilityAoeDamageConfig>("Model.Configs.AbilityAoeDamageConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityAoeDamageConfig&>(ability);
        return AttackCriteriaFactory::CreateTriggerCooldownCriteria(row.TriggerNumber(), row.CooldownF64(), row.Key());
    });
    table->Rows.Add(Key<AbilityAoeHealConfig>("Model.Configs.AbilityAoeHealConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityAoeHealConfig&>(ability);
        return AttackCriteriaFactory::CreateTriggerCooldownCriteria(row.TriggerNumber(), F64::Zero, row.Key());
    });
    table->Rows.Add(Key<AbilityAoeDamageSuicideConfig>("Model.Configs.AbilityAoeDamageSuicideConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<AoeSuicideAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityChargeConfig>("Model.Configs.AbilityChargeConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityChargeConfig&>(ability);
        return std::make_shared<const ApproachCriteria>(row.MinChargeRangeF64());
    });
    table->Rows.Add(Key<AbilityFearConfig>("Model.Configs.AbilityFearConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityFearConfig&>(ability);
        return std::make_shared<const ApproachCriteria>(row.MinAttackDistanceF64());
    });
    table->Rows.Add(Key<AbilityDevourConfig>("Model.Configs.AbilityDevourConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<TrueAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityToadJumpConfig>("Model.Configs.AbilityToadJumpConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<TrueAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityFireGolemConfig>("Model.Configs.AbilityFireGolemConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<FireGolemAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityHexConfig>("Model.Configs.AbilityHexConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityHexConfig&>(ability);
        return std::make_shared<const TriggerNumberAttackCriteria>(row.TriggerNumber());
    });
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
    table->Rows.Add(Key<AbilityLevelupConfig>("Model.Configs.AbilityLevelupConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<LevelUpCriteria>();
    });
    table->Rows.Add(Key<AbilityMetamorphConfig>("Model.Configs.AbilityMetamorphConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return std::make_shared<const MetamorphCriteria>();
    });
    table->Rows.Add(Key<AbilityMindControlConfig>("Model.Configs.AbilityMindControlConfig"), [l](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityMindControlConfig&>(ability);
        return std::make_shared<const MindControlCriteria>(row.TriggerNumber(), *l);
    });
    table->Rows.Add(Key<AbilityMultiShotDebuffConfig>("Model.Configs.AbilityMultiShotDebuffConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<MultiShotDebuffAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityPowerJumpConfig>("Model.Configs.AbilityPowerJumpConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilityPowerJumpConfig&>(ability);
        return std::make_shared<const PowerJumpAttackCriteria>(row.TriggerNumber());
    });
    table->Rows.Add(Key<AbilityRebirthConfig>("Model.Configs.AbilityRebirthConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<RebirthCriteria>();
    });
    table->Rows.Add(Key<AbilityRebirthLimitedConfig>("Model.Configs.AbilityRebirthLimitedConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<RebirthCriteria>();
    });
    table->Rows.Add(Key<AbilityResurrectionConfig>("Model.Configs.AbilityResurrectionConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<ResurrectionCriteria>();
    });
    table->Rows.Add(Key<AbilitySummonAfterDeathConfig>("Model.Configs.AbilitySummonAfterDeathConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<ResurrectionCriteria>();
    });
    table->Rows.Add(Key<AbilitySpiritConfig>("Model.Configs.AbilitySpiritConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return std::make_shared<const CooldownSpiritCriteria>();
    });
    table->Rows.Add(Key<AbilitySummonConfig>("Model.Configs.AbilitySummonConfig"), [](const IAbility& ability) -> Criteria {
        const auto& row = static_cast<const AbilitySummonConfig&>(ability);
        return row.CooldownF64() > F64::Zero ? Criteria(Shared<CooldownAttackCriteria>()) : Criteria(Shared<SummonCriteria>());
    });
    table->Rows.Add(Key<AbilityTeleportConfig>("Model.Configs.AbilityTeleportConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<TeleportCriteria>();
    });
    table->Rows.Add(Key<AbilityTeleportProjectileConfig>("Model.Configs.AbilityTeleportProjectileConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return std::make_shared<const TeleportProjectileCriteria>();
    });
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
    table->Rows.Add(Key<AbilityAddUnitAbilityConfig>("Model.Configs.AbilityAddUnitAbilityConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAddUnitModifierConfig>("Model.Configs.AbilityAddUnitModifierConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityUndeadAoeAfterDeathConfig>("Model.Configs.AbilityUndeadAoeAfterDeathConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    table->Rows.Add(Key<AbilityAddUnitModifierOnStatConfig>("Model.Configs.AbilityAddUnitModifierOnStatConfig"), [](const IAbility& /*ability*/) -> Criteria {
        return Shared<PassiveAbilityAttackCriteria>();
    });
    return table;
}

std::shared_ptr<AbilityCooldownProviderStorage::Table> AbilityWiringTables::Cooldowns() {
    auto table = std::make_shared<AbilityCooldownProviderStorage::Table>();
    table->Rows.Add(Key<AbilityAoeAggressionConfig>("Model.Configs.AbilityAoeAggressionConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityBleedConfig>("Model.Configs.AbilityBleedConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityFakeConfig>("Model.Configs.AbilityFakeConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityUndeadAoeAttackConfig>("Model.Configs.AbilityUndeadAoeAttackConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAoeHealConfig>("Model.Configs.AbilityAoeHealConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAoeDamageSuicideConfig>("Model.Configs.AbilityAoeDamageSuicideConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAuraDefenceConfig>("Model.Configs.AbilityAuraDefenceConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityChargeConfig>("Model.Configs.AbilityChargeConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityDevourConfig>("Model.Configs.AbilityDevourConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityFearConfig>("Model.Configs.AbilityFearConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityFireGolemConfig>("Model.Configs.AbilityFireGolemConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityMindControlConfig>("Model.Configs.AbilityMindControlConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityMultiShotDebuffConfig>("Model.Configs.AbilityMultiShotDebuffConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityPiercingSummonProjectileConfig>("Model.Configs.AbilityPiercingSummonProjectileConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityPowerJumpConfig>("Model.Configs.AbilityPowerJumpConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityRageConfig>("Model.Configs.AbilityRageConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityRebirthConfig>("Model.Configs.AbilityRebirthConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityRebirthLimitedConfig>("Model.Configs.AbilityRebirthLimitedConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityResurrectionConfig>("Model.Configs.AbilityResurrectionConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilitySummonAfterDeathConfig>("Model.Configs.AbilitySummonAfterDeathConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilitySummonProjectileConfig>("Model.Configs.AbilitySummonProjectileConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityTeleportConfig>("Model.Configs.AbilityTeleportConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityTeleportProjectileConfig>("Model.Configs.AbilityTeleportProjectileConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityToadJumpConfig>("Model.Configs.AbilityToadJumpConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityVortexConfig>("Model.Configs.AbilityVortexConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAddKillerModifierConfig>("Model.Configs.AbilityAddKillerModifierConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAddUnitModifierOnAttackConfig>("Model.Configs.AbilityAddUnitModifierOnAttackConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityHpAddModifierConfig>("Model.Configs.AbilityHpAddModifierConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityInitialEffectConfig>("Model.Configs.AbilityInitialEffectConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityMultiplyDamageConfig>("Model.Configs.AbilityMultiplyDamageConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAddUnitAbilityConfig>("Model.Configs.AbilityAddUnitAbilityConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAddUnitModifierConfig>("Model.Configs.AbilityAddUnitModifierConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityUndeadAoeAfterDeathConfig>("Model.Configs.AbilityUndeadAoeAfterDeathConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityAddUnitModifierOnStatConfig>("Model.Configs.AbilityAddUnitModifierOnStatConfig"), [](const IAbility& /*ability*/) { return F64::Zero; });
    table->Rows.Add(Key<AbilityDarknessRangeConfig>("Model.Configs.AbilityDarknessRangeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityDarknessRangeConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityLightningConfig>("Model.Configs.AbilityLightningConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityLightningConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<InterpolatedAbilityLightningConfig>("Model.Configs.InterpolatedAbilityLightningConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const InterpolatedAbilityLightningConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityMeleePoisonConfig>("Model.Configs.AbilityMeleePoisonConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityMeleePoisonConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<InterpolatedMeleePoisonConfig>("Model.Configs.InterpolatedMeleePoisonConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const InterpolatedMeleePoisonConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityRayConfig>("Model.Configs.AbilityRayConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityRayConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<InterpolatedAbilityRayConfig>("Model.Configs.InterpolatedAbilityRayConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const InterpolatedAbilityRayConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityRayPoisonConfig>("Model.Configs.AbilityRayPoisonConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityRayPoisonConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityMeleeConfig>("Model.Configs.AbilityMeleeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityMeleeConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<InterpolatedAbilityMeleeConfig>("Model.Configs.InterpolatedAbilityMeleeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const InterpolatedAbilityMeleeConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityRangeConfig>("Model.Configs.AbilityRangeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityRangeConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<InterpolatedAbilityRangeConfig>("Model.Configs.InterpolatedAbilityRangeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const InterpolatedAbilityRangeConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityRangeFlameConfig>("Model.Configs.AbilityRangeFlameConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityRangeFlameConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityPiercingRangeConfig>("Model.Configs.AbilityPiercingRangeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPiercingRangeConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<InterpolatedAbilityPiercingRangeConfig>("Model.Configs.InterpolatedAbilityPiercingRangeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const InterpolatedAbilityPiercingRangeConfig&>(ability);
        return ConfigExtensions::ToF64(row.AttackCooldown());
    });
    table->Rows.Add(Key<AbilityAoeAttackReductionConfig>("Model.Configs.AbilityAoeAttackReductionConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityAoeAttackReductionConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityAoeDamageConfig>("Model.Configs.AbilityAoeDamageConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityAoeDamageConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityAoePullConfig>("Model.Configs.AbilityAoePullConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityAoePullConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityAuraBlessingConfig>("Model.Configs.AbilityAuraBlessingConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityAuraBlessingConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityDarknessSummonConfig>("Model.Configs.AbilityDarknessSummonConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityDarknessSummonConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityLevelupConfig>("Model.Configs.AbilityLevelupConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityLevelupConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityMetamorphConfig>("Model.Configs.AbilityMetamorphConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityMetamorphConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityMultiAoeDamageConfig>("Model.Configs.AbilityMultiAoeDamageConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityMultiAoeDamageConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityPiercingAoeConfig>("Model.Configs.AbilityPiercingAoeConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPiercingAoeConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityPiercingFireConfig>("Model.Configs.AbilityPiercingFireConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPiercingFireConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityPiercingMoveConfig>("Model.Configs.AbilityPiercingMoveConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPiercingMoveConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityPiercingShipConfig>("Model.Configs.AbilityPiercingShipConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPiercingShipConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityPoisonDebuffPuddlesConfig>("Model.Configs.AbilityPoisonDebuffPuddlesConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPoisonDebuffPuddlesConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityPoisonPuddlesConfig>("Model.Configs.AbilityPoisonPuddlesConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPoisonPuddlesConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityPullClawsConfig>("Model.Configs.AbilityPullClawsConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityPullClawsConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityRootsConfig>("Model.Configs.AbilityRootsConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityRootsConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityShieldDashConfig>("Model.Configs.AbilityShieldDashConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityShieldDashConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilitySleepConfig>("Model.Configs.AbilitySleepConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilitySleepConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilitySnowballConfig>("Model.Configs.AbilitySnowballConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilitySnowballConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilitySpiritConfig>("Model.Configs.AbilitySpiritConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilitySpiritConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilitySpiritDruidConfig>("Model.Configs.AbilitySpiritDruidConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilitySpiritDruidConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityStormCloudConfig>("Model.Configs.AbilityStormCloudConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityStormCloudConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilitySummonMultipleConfig>("Model.Configs.AbilitySummonMultipleConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilitySummonMultipleConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilitySunriseConfig>("Model.Configs.AbilitySunriseConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilitySunriseConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityTentacleConfig>("Model.Configs.AbilityTentacleConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityTentacleConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityTornadoConfig>("Model.Configs.AbilityTornadoConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityTornadoConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityWaterPuddlesConfig>("Model.Configs.AbilityWaterPuddlesConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityWaterPuddlesConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityWhirlwindConfig>("Model.Configs.AbilityWhirlwindConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityWhirlwindConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityRangeStunConfig>("Model.Configs.AbilityRangeStunConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityRangeStunConfig&>(ability);
        return row.CooldownF64();
    });
    table->Rows.Add(Key<AbilityAoeExtraGoldConfig>("Model.Configs.AbilityAoeExtraGoldConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilityAoeExtraGoldConfig&>(ability);
        return ConfigExtensions::ToF64(static_cast<int32_t>(row.Cooldown()));
    });
    table->Rows.Add(Key<AbilityHexConfig>("Model.Configs.AbilityHexConfig"), [](const IAbility& /*ability*/) { return F64::One; });
    table->Rows.Add(Key<AbilitySummonConfig>("Model.Configs.AbilitySummonConfig"), [](const IAbility& ability) {
        const auto& row = static_cast<const AbilitySummonConfig&>(ability);
        return row.CooldownF64() > F64::Zero ? row.CooldownF64() : F64::FromInt(2);
    });
    return table;
}

ProjectileBehaviourTypeConverter::Table AbilityWiringTables::Projectiles() {
    ProjectileBehaviourTypeConverter::Table table;
    table.Add(ProjectileBehaviourType::Range, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeProjectile>()); });
    table.Add(ProjectileBehaviourType::ClericMulti, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<ClericMultiProjectile>()); });
    table.Add(ProjectileBehaviourType::GhostShip, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<GhostShipProjectile>()); });
    table.Add(ProjectileBehaviourType::MultiRange, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<MultiRangeProjectile>()); });
    table.Add(ProjectileBehaviourType::RangeProjectilePierce, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeProjectilePierce>()); });
    table.Add(ProjectileBehaviourType::RangeProjectileWithTrails, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeProjectileWithTrails>()); });
    table.Add(ProjectileBehaviourType::RangeStun, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeStunProjectile>()); });
    table.Add(ProjectileBehaviourType::RayPoison, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RayPoisonProjectile>()); });
    table.Add(ProjectileBehaviourType::Snowball, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<SnowballProjectile>()); });
    table.Add(ProjectileBehaviourType::Stone, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<StoneProjectile>()); });
    table.Add(ProjectileBehaviourType::Tornado, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<TornadoProjectile>()); });
    table.Add(ProjectileBehaviourType::TwiceShotRange, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<TwiceShotRangeProjectile>()); });
    table.Add(ProjectileBehaviourType::WaterMage, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<WaterMageProjectile>()); });
    table.Add(ProjectileBehaviourType::FollowTarget, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<FollowTargetProjectile>()); });
    table.Add(ProjectileBehaviourType::MultiShotDebuff, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<MultiShotDebuffProjectile>()); });
    table.Add(ProjectileBehaviourType::PoisonPuddle, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<PoisonPuddleProjectile>()); });
    table.Add(ProjectileBehaviourType::RangeFlame, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RangeFlameProjectile>()); });
    table.Add(ProjectileBehaviourType::Summon, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<SummonProjectile>()); });
    table.Add(ProjectileBehaviourType::Teleport, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<TeleportProjectile>()); });
    table.Add(ProjectileBehaviourType::DarknessMage, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<DarknessMageProjectile>()); });
    table.Add(ProjectileBehaviourType::DarknessMageCharged, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<DarknessMageChargedProjectile>()); });
    table.Add(ProjectileBehaviourType::Roots, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<RootsProjectile>()); });
    table.Add(ProjectileBehaviourType::PoisonDebuffPuddle, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<PoisonDebuffPuddleProjectile>()); });
    table.Add(ProjectileBehaviourType::Claws, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<ClawsProjectile>()); });
    table.Add(ProjectileBehaviourType::Barrel, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<BarrelProjectile>()); });
    table.Add(ProjectileBehaviourType::UndeadMark, [] { return std::shared_ptr<Projectile>(Dependencies::CreatePooled<UndeadMarkProjectile>()); });
    return table;
}

BattlefieldAbilityUpdater::Table AbilityWiringTables::BattlefieldAbilityServices(IServiceLocator& locator) {
    BattlefieldAbilityUpdater::Table table;
    table.Add(typeid(BattlefieldAddUnitModifierState), locator.GetInstance<BattlefieldAddUnitModifierService>());
    table.Add(typeid(BattlefieldDisableHeroAbilityState), locator.GetInstance<BattlefieldDisableHeroAbilityService>());
    return table;
}

}  // namespace Battle
