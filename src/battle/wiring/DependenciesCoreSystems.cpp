/*
 * Registers the first group of systems: player abilities, commands, navigation, targeting and the
 * basic unit systems. Two of the classes are also offered through narrow interfaces, so the code
 * that calls them need not depend on the whole class. This group is the first thing
 * Dependencies::Register puts into the locator.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/BallisticSystem.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/IBattlefieldActivity.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/PullUnitNavigationSystem.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitAuraBlessingAreaSystem.h"
#include "battle/systems/UnitExtraGoldAreaSystem.h"
#include "battle/systems/UnitPaladinSystem.h"
#include "battle/systems/UnitPiercingMoveSystem.h"
#include "battle/systems/UnitRaySystem.h"
#include "battle/systems/UnitSupportSystem.h"
#include "battle/systems/UnitTeleportSystem.h"
#include "battle/world/BattleCommandTargets.h"
#include "battle/world/UnitSystem.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterCoreSystems(ServiceLocatorCore& locator) {
    locator.Register<PlayerAbilitiesSystem>();
    // The use and auto-use commands reach the system through this interface.
    locator.RegisterInterface<IPlayerAbilitiesInput, PlayerAbilitiesSystem>();
    // BattleRunner::Initialize replaces this system's queue with the commands of the battle to be
    // played.
    locator.Register<CommandsSystem>();
    locator.Register<BallisticSystem>();
    // RegisterInternal creates this service at its very end, so that it is on the bus before a
    // battle is set up.
    locator.Register<BattlefieldService>();
    // The step loop asks it whether to step through this kernel interface.
    locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
    locator.Register<NavigationSystem>();
    locator.Register<UnitSystem>();
    locator.Register<TargetingSystem>();
    // This and the next line add navigation systems of their own beside NavigationSystem, each
    // requested by its own type.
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
}

}  // namespace Battle::DependencyGroups
