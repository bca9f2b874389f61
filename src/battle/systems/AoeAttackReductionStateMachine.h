#pragma once
// The area attack reduction ultimate: the target's place is remembered when the swing begins,
// and the hit lays the area there.

#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class AttackReductionAreaSystem;

class AoeAttackReductionStateMachine : public SingleHitUltaAttackStateMachine<AoeAttackReductionMachineState> {
public:
    AoeAttackReductionStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(AoeAttackReductionMachineState& state) override;

private:
    static void SetTargetPosition(AoeAttackReductionMachineState& state, AttackState from, AttackState to);

    // Not owned: the system holds the battle service, which reaches this machine.
    AttackReductionAreaSystem* attackReductionAreaSystem_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoeAttackReductionStateMachine, "Battle.AoeAttackReductionStateMachine")
