#include "battle/combat/SummonOwnersService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/systems/AoeAggressionAttackService.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/UndeadAoeAfterDeathService.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "battle/systems/UndeadAoeSystem.h"
#include "battle/systems/UndeadCloudSystem.h"
#include "battle/systems/UnitAoeAggressionSystem.h"
#include "battle/systems/UnitPuddlesPoisonSystem.h"
#include "battle/systems/PoisonDebuffPuddlesService.h"
#include "battle/systems/PoisonDebuffPuddlesStateMachine.h"
#include "battle/systems/PoisonDebuffPuddlesSystem.h"
#include "battle/systems/PoisonDebuffPuddlesTargeterSystem.h"
#include "battle/systems/PoisonPuddlesStateMachine.h"
#include "battle/wiring/Dependencies.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AuraDefenceMachineState.h"
#include "battle/combat/AuraBlessingMachineState.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/ChargeAttackService.h"
#include "battle/combat/CriteriaChecker.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultAttackStateMachine.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/GhostShipDebuffService.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/MeleeAttackService.h"
#include "battle/combat/MindControlSystem.h"
#include "battle/combat/MeleePoisonAttackService.h"
#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/combat/LevelUpAbilityService.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/RageStateMachine.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeFlameAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/combat/RayPoisonAttackService.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/StunService.h"
#include "battle/combat/TeleportService.h"
#include "battle/combat/TentacleStateMachine.h"
#include "battle/content/SharedDataRegistries.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattlefieldActivity.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/PullUnitNavigationSystem.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/navigation/UnitRotator.h"
#include "battle/navigation/UnitsPositionUpdater.h"
#include "battle/setup/ArenaArmyFactory.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/ArmyPowerManager.h"
#include "battle/setup/BattleAutoTestHelper.h"
#include "battle/setup/BattleAutoTestUnitModifierService.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/BattlefieldAbilityStateFactory.h"
#include "battle/setup/BattlefieldAddUnitModifierService.h"
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/BossArmyFactory.h"
#include "battle/setup/BossFinishBattleCriteria.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/EnemyArmyFactories.h"
#include "battle/setup/FormationsBuilder.h"
#include "battle/setup/HeroCollectionBattleService.h"
#include "battle/setup/HeroPointsManager.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/setup/PlayerAbilityFlag.h"
#include "battle/setup/PlayerAbilityUseHero.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/setup/RebirthServices.h"
#include "battle/setup/TalentAbilityServices.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/systems/AoeAttackReductionStateMachine.h"
#include "battle/systems/AoeDamageStateMachine.h"
#include "battle/systems/AoeDamageSuicideStateMachine.h"
#include "battle/systems/AoePullService.h"
#include "battle/systems/AttackReductionAreaSystem.h"
#include "battle/systems/BleedAttackService.h"
#include "battle/systems/DevourService.h"
#include "battle/systems/FireGolemService.h"
#include "battle/systems/DevourSystem.h"
#include "battle/systems/HexStateMachine.h"
#include "battle/systems/LightningAttackService.h"
#include "battle/systems/PiercingMoveService.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/PullClawsStateMachine.h"
#include "battle/systems/PullClawsSystem.h"
#include "battle/systems/RayAttackService.h"
#include "battle/systems/MetamorphStateMachines.h"
#include "battle/systems/MultiShotDebuffStateMachine.h"
#include "battle/systems/SpiritDruidStateMachine.h"
#include "battle/systems/SpiritStateMachines.h"
#include "battle/systems/ExtraGoldStateMachine.h"
#include "battle/systems/MultiAoeDamageStateMachine.h"
#include "battle/systems/UnitDamageOverTimeAoeSystem.h"
#include "battle/systems/UnitExtraGoldAreaSystem.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/TeleportProjectileStateMachine.h"
#include "battle/systems/RootsStateMachine.h"
#include "battle/systems/ShieldDashService.h"
#include "battle/systems/ThrowAoeSystem.h"
#include "battle/systems/SnowballStateMachine.h"
#include "battle/systems/SnowballSystem.h"
#include "battle/systems/StormCloudAoeSystem.h"
#include "battle/systems/StormCloudStateMachine.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/systems/TentacleGrabSystem.h"
#include "battle/systems/TentacleSearchAreaSystem.h"
#include "battle/systems/ToadJumpService.h"
#include "battle/systems/UnitPiercingMoveSystem.h"
#include "battle/systems/ToadJumpSystem.h"
#include "battle/systems/TornadoStateMachine.h"
#include "battle/systems/TornadoSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitBleedAreaSystem.h"
#include "battle/systems/UnitDarknessDebuffAreaSystem.h"
#include "battle/systems/UnitHexAreaSystem.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/systems/UnitSpiritDruidBuffAreaSystem.h"
#include "battle/systems/UnitSpiritTeleportSystem.h"
#include "battle/systems/UnitLightningSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/systems/UnitPowerJumpSystem.h"
#include "battle/systems/UnitRaySystem.h"
#include "battle/systems/UnitRootsSystem.h"
#include "battle/systems/UnitSupportSystem.h"
#include "battle/systems/UnitTeleportSystem.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/VortexStateMachine.h"
#include "battle/systems/WaterPuddlesStateMachine.h"
#include "battle/systems/WaterPuddlesSystem.h"
#include "battle/systems/WaterPuddlesTargeterSystem.h"
#include "battle/systems/UnitPaladinSystem.h"
#include "battle/systems/AuraBlessingStateMachine.h"
#include "battle/systems/SunriseStateMachine.h"
#include "battle/systems/UnitAuraBlessingAreaSystem.h"
#include "battle/systems/UnitFlameSystem.h"
#include "battle/systems/UnitSunriseBuffSystem.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/MoveService.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/StatService.h"
#include "battle/world/UnitBatcher.h"
#include "battle/world/UnitSystem.h"
#include "config/IConfigManager.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {

