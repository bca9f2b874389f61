/*
 * Decides which unit the piercing move is aimed at. While the stored target is missing or
 * inactive, Target() only answers with the next one, whereas PromoteTarget() stores it; both ask
 * NeedsNextTarget(), so they switch under the same condition.
 */
#include "battle/combat/PiercingMoveMachineState.h"

#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;

PiercingMoveMachineState::PiercingMoveMachineState(Unit& unit,
                                                   const ::Model::Configs::AbilityPiercingMoveConfig& config,
                                                   IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config), F64::MaxValue,
                         F64::Zero, true),
      config_(&config) {}

bool PiercingMoveMachineState::NeedsNextTarget() const {
    // The qualified call is needed: plain Target() would reach the override below, which calls
    // this method again, without end.
    const Unit* target = AttackMachineState::Target();
    return target == nullptr || !target->IsActive();
}

Unit* PiercingMoveMachineState::Target() const {
    return NeedsNextTarget() ? NextTarget() : AttackMachineState::Target();
}

Unit* PiercingMoveMachineState::PromoteTarget() {
    if (NeedsNextTarget()) {
        SetTarget(NextTarget());
    }
    return AttackMachineState::Target();
}

void PiercingMoveMachineState::Reset() {
    BlinkFinalPosition.reset();
    AttackMachineState::Reset();
}

}  // namespace Battle
