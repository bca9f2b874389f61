#pragma once
// The storm cloud ultimate: a single hit with the ultimate animation that puts the cloud over
// the target's position.

#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/StormCloudMachineState.h"

namespace Battle {

class StormCloudAoeSystem;

class StormCloudStateMachine : public SingleHitUltaAttackStateMachine<StormCloudMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(StormCloudMachineState& state) override;

private:
    // Not owned: the system holds the battle service, which reaches this machine.
    StormCloudAoeSystem* stormCloudAoeSystem_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::StormCloudStateMachine, "Battle.StormCloudStateMachine")
