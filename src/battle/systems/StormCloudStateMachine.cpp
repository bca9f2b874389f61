/*
 * Hands the cast over to the cloud system at the moment of the hit.
 */
#include "battle/systems/StormCloudStateMachine.h"

#include "battle/systems/StormCloudAoeSystem.h"

namespace Battle {

void StormCloudStateMachine::Initialize(IServiceLocator& locator) {
    stormCloudAoeSystem_ = locator.GetInstance<StormCloudAoeSystem>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void StormCloudStateMachine::PerformAttack(StormCloudMachineState& state) {
    // Must be set before AddAoe, which reads it for the search and the effect; the cloud then
    // stays put when the target walks away.
    state.CloudPosition = state.TargetPosition();
    stormCloudAoeSystem_->AddAoe(state);
}

}  // namespace Battle
