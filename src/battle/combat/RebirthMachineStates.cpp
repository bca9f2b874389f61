/*
 * Holds the state behaviour of the rebirth and resurrection abilities: what survives when one
 * state replaces another, when a pending timer is dropped, and how a change of the rebirth flag is
 * announced.
 */
#include "battle/combat/RebirthMachineStates.h"

#include "battle/kernel/BattleTimerService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

RebirthMachineStateBase::RebirthMachineStateBase(Unit& unit, const ::Model::Configs::IAbility& ability,
                                                 IServiceLocator& locator)
    : AttackMachineState(locator, unit, ability, F64::Zero, F64::FromInt(999), F64::Zero, true) {}

void RebirthMachineStateBase::Reset() {
    AttackMachineState::Reset();
    // On an active battlefield the timer keeps running through a reset. Clearing the id stops a
    // second reset from killing it again.
    if (!AfterRebirthTimerId.empty() && (Battlefield == nullptr || !Battlefield->IsActive())) {
        TimerService->Kill(AfterRebirthTimerId, false);
        AfterRebirthTimerId.clear();
    }
}

void RebirthMachineStateBase::OnMachineStateUpdated(AttackMachineState& previous) {
    if (auto* source = dynamic_cast<RebirthMachineStateBase*>(&previous)) {
        // Without this the new state would have no battlefield, and Reset would take it as
        // inactive.
        Battlefield = source->Battlefield;
    }
}

void RebirthMachineStateBase::SetIsRebirthInProgress(bool value) {
    // Repeated values stay silent: true, true, false raises the event twice.
    if (isRebirthInProgress_ == value) {
        return;
    }
    isRebirthInProgress_ = value;
    RebirthEvent.Invoke(value);
}

void RebirthLimitedMachineState::OnMachineStateUpdated(AttackMachineState& previous) {
    RebirthMachineStateBase::OnMachineStateUpdated(previous);
    if (auto* source = dynamic_cast<RebirthLimitedMachineState*>(&previous)) {
        // The count goes on across the change: after 2 deaths the new state starts at 2.
        NumDeaths = source->NumDeaths;
    }
}

ResurrectionMachineState::ResurrectionMachineState(Unit& unit,
                                                   const ::Model::Configs::AbilityResurrectionConfig& config,
                                                   IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, F64::Zero, F64::Zero, F64::Zero, true), config_(&config) {
    // Building the state already changes the unit, replacing its dispose delay.
    unit.DisposeDelay = config.GhostLifetimeF64();
}

}  // namespace Battle