namespace {

template <class T>
std::shared_ptr<IBaseSystem> System(IServiceLocator& locator) {
    return locator.GetInstance<T>();
}

}  // namespace

void Dependencies::Register(ServiceLocatorCore& locator) {
    RegisterSystems(locator);
    RegisterBattleServices(locator);
    RegisterSpecialAbilityServices(locator);
    RegisterMachineStatesFactory(locator);
    RegisterDefaultAbilityServices(locator);
    RegisterAttackCriteriaFactory(locator);
    RegisterAbilityCooldownProviders(locator);
}

void Dependencies::RegisterSharedDataRegistries(ServiceLocatorCore& locator) {
    locator.Register<DeathSettingsSharedDataRegistry>();
    locator.Register<FormationSharedDataRegistry>();
    locator.Register<AbilityPivotSharedDataRegistry>();
    locator.Register<BallisticSharedDataRegistry>();
    locator.Register<CharacterAnimationSharedDataRegistry>();
    locator.Register<LocationSharedDataRegistry>();
    locator.Register<TroopSquadCellPatternStorageSharedDataRegistry>();
    locator.Register<AutoTestsSharedDataRegistry>();
}

void Dependencies::RegisterSystems(ServiceLocatorCore& locator) {
    locator.Register<PlayerAbilitiesSystem>();
    // The use and auto-use commands reach the system through this interface.
    locator.RegisterInterface<IPlayerAbilitiesInput, PlayerAbilitiesSystem>();
    locator.Register<CommandsSystem>();
    locator.Register<BallisticSystem>();
    locator.Register<BattlefieldService>();
    // The step loop asks it whether to step through this kernel interface.
    locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
    locator.Register<NavigationSystem>();
    locator.Register<UnitSystem>();
    locator.Register<TargetingSystem>();
    locator.Register<AwayUnitNavigationSystem>();
    locator.Register<PullUnitNavigationSystem>();
    locator.Register<UnitAreaOfEffectSystem>();
    locator.Register<UnitTeleportSystem>();
    locator.Register<UnitPaladinSystem>();
    locator.Register<UnitSupportSystem>();
    locator.Register<UnitPiercingMoveSystem>();
    locator.Register<UnitExtraGoldAreaSystem>();
    locator.Register<UnitAuraBlessingAreaSystem>();
    locator.Register<UnitRaySystem>();
    locator.Register<UnitLightningSystem>();
    locator.Register<UnitHexAreaSystem>();
    locator.Register<UnitRootsSystem>();
    locator.Register<AttackReductionAreaSystem>();
    locator.Register<MindControlSystem>();
    locator.Register<UnitPiercingAoeSystem>();
    locator.Register<UnitMoveToBossSystem>();
    locator.Register<UnitDamageOverTimeAoeSystem>();
    locator.Register<RangeUnitsKeepDistanceSystem>();
    locator.Register<SnowballSystem>();
    locator.Register<UnitDarknessDebuffAreaSystem>();
    locator.Register<UnitAoeAggressionSystem>();
    locator.Register<FearSystem>();
    locator.Register<UnitBleedAreaSystem>();
    locator.Register<UnitSpiritDruidBuffAreaSystem>();
    locator.Register<TornadoSystem>();
    locator.Register<PiercingSummonProjectileSystem>();
    locator.Register<UnitPowerJumpSystem>();
    locator.Register<UnitPuddlesPoisonSystem>();
    locator.Register<TargetingSystemTargetMinions>();
    locator.Register<UnitFlameSystem>();
    locator.Register<UnitSunriseBuffSystem>();
    locator.Register<WaterPuddlesTargeterSystem>();
    locator.Register<WaterPuddlesSystem>();
    locator.Register<StormCloudAoeSystem>();
    locator.Register<UnitMultiShotDebuffSystem>();
    locator.Register<UnitSpiritTeleportSystem>();
    locator.Register<SleepSystem>();
    locator.Register<ToadJumpSystem>();
    locator.Register<DevourSystem>();
    locator.Register<PoisonDebuffPuddlesSystem>();
    locator.Register<PoisonDebuffPuddlesTargeterSystem>();
    locator.Register<PullClawsSystem>();
    locator.Register<ThrowAoeSystem>();
    locator.Register<TentacleGrabSystem>();
    locator.Register<TentacleSearchAreaSystem>();
    locator.Register<UnitsPositionUpdater>();
    locator.Register<UndeadAoeSystem>();
    locator.Register<UndeadCloudSystem>();
    locator.Register<PlayerAbilityFlag>();
    locator.Register<PlayerAbilityUseHero>();
    locator.Register(std::make_shared<PlayerAbilitiesSystem::GetPlayerAbilities>([&locator] {
        return std::vector<std::shared_ptr<IPlayerAbility>>{locator.GetInstance<PlayerAbilityFlag>(),
                                                            locator.GetInstance<PlayerAbilityUseHero>()};
    }));
    locator.Register<SystemsManager>();
    // The step order; it differs from the registration order above.
    locator.Register(std::make_shared<SystemsManager::GetSystemsDelegate>([&locator] {
        IServiceLocator& l = locator;
        return std::vector<std::shared_ptr<IBaseSystem>>{
            System<UnitsPositionUpdater>(l),
            System<BattleTimerService>(l),
            System<PlayerAbilitiesSystem>(l),
            System<CommandsSystem>(l),
            System<BallisticSystem>(l),
            System<BattlefieldService>(l),
            System<NavigationSystem>(l),
            System<UnitSystem>(l),
            System<TargetingSystem>(l),
            System<AwayUnitNavigationSystem>(l),
            System<PullUnitNavigationSystem>(l),
            System<UnitAreaOfEffectSystem>(l),
            System<UnitTeleportSystem>(l),
            System<UnitPaladinSystem>(l),
            System<UnitSupportSystem>(l),
            System<UnitPiercingMoveSystem>(l),
            System<UnitExtraGoldAreaSystem>(l),
            System<UnitAuraBlessingAreaSystem>(l),
            System<UnitRaySystem>(l),
            System<UnitLightningSystem>(l),
            System<UnitHexAreaSystem>(l),
            System<UnitRootsSystem>(l),
            System<AttackReductionAreaSystem>(l),
            System<MindControlSystem>(l),
            System<UnitPiercingAoeSystem>(l),
            System<UnitMoveToBossSystem>(l),
            System<UnitDamageOverTimeAoeSystem>(l),
            System<RangeUnitsKeepDistanceSystem>(l),
            System<SnowballSystem>(l),
            System<UnitDarknessDebuffAreaSystem>(l),
            System<UnitAoeAggressionSystem>(l),
            System<FearSystem>(l),
            System<UnitBleedAreaSystem>(l),
            System<UnitSpiritDruidBuffAreaSystem>(l),
            System<TornadoSystem>(l),
            System<PiercingSummonProjectileSystem>(l),
            System<UnitPowerJumpSystem>(l),
            System<UnitPuddlesPoisonSystem>(l),
            System<TargetingSystemTargetMinions>(l),
            System<UnitFlameSystem>(l),
            System<UnitSunriseBuffSystem>(l),
            System<WaterPuddlesTargeterSystem>(l),
            System<WaterPuddlesSystem>(l),
            System<StormCloudAoeSystem>(l),
            System<UnitMultiShotDebuffSystem>(l),
            System<UnitSpiritTeleportSystem>(l),
            System<SleepSystem>(l),
            System<ToadJumpSystem>(l),
            System<DevourSystem>(l),
            System<PullClawsSystem>(l),
            System<PoisonDebuffPuddlesTargeterSystem>(l),
            System<PoisonDebuffPuddlesSystem>(l),
            System<ThrowAoeSystem>(l),
            System<TentacleSearchAreaSystem>(l),
            System<TentacleGrabSystem>(l),
            System<UndeadAoeSystem>(l),
            System<UndeadCloudSystem>(l),
        };
    }));
}

