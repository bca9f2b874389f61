#pragma once
// The pull claws: a single-hit ultimate. The wind-up fixes where the claws appear, beyond the
// unit towards its target; the throw sends them back to the unit's blow pivot, and a share of
// the attack later the blow frees the catch and hits the area in front of the unit.

#include <memory>

#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class AbilityPivotSharedDataRegistry;
class PullClawsSystem;
class RangeAttackService;
class UnitAreaOfEffectSystem;

class PullClawsStateMachine : public SingleHitUltaAttackStateMachine<PullClawsMachineState> {
public:
    static constexpr const char* DamagePivot = "ultaDamagePivot";
    static constexpr const char* PullClawsPivot = "pullClaws";

    PullClawsStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    bool CanPerformAttack(PullClawsMachineState& /*state*/) override { return true; }
    void PerformAttack(PullClawsMachineState& state) override;

private:
    static void SetStartPosition(PullClawsMachineState& state);
    void Blow(PullClawsMachineState& state);
    FixMath::F64Vec3 DamagePosition(const PullClawsMachineState& state) const;

    // Not owned: locator services that outlive the machine's use.
    RangeAttackService* rangeAttackService_ = nullptr;
    PullClawsSystem* pullClawsSystem_ = nullptr;
    UnitAreaOfEffectSystem* areaSystem_ = nullptr;
    AbilityPivotSharedDataRegistry* pivots_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PullClawsStateMachine, "Battle.PullClawsStateMachine")
