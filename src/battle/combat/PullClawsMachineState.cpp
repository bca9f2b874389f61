/*
 * Tracks the phase of one unit's claw throw and raises an event when it changes; a reset runs the
 * base reset, drops the pending timer and returns to None.
 */
#include "battle/combat/PullClawsMachineState.h"

#include "battle/combat/RangeProjectile.h"
#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;

PullClawsMachineState::PullClawsMachineState(Unit& unit, const ::Model::Configs::AbilityPullClawsConfig& config,
                                             IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config), F64(999),
                         F64::Zero, true),
      config_(&config) {}

void PullClawsMachineState::SetCurrentPhase(Phase phase) {
    if (phase == phase_) {
        return;
    }
    // Stored before the event fires, so a listener that reads CurrentPhase already sees the new
    // phase.
    phase_ = phase;
    PhaseChangedEvent.Invoke(phase);
}

void PullClawsMachineState::Reset() {
    AttackMachineState::Reset();
    if (!DamageTimerId.empty()) {
        TimerService->Kill(DamageTimerId, false);
        DamageTimerId.clear();
    }
    // Goes through the setter so that listeners hear of the return to None.
    SetCurrentPhase(Phase::None);
}

}  // namespace Battle
