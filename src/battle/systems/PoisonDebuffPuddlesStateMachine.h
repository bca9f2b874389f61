#pragma once
// The poison debuff puddles ultimate's attack: one swing with the Ulta animation whose hit
// hands the volley to the service, held in its attack for the whole volley.

#include <optional>

#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "math/F64.h"

namespace Battle {

class PoisonDebuffPuddlesStateMachine : public SingleHitUltaAttackStateMachine<PoisonDebuffPuddlesMachineState> {
protected:
    void PerformAttack(PoisonDebuffPuddlesMachineState& state) override {
        state.CurrentPhase = PoisonDebuffPuddlesMachineState::Phase::StartFinish;
    }
    // One attack length per puddle.
    std::optional<FixMath::F64> GetPostAttackDelay(PoisonDebuffPuddlesMachineState& state) override {
        return GetAttackDuration(state) * state.NumPuddles();
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonDebuffPuddlesStateMachine, "Battle.PoisonDebuffPuddlesStateMachine")
