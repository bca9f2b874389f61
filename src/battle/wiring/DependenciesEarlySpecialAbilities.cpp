/*
 * Offers the first stretch of special ability services to the locator, using TryRegister
 * throughout so that an earlier registration wins over the one made here. Some of these services
 * have a state machine of a similar name that another group registers as a type of its own. The
 * function only fills the locator; it resolves nothing itself.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/combat/AuraDefenceMachineState.h"
#include "battle/combat/ChargeAttackService.h"
#include "battle/combat/MindControlSystem.h"
#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/combat/RageStateMachine.h"
#include "battle/combat/TeleportService.h"
#include "battle/setup/RebirthServices.h"
#include "battle/systems/AoeAttackReductionStateMachine.h"
#include "battle/systems/AoeDamageStateMachine.h"
#include "battle/systems/AoePullService.h"
#include "battle/systems/AuraBlessingStateMachine.h"
#include "battle/systems/ExtraGoldStateMachine.h"
#include "battle/systems/HexStateMachine.h"
#include "battle/systems/MultiAoeDamageStateMachine.h"
#include "battle/systems/PiercingMoveService.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/RootsStateMachine.h"
#include "battle/systems/SpiritStateMachines.h"
#include "battle/systems/VortexStateMachine.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

// Keep TryRegister when adding a line for a type that another group may own. PowerJumpService
// shows why: RegisterEagerServices supplies a finished object for it, and a skipped call leaves
// that object as the one callers share.
void RegisterEarlySpecialAbilityServices(ServiceLocatorCore& locator) {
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
    // The registered type is the whole template instantiation, state and machine together.
    // Registering AoeAttackReductionStateMachine alone would not fill this entry.
    locator.TryRegister<StateMachineService<AoeAttackReductionMachineState, AoeAttackReductionStateMachine>>();
    locator.TryRegister<MindControlService>();
    locator.TryRegister<PiercingMoveService>();
    // The service and MultiAoeDamageStateMachine, which RegisterEagerServices builds, are
    // different types, so the presence of the machine does not make this call skip.
    locator.TryRegister<MultiAoeDamageService>();
    locator.TryRegister<MultiplyDamageAbilityService>();
}

}  // namespace Battle::DependencyGroups
