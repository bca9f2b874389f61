#pragma once
// The tornado ultimate: a single hit with the ultimate animation that shoots the tornado projectile
// at the point where the target stood when it was taken.

#include <memory>

#include "battle/combat/TornadoMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"

namespace Battle {

class RangeAttackService;

class TornadoStateMachine : public SingleHitUltaAttackStateMachine<TornadoMachineState> {
public:
    static constexpr const char* RangePivot = "tornado";

    TornadoStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(TornadoMachineState& state) override;

private:
    std::shared_ptr<RangeAttackService> rangeAttackService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TornadoStateMachine, "Battle.TornadoStateMachine")