void Dependencies::RegisterBattleServices(ServiceLocatorCore& locator) {
    locator.Register<AreaIdSequence>();
    locator.Register<LocationWrap>();
    locator.RegisterInterface<ILocation, LocationWrap>();
    locator.Register<AttackMachineStateFactory>();
    locator.Register<UnitFactory>();
    locator.Register<AbilityManager>();
    locator.Register<UnitSquadFactory>();
    locator.Register<AbilityRestrictionService>();
    locator.Register<StatService>();
    locator.Register<EffectService>();
    locator.Register<BattlefieldOwner>();
    locator.Register<AttackStateService>();
    locator.Register<ModifierService>();
    locator.Register<StunService>();
    locator.Register<DamageOverTimeService>();
    locator.Register<MeleeAttackService>();
    locator.Register<RayAttackService>();
    locator.Register<MeleePoisonAttackService>();
    locator.Register<UnitBatcher>();
    locator.Register<AoeAggressionAttackService>();
    locator.Register<BleedAttackService>();
    locator.Register<DefaultAttackStateMachine>();
    locator.Register<CriteriaChecker>();
    locator.Register<AttackStateUpdater>();
    locator.Register<ChargeAttackStateMachine>();
    locator.Register<ExtraGoldStateMachine>();
    locator.Register<AuraBlessingStateMachine>();
    locator.Register<WhirlwindAttackStateMachine>();
    locator.Register<SpiritActivationStateMachine>();
    locator.Register<SpiritAttackStateMachine>();
    locator.Register<RageStateMachine>();
    locator.Register<HexStateMachine>();
    locator.Register<RootsStateMachine>();
    locator.Register<AoeAttackReductionStateMachine>();
    locator.Register<AoeDamageSuicideStateMachine>();
    locator.Register<SleepStateMachine>();
    locator.Register<GhostShipDebuffService>();
    locator.Register<AttackService>();
    locator.Register<FearStateMachine>();
    locator.Register<WaterPuddlesStateMachine>();
    locator.Register<StormCloudStateMachine>();
    locator.Register<SunriseStateMachine>();
    locator.Register<SpecialAttackStateUpdater>();
    locator.Register<BattlefieldAbilityStateFactory>();
    locator.Register<BattlefieldDisableHeroAbilityService>();
    locator.Register<BattlefieldAddUnitModifierService>();
    locator.Register<BattleTalentsService>();
    locator.Register<ArmyPowerManager>();
    locator.Register<Setup::ArmyFactory>();
    locator.Register<Gameplay::Army::CellManager>();
    locator.Register<PlayerArmyFactory>();
    locator.Register<SummonStateMachine>();
    locator.Register<MetamorphStateMachine>();
    locator.Register<BossPlayerAbilityFactory>();
    locator.Register<HealthService>();
    locator.Register<PullClawsStateMachine>();
    locator.Register<PoisonDebuffPuddlesStateMachine>();
    locator.Register<ShieldDashStateMachine>();
    locator.Register<MultiShotDebuffStateMachine>();
    locator.Register<RangeAttackService>();
    locator.Register<DefaultShootProjectileHelper>();
    locator.Register<RayPoisonAttackService>();
    locator.Register<RangePierceAttackService>();
    locator.Register<SummonProjectileStateMachine>();
    locator.Register<RangeFlameAttackService>();
    locator.Register<PiercingAoeStateMachine>();
    locator.Register<PiercingFireStateMachine>();
    locator.Register<SnowballStateMachine>();
    locator.Register<DarknessSummonStateMachine>();
    locator.Register<TeleportProjectileStateMachine>();
    locator.Register<TornadoStateMachine>();
    locator.Register<PoisonPuddlesStateMachine>();
    locator.Register<MetamorphAttackStateMachine>();
    locator.Register<PiercingSummonProjectileStateMachine>();
    locator.Register<TentacleStateMachine>();
    locator.Register<SpiritDruidStateMachine>();
    locator.Register<BattleTimeManager>();
    locator.Register<Model::LocationManager::HeroPointsManager>();
    locator.Register<BattleBossManager>();
    locator.Register<BattleTimerService>();
    locator.Register<BattleRandom>();
    locator.Register<FormationsBuilder>();
    locator.Register<LibraryArmyFactory>();
    locator.Register<ArenaArmyFactory>();
    locator.Register<BossArmyFactory>();
    locator.Register<MissionsArmyFactory>();
    locator.Register<HeroCollectionBattleService>();
    // Built now rather than on first use.
    locator.Register(std::make_shared<LightningAttackService>());
    locator.Register(std::make_shared<PierceFireAttackService>());
    locator.Register(std::make_shared<DarknessRangeAttackService>());
    locator.Register(std::make_shared<AoeDamageStateMachine>());
    locator.Register(std::make_shared<AoeHealStateMachine>());
    locator.Register(std::make_shared<VortexStateMachine>());
    locator.Register(std::make_shared<PiercingShipStateMachine>());
    locator.Register(std::make_shared<PowerJumpService>());
    locator.Register(std::make_shared<ToadJumpService>());
    locator.Register(std::make_shared<SummonMultipleStateMachine>());
    locator.Register(std::make_shared<MultiAoeDamageStateMachine>());
    locator.Register(std::make_shared<FireGolemService>());
    locator.Register(std::make_shared<DevourService>());
    locator.Register(std::make_shared<SummonOwnersService>());
    locator.Register<BossFinishBattleCriteria>();
    locator.Register(std::make_shared<BattlefieldAbilityUpdater::BattlefieldAbilityServicesProvider>(
        [&locator] { return AbilityWiringTables::BattlefieldAbilityServices(locator); }));
    locator.Register<BattlefieldAbilityUpdater>();
    locator.Register<CampaignArmyFactory>();
    locator.Register<SimpleSequenceService>();
    locator.Register<UnitRotator>();
    locator.Register<BattleAutoTestHelper>();
    locator.Register<BattleAutoTestUnitModifierService>();
    RegisterProjectileBehaviourFactory(locator);
}

