/*
 * Gives the taunt state checked access to its row, and a reset that also cancels a timer still
 * pending.
 */
#include "base/Exceptions.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/BattleTimerService.h"

namespace Battle {

const ::Model::Configs::AbilityAoeAggressionConfig& AoeAggressionMachineState::Config() const {
    if (config_ == nullptr) {
        throw Ember::InvalidCastException("The taunt state was made from a row that is not an aggression row");
    }
    return *config_;
}

void AoeAggressionMachineState::Reset() {
    DefaultAttackMachineState::Reset();
    IsInProgress = false;
    // Clearing the id after the kill keeps a second Reset from killing the same timer again.
    if (!TimerId.empty()) {
        Locator().GetInstance<BattleTimerService>()->Kill(TimerId, false);
    }
    TimerId.clear();
}

}  // namespace Battle
