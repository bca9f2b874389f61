#pragma once
// Drives every unit's default attack: one hit per swing, handed with its attack type, pivot and
// stun time to the attack service.

#include <memory>

#include "battle/combat/AttackService.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class DefaultAttackStateMachine : public SingleHitAttackStateMachine<DefaultAttackMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    bool CanAttackKilledTarget(DefaultAttackMachineState& state) override { return state.CanAttackKilledTarget(); }
    void PerformAttack(DefaultAttackMachineState& state) override;

private:
    std::shared_ptr<AttackService> attackService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DefaultAttackStateMachine, "Battle.DefaultAttackStateMachine")
