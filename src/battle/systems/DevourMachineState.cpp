/*
 * Holds the data of one devour and keeps its attack flag off while idle; the phases are advanced
 * from outside.
 */
#include "battle/systems/DevourMachineState.h"

#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;

DevourMachineState::DevourMachineState(Unit& unit, const ::Model::Configs::AbilityDevourConfig& config,
                                       IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, F64::Zero, F64(999), F64::Zero, false), Config(&config) {
    ShouldAttack = false;
}

void DevourMachineState::Reset() {
    AttackMachineState::Reset();
    CurrentPhase = Phase::None;
    EndTime = F64::Zero;
}

void DevourMachineState::OnEnableAttack() {
    AttackMachineState::OnEnableAttack();
    // The base call runs first and its result is overridden only when idle; a devour in progress
    // keeps it.
    if (CurrentPhase == Phase::None) {
        ShouldAttack = false;
    }
}

// A unit without stats gets speed zero.
F64 DevourMachineState::ApproachSpeed() const { return Owner().Stats ? Owner().Stats->MoveSpeedF64() : F64::Zero; }

}  // namespace Battle
