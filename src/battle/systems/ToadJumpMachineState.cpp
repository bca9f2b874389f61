/*
 * Ties the attack state's life cycle to ToadJumpService, which runs the jump; a reset reaches the
 * service only when no search or jump is going on.
 */
#include "battle/systems/ToadJumpMachineState.h"

#include "battle/systems/ToadJumpService.h"

namespace Battle {

ToadJumpMachineState::ToadJumpMachineState(Unit& unit, const ::Model::Configs::AbilityToadJumpConfig& config,
                                           IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, FixMath::F64::Zero, FixMath::F64(ToadJumpService::MaxJumpRange),
                         FixMath::F64::Zero, false),
      Config(&config),
      service_(locator.GetInstance<ToadJumpService>().get()) {}

void ToadJumpMachineState::Reset() {
    AttackMachineState::Reset();
    // Stop's undo branch needs phase Jump, so from here it only aborts the timeline.
    if (CurrentPhase == Phase::None) {
        service_->Stop(*this);
    }
}

}  // namespace Battle