void Dependencies::RegisterSpecialAbilityServices(ServiceLocatorCore& locator) {
    // Several are registered by the services already (or twice here): those are skipped.
    locator.TryRegister<PowerJumpService>();
    locator.TryRegister<ResurrectionService>();
    locator.TryRegister<AoeDamageService>();
    locator.TryRegister<AoePullService>();
    locator.TryRegister<ChargeAttackService>();
    locator.TryRegister<AoeDamageService>();
    locator.TryRegister<WhirlwindAttackService>();
    locator.TryRegister<TeleportService>();
    locator.TryRegister<AuraDefenceService>();
    locator.TryRegister<PiercingAoeService>();
    locator.TryRegister<ExtraGoldService>();
    locator.TryRegister<AuraBlessingService>();
    locator.TryRegister<SpiritAttackService>();
    locator.TryRegister<RageService>();
    locator.TryRegister<HexService>();
    locator.TryRegister<RootsService>();
    locator.TryRegister<StateMachineService<AoeAttackReductionMachineState, AoeAttackReductionStateMachine>>();
    locator.TryRegister<MindControlService>();
    locator.TryRegister<PiercingMoveService>();
    locator.TryRegister<MultiAoeDamageService>();
    locator.TryRegister<MultiplyDamageAbilityService>();
    locator.TryRegister<StateMachineService<PiercingAoeMachineState, PiercingAoeStateMachine>>();
    locator.TryRegister<StateMachineService<PiercingFireMachineState, PiercingFireStateMachine>>();
    locator.TryRegister<StateMachineService<PiercingAoeAsheliMachineState, PiercingAoeAsheliStateMachine>>();
    locator.TryRegister<LevelUpAbilityService>();
    locator.TryRegister<FakeAbilityService>();
    locator.TryRegister<StateMachineService<SnowballMachineState, SnowballStateMachine>>();
    locator.TryRegister<DarknessSummonService>();
    locator.TryRegister<FearService>();
    locator.TryRegister<TeleportProjectileService>();
    locator.TryRegister<StateMachineService<TornadoMachineState, TornadoStateMachine>>();
    locator.TryRegister<PoisonPuddlesService>();
    locator.TryRegister<InitialEffectService>();
    locator.TryRegister<StateMachineService<WaterPuddlesMachineState, WaterPuddlesStateMachine>>();
    locator.TryRegister<StateMachineService<StormCloudMachineState, StormCloudStateMachine>>();
    locator.TryRegister<MultiShotDebuffService>();
    locator.TryRegister<VortexService>();
    locator.TryRegister<StateMachineService<PiercingShipMachineState, PiercingShipStateMachine>>();
    locator.TryRegister<StateMachineService<SleepMachineState, SleepStateMachine>>();
    locator.TryRegister<AddUnitModifierAbilityService>();
    locator.TryRegister<AddUnitAbilityService>();
    locator.TryRegister<AddKillerModifierService>();
    locator.TryRegister<AddUnitModifierOnAttackService>();
    locator.TryRegister<HpAddModifierService>();
    locator.TryRegister<SummonService>();
    locator.TryRegister<SummonProjectileService>();
    locator.TryRegister<AoeDamageSuicideService>();
    locator.TryRegister<MetamorphService>();
    locator.TryRegister<SummonAfterDeathService>();
    locator.TryRegister<PiercingSummonProjectileService>();
    locator.TryRegister<SpiritDruidService>();
    locator.TryRegister<SummonMultipleService>();
    locator.TryRegister<SunriseService>();
    locator.TryRegister<RebirthService>();
    locator.TryRegister<PoisonDebuffPuddlesService>();
    locator.TryRegister<RebirthLimitedService>();
    locator.TryRegister<ShieldDashService>();
    locator.TryRegister<TentacleService>();
    locator.TryRegister<StateMachineService<PullClawsMachineState, PullClawsStateMachine>>();
    locator.TryRegister<UndeadAoeAfterDeathService>();
    locator.TryRegister<AddUnitModifierOnStatAbilityService>();
    locator.Register(std::make_shared<SpecialAttackStateUpdater::ServicesProvider>(
        [&locator] { return AbilityWiringTables::SpecialAbilityServices(locator); }));
}

