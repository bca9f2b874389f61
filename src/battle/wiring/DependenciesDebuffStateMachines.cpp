/*
 * Registers the state machines behind debuffs and area abilities, together with AttackService and
 * the ghost ship debuff. Several have a matching system, such as the fear, storm cloud and water
 * puddle ones, which RegisterAbilityAreaSystems adds; removing one half leaves the other
 * registered.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/AttackService.h"
#include "battle/combat/GhostShipDebuffService.h"
#include "battle/systems/AoeAttackReductionStateMachine.h"
#include "battle/systems/AoeDamageSuicideStateMachine.h"
#include "battle/systems/FearSystem.h"
#include "battle/systems/HexStateMachine.h"
#include "battle/systems/RootsStateMachine.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/StormCloudStateMachine.h"
#include "battle/systems/SunriseStateMachine.h"
#include "battle/systems/WaterPuddlesStateMachine.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterDebuffStateMachines(ServiceLocatorCore& locator) {
    locator.Register<HexStateMachine>();
    locator.Register<RootsStateMachine>();
    locator.Register<AoeAttackReductionStateMachine>();
    locator.Register<AoeDamageSuicideStateMachine>();
    // Only the state machine from SleepSystem.h is registered here.
    locator.Register<SleepStateMachine>();
    locator.Register<GhostShipDebuffService>();
    // Its table type is what AbilityWiringTables::DefaultAttackServices returns.
    locator.Register<AttackService>();
    locator.Register<FearStateMachine>();
    locator.Register<WaterPuddlesStateMachine>();
    locator.Register<StormCloudStateMachine>();
    locator.Register<SunriseStateMachine>();
}

}  // namespace Battle::DependencyGroups
