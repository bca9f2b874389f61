#pragma once
// The snowball ultimate: a single hit with the ultimate animation that shoots the snowball projectile
// at the point where the target stood when it was taken.

#include <memory>

#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"

namespace Battle {

class RangeAttackService;

class SnowballStateMachine : public SingleHitUltaAttackStateMachine<SnowballMachineState> {
public:
    static constexpr const char* RangePivot = "snowball";

    SnowballStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(SnowballMachineState& state) override;

private:
    std::shared_ptr<RangeAttackService> rangeAttackService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SnowballStateMachine, "Battle.SnowballStateMachine")
