#pragma once
// The roots ultimate: a single hit whose hit places the roots area at the point the swing
// began on.

#include "battle/combat/MachineStates.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"

namespace Battle {

class UnitRootsSystem;

class RootsStateMachine : public SingleHitUltaAttackStateMachine<RootsMachineState> {
public:
    RootsStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(RootsMachineState& state) override;

private:
    // Not owned, as the other ultimates' systems.
    UnitRootsSystem* rootsSystem_ = nullptr;
};

class RootsService final : public StateMachineService<RootsMachineState, RootsStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RootsStateMachine, "Battle.RootsStateMachine")
EMBER_TYPE_NAME(Battle::RootsService, "Battle.RootsService")