void Dependencies::RegisterDefaultAbilityServices(ServiceLocatorCore& locator) {
    locator.TryRegister<AoeAggressionAttackService>();
    locator.TryRegister<BleedAttackService>();
    locator.TryRegister<RayAttackService>();
    locator.TryRegister<MeleePoisonAttackService>();
    locator.TryRegister<RangePierceAttackService>();
    locator.TryRegister<MeleeAttackService>();
    locator.TryRegister<UndeadAoeAttackService>();
    locator.Register(std::make_shared<AttackService::AttackServiceProvider>(
        [&locator] { return AbilityWiringTables::DefaultAttackServices(locator); }));
}

void Dependencies::RegisterProjectileBehaviourFactory(ServiceLocatorCore& locator) {
    locator.Register<ProjectileBehaviourTypeConverter>();
    // One function object; the table is built anew on each call.
    locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>(&AbilityWiringTables::Projectiles));
}

void Dependencies::RegisterMachineStatesFactory(ServiceLocatorCore& locator) {
    locator.Register(std::make_shared<AttackMachineStateFactory::AttackMachineStateFactoryProvider>(
        [&locator] { return AbilityWiringTables::MachineStates(locator); }));
}

void Dependencies::RegisterAttackCriteriaFactory(ServiceLocatorCore& locator) {
    locator.Register<AttackCriteriaFactory>();
    locator.Register(std::function<std::shared_ptr<AttackCriteriaFactory::Table>()>(
        [&locator] { return AbilityWiringTables::AttackCriteria(locator); }));
}

