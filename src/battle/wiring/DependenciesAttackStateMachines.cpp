/*
 * Registers the state machines for attacks, along with the criteria checker and the updater for
 * attack states. It runs right after RegisterCoreServices and adds no interfaces, so each class is
 * requested by its own type.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/ChargeAttackService.h"
#include "battle/combat/CriteriaChecker.h"
#include "battle/combat/DefaultAttackStateMachine.h"
#include "battle/combat/RageStateMachine.h"
#include "battle/systems/AuraBlessingStateMachine.h"
#include "battle/systems/ExtraGoldStateMachine.h"
#include "battle/systems/SpiritStateMachines.h"
#include "battle/systems/VortexStateMachine.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterAttackStateMachines(ServiceLocatorCore& locator) {
    locator.Register<DefaultAttackStateMachine>();
    locator.Register<CriteriaChecker>();
    locator.Register<AttackStateUpdater>();
    // Declared in ChargeAttackService.h, despite the different name.
    locator.Register<ChargeAttackStateMachine>();
    locator.Register<ExtraGoldStateMachine>();
    locator.Register<AuraBlessingStateMachine>();
    // Declared in VortexStateMachine.h.
    locator.Register<WhirlwindAttackStateMachine>();
    // This and the next machine share one header but are separate registrations.
    locator.Register<SpiritActivationStateMachine>();
    locator.Register<SpiritAttackStateMachine>();
    locator.Register<RageStateMachine>();
}

}  // namespace Battle::DependencyGroups
