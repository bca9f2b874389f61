/*
 * Constructs a fixed set of attack services, state machines and helpers on the spot and hands the
 * finished objects to the locator. The other groups mostly name a type and leave its creation to
 * the locator. The objects are shared pointers, so the locator and its callers share ownership.
 */
#include "battle/wiring/DependencyGroups.h"

#include <memory>

#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/combat/SummonOwnersService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/systems/AoeDamageStateMachine.h"
#include "battle/systems/DevourService.h"
#include "battle/systems/FireGolemService.h"
#include "battle/systems/LightningAttackService.h"
#include "battle/systems/MultiAoeDamageStateMachine.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/ToadJumpService.h"
#include "battle/systems/VortexStateMachine.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

// The constructors run inside this function and get no arguments, so a type listed here must be
// default constructible and cannot be handed its dependencies through its constructor.
void RegisterEagerServices(ServiceLocatorCore& locator) {
    // Built now rather than on first use.
    locator.Register(std::make_shared<LightningAttackService>());
    locator.Register(std::make_shared<PierceFireAttackService>());
    locator.Register(std::make_shared<DarknessRangeAttackService>());
    locator.Register(std::make_shared<AoeDamageStateMachine>());
    locator.Register(std::make_shared<AoeHealStateMachine>());
    locator.Register(std::make_shared<VortexStateMachine>());
    locator.Register(std::make_shared<PiercingShipStateMachine>());
    // If this has run before RegisterEarlySpecialAbilityServices, the TryRegister for
    // PowerJumpService there finds the type taken and this instance stays.
    locator.Register(std::make_shared<PowerJumpService>());
    locator.Register(std::make_shared<ToadJumpService>());
    locator.Register(std::make_shared<SummonMultipleStateMachine>());
    locator.Register(std::make_shared<MultiAoeDamageStateMachine>());
    locator.Register(std::make_shared<FireGolemService>());
    locator.Register(std::make_shared<DevourService>());
    locator.Register(std::make_shared<SummonOwnersService>());
}

}  // namespace Battle::DependencyGroups
