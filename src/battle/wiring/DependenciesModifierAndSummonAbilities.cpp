/*
 * Offers the modifier, summon, rebirth and similar ability services to the locator, then registers
 * the provider through which SpecialAttackStateUpdater gets its special ability services. The
 * services go in with TryRegister, so a type that is already present keeps its first registration.
 * The provider asks AbilityWiringTables for the services only when it is called, so it works on
 * the locator as it is at that moment.
 */
#include "battle/wiring/DependencyGroups.h"

#include <memory>

#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/combat/SummonProjectileService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/combat/TentacleStateMachine.h"
#include "battle/setup/RebirthServices.h"
#include "battle/setup/TalentAbilityServices.h"
#include "battle/systems/AoeDamageSuicideStateMachine.h"
#include "battle/systems/MetamorphStateMachines.h"
#include "battle/systems/PoisonDebuffPuddlesService.h"
#include "battle/systems/PullClawsStateMachine.h"
#include "battle/systems/ShieldDashService.h"
#include "battle/systems/SpiritDruidStateMachine.h"
#include "battle/systems/SunriseStateMachine.h"
#include "battle/systems/UndeadAoeAfterDeathService.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterModifierAndSummonAbilityServices(ServiceLocatorCore& locator) {
    locator.TryRegister<AddKillerModifierService>();
    // AddUnitModifierOnAttackService, AddUnitModifierOnStatAbilityService below and
    // AddUnitModifierAbilityService in RegisterStateMachineAbilityServices are three separate
    // types, so none of them stands in for another.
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
    // The pair of state and machine makes up the registered type; the machine by itself is a
    // separate entry, made in RegisterSetupServices.
    locator.TryRegister<StateMachineService<PullClawsMachineState, PullClawsStateMachine>>();
    locator.TryRegister<UndeadAoeAfterDeathService>();
    locator.TryRegister<AddUnitModifierOnStatAbilityService>();
    // Captures the locator by reference and copies nothing from it, so the provider must not be
    // called after the locator is destroyed.
    locator.Register(std::make_shared<SpecialAttackStateUpdater::ServicesProvider>(
        [&locator] { return AbilityWiringTables::SpecialAbilityServices(locator); }));
}

}  // namespace Battle::DependencyGroups
