#pragma once
// The hex ultimate: a single hit whose hit queues the hex area at the point the swing began on.

#include <memory>

#include "battle/combat/HexMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"

namespace Battle {

class UnitHexAreaSystem;

class HexStateMachine : public SingleHitUltaAttackStateMachine<HexMachineState> {
public:
    HexStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(HexMachineState& state) override;

private:
    // Not owned, as the other ultimates' systems.
    UnitHexAreaSystem* hexSystem_ = nullptr;
};

class HexService final : public StateMachineService<HexMachineState, HexStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::HexStateMachine, "Battle.HexStateMachine")
EMBER_TYPE_NAME(Battle::HexService, "Battle.HexService")
