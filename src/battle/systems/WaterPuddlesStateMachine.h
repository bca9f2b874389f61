#pragma once
// The water puddles ultimate: a single hit with the ultimate animation whose hit starts the
// puddle target search around the caster.

#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/WaterPuddlesMachineState.h"

namespace Battle {

class WaterPuddlesTargeterSystem;

class WaterPuddlesStateMachine : public SingleHitUltaAttackStateMachine<WaterPuddlesMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(WaterPuddlesMachineState& state) override;

private:
    // Not owned: the targeter holds the battle service, which reaches this machine.
    WaterPuddlesTargeterSystem* waterPuddlesTargeterSystem_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::WaterPuddlesStateMachine, "Battle.WaterPuddlesStateMachine")
