#pragma once
// The tentacle's swing: when it takes a target the search for the best strike point starts,
// and the hit strikes there with the point the search has chosen by then.

#include <memory>

#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/TentacleMachineState.h"

namespace Battle {

class TentacleGrabSystem;
class TentacleSearchAreaSystem;

class TentacleStateMachine : public SingleHitUltaAttackStateMachine<TentacleMachineState> {
public:
    TentacleStateMachine();

    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const TentacleMachineState& state) const override {
        return state.AnimationType();
    }

    void SearchTargets(TentacleMachineState& state);

protected:
    void PerformAttack(TentacleMachineState& state) override;

private:
    // Not owned: the grab system holds the battle service, which reaches this machine.
    TentacleSearchAreaSystem* tentacleSearchAreaSystem_ = nullptr;
    TentacleGrabSystem* tentacleGrabSystem_ = nullptr;
};

// Done while the tentacle swings, else Skipped.
class TentacleService final : public StateMachineService<TentacleMachineState, TentacleStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TentacleStateMachine, "Battle.TentacleStateMachine")
EMBER_TYPE_NAME(Battle::TentacleService, "Battle.TentacleService")
