/*
 * Registers the factories, managers and services used in setting up a battle, along with several
 * state machines, by type and without creating them. Types that depend on one another can
 * therefore be listed in any order here, provided that what they need is registered before they
 * are first resolved.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/ArmyPowerManager.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/BattlefieldAbilityStateFactory.h"
#include "battle/setup/BattlefieldAddUnitModifierService.h"
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/systems/MetamorphStateMachines.h"
#include "battle/systems/MultiShotDebuffStateMachine.h"
#include "battle/systems/PoisonDebuffPuddlesStateMachine.h"
#include "battle/systems/PullClawsStateMachine.h"
#include "battle/systems/ShieldDashService.h"
#include "battle/world/HealthService.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterSetupServices(ServiceLocatorCore& locator) {
    // SpecialAttackStateUpdater has a ServicesProvider type that
    // RegisterModifierAndSummonAbilityServices registers separately. Resolving the updater before
    // that group has run would come too early for the provider to be found.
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
    // The machine that StateMachineService<PullClawsMachineState, PullClawsStateMachine> names in
    // the modifier and summon group.
    locator.Register<PullClawsStateMachine>();
    locator.Register<PoisonDebuffPuddlesStateMachine>();
    locator.Register<ShieldDashStateMachine>();
    locator.Register<MultiShotDebuffStateMachine>();
}

}  // namespace Battle::DependencyGroups