void Dependencies::RegisterAbilityCooldownProviders(ServiceLocatorCore& locator) {
    locator.Register<AbilityCooldownProviderStorage>();
    locator.Register(std::function<std::shared_ptr<AbilityCooldownProviderStorage::Table>()>(&AbilityWiringTables::Cooldowns));
}

void ServerDependencies::CreateBattle(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                                      std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                      const BattleConfigsContainer& configsContainer,
                                      std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory) {
    configsContainer.Register(locator);
    RegisterInternal(locator, std::move(logger), std::move(configManager), std::move(parallelJobFactory));
}

void ServerDependencies::CreateBattle(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                                      std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                      std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider,
                                      std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory) {
    Dependencies::RegisterSharedDataRegistries(locator);
    locator.Register<IBattleConfigManagerDataProvider>(std::move(dataProvider));
    RegisterInternal(locator, std::move(logger), std::move(configManager), std::move(parallelJobFactory));
}

void ServerDependencies::RegisterInternal(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                                          std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                          std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory) {
    Dependencies::Register(locator);
    locator.Register<ILogger>(std::move(logger));
    locator.Register<::Model::Configs::IConfigManager>(std::move(configManager));
    locator.Register<IParallelJob::ParallelJobFactory>(std::move(parallelJobFactory));
    locator.Register<IBattleServiceBus>(std::make_shared<BattleServiceBus>());
    locator.Register<MoveService>();
    locator.RegisterInterface<IMoveService, MoveService>();
    locator.Register<AnimationService>();
    locator.RegisterInterface<IAnimationService, AnimationService>();
    locator.Register<DummyBattleReportService>();
    locator.RegisterInterface<IBattleReportService, DummyBattleReportService>();
    locator.Register<BattleService>();
    locator.RegisterInterface<IBattleService, BattleService>();
    // The place-flag command reaches the war manager through this interface.
    locator.RegisterInterface<IFlagPositionInput, BattleService>();
    // The war manager stamps its reports with wall-clock time; a host may register its own clock first.
    locator.TryRegister(Meta::Core::ServiceLocation::ServiceType::Of<IWallClock>(),
                        [] { return std::make_shared<SystemWallClock>(); });
    // Both subscribe to the bus while they initialise, before the caller sets up a battle.
    locator.GetInstance<BattlefieldService>();
    locator.GetInstance<BattleTalentsService>();
}

}  // namespace Battle
