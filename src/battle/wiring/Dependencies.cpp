/*
 * Fills a locator with what a battle needs, then creates the two services that have to listen from
 * the start. CreateBattle puts the configuration data in first and passes the rest to
 * RegisterInternal, which calls Dependencies::Register for the common part and adds the host's
 * objects and the headless services. The ability tables are registered as functions, so a table is
 * built when its function is called and not during registration. Several of those functions keep a
 * reference to the locator, so it must outlive them.
 */
#include "battle/wiring/Dependencies.h"

#include <functional>
#include <memory>

#include "battle/combat/AbilityCooldownProviderStorage.h"
#include "battle/combat/AttackCriteriaFactory.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/IWallClock.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "battle/wiring/DependencyGroups.h"
#include "battle/world/AnimationService.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/MoveService.h"
#include "config/IConfigManager.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {

// Does not touch the shared-data registries; CreateBattle deals with the configuration data before
// this runs. Services created from the locator must wait until the caller has added the host
// services too.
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
    DependencyGroups::RegisterUnitSharedDataRegistries(locator);
    DependencyGroups::RegisterBattlefieldSharedDataRegistries(locator);
}

// The step-order group comes last, after the three groups that register systems.
void Dependencies::RegisterSystems(ServiceLocatorCore& locator) {
    DependencyGroups::RegisterCoreSystems(locator);
    DependencyGroups::RegisterAbilityAreaSystems(locator);
    DependencyGroups::RegisterLateSystems(locator);
    DependencyGroups::RegisterPlayerAbilitiesAndStepOrder(locator);
}

// AttackMachineStateFactory, AttackService and BattlefieldAbilityUpdater are registered by these
// groups, which is why the functions below that deal with tables do not all register a consumer
// class as well.
void Dependencies::RegisterBattleServices(ServiceLocatorCore& locator) {
    DependencyGroups::RegisterCoreServices(locator);
    DependencyGroups::RegisterAttackStateMachines(locator);
    DependencyGroups::RegisterDebuffStateMachines(locator);
    DependencyGroups::RegisterSetupServices(locator);
    DependencyGroups::RegisterRangeServices(locator);
    DependencyGroups::RegisterArmyServices(locator);
    DependencyGroups::RegisterEagerServices(locator);
    DependencyGroups::RegisterBattlefieldServices(locator);
    RegisterProjectileBehaviourFactory(locator);
}

void Dependencies::RegisterSpecialAbilityServices(ServiceLocatorCore& locator) {
    DependencyGroups::RegisterEarlySpecialAbilityServices(locator);
    DependencyGroups::RegisterStateMachineAbilityServices(locator);
    DependencyGroups::RegisterModifierAndSummonAbilityServices(locator);
}

void Dependencies::RegisterProjectileBehaviourFactory(ServiceLocatorCore& locator) {
    locator.Register<ProjectileBehaviourTypeConverter>();
    // One function object; the table is built anew on each call.
    locator.Register(std::make_shared<ProjectileBehaviourTypeConverter::FactoryDelegate>(&AbilityWiringTables::Projectiles));
}

// Adds only the provider, since RegisterCoreServices has already registered
// AttackMachineStateFactory. Each call of the provider builds a new table against this same
// locator, which is captured by reference.
void Dependencies::RegisterMachineStatesFactory(ServiceLocatorCore& locator) {
    locator.Register(std::make_shared<AttackMachineStateFactory::AttackMachineStateFactoryProvider>(
        [&locator] { return AbilityWiringTables::MachineStates(locator); }));
}

// Registers the factory together with the function that makes its table. The lambda is wrapped in
// std::function because its own closure type has no name that another file could ask for.
void Dependencies::RegisterAttackCriteriaFactory(ServiceLocatorCore& locator) {
    locator.Register<AttackCriteriaFactory>();
    locator.Register(std::function<std::shared_ptr<AttackCriteriaFactory::Table>()>(
        [&locator] { return AbilityWiringTables::AttackCriteria(locator); }));
}

// The cooldown table needs no service, so a plain function pointer is enough here and no locator
// is captured.
void Dependencies::RegisterAbilityCooldownProviders(ServiceLocatorCore& locator) {
    locator.Register<AbilityCooldownProviderStorage>();
    locator.Register(std::function<std::shared_ptr<AbilityCooldownProviderStorage::Table>()>(&AbilityWiringTables::Cooldowns));
}

// Takes the configuration from a ready container, which registers its own content. No data
// provider is passed on this path, and RegisterSharedDataRegistries is not called from here.
void ServerDependencies::CreateBattle(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                                      std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                      const BattleConfigsContainer& configsContainer,
                                      std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory) {
    configsContainer.Register(locator);
    RegisterInternal(locator, std::move(logger), std::move(configManager), std::move(parallelJobFactory));
}

// Takes the configuration through a data provider instead. The registries are registered before
// the provider they read through, so registering them must not read data yet. Both have to be in
// place before RegisterInternal, whose last lines already create services.
void ServerDependencies::CreateBattle(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                                      std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                      std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider,
                                      std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory) {
    Dependencies::RegisterSharedDataRegistries(locator);
    locator.Register<IBattleConfigManagerDataProvider>(std::move(dataProvider));
    RegisterInternal(locator, std::move(logger), std::move(configManager), std::move(parallelJobFactory));
}

// The order matters at the end: everything is registered first, and only then are instances
// requested. A GetInstance moved further up would create its service while the logger, config
// manager, job factory or bus might still be absent.
void ServerDependencies::RegisterInternal(ServiceLocatorCore& locator, std::shared_ptr<ILogger> logger,
                                          std::shared_ptr<::Model::Configs::IConfigManager> configManager,
                                          std::shared_ptr<IParallelJob::ParallelJobFactory> parallelJobFactory) {
    Dependencies::Register(locator);
    locator.Register<ILogger>(std::move(logger));
    locator.Register<::Model::Configs::IConfigManager>(std::move(configManager));
    locator.Register<IParallelJob::ParallelJobFactory>(std::move(parallelJobFactory));
    // A new bus for each call, so battles on separate locators do not hear each other's events. It
    // must be registered before the two services at the end, which subscribe to it.
    locator.Register<IBattleServiceBus>(std::make_shared<BattleServiceBus>());
    locator.Register<MoveService>();
    // Each pair registers the concrete class and then the interface that callers ask for. An
    // interface line names its class, so replacing an implementation means changing both lines.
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
    // The result is dropped on purpose, as the call is made for the subscription that creating the
    // service brings about.
    locator.GetInstance<BattleTalentsService>();
}

}  // namespace Battle
