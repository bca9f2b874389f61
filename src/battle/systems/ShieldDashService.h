#pragma once
// Runs every unit's shield dash: the wind-up swing on a single-hit ultimate machine, which
// fixes the end point as the swing starts and starts the run as it ends; then the run in
// charge mode with a moving hit area, and at its end the explosion that throws the enemies
// around and a timer that waits out the last animation.

#include <string>
#include <string_view>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/ShieldDashMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class BattleTimeManager;
class BattleTimerService;
class EffectService;
class ThrowAoeSystem;
class UnitPiercingAoeSystem;

class ShieldDashStateMachine : public SingleHitUltaAttackStateMachine<ShieldDashMachineState> {
public:
    ShieldDashStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    // The run starts whatever became of the target.
    bool CanPerformAttack(ShieldDashMachineState& /*state*/) override { return true; }
    // The swing has ended: the run starts.
    void PerformAttack(ShieldDashMachineState& state) override;

private:
    void SetEndPoint(ShieldDashMachineState& state);

    // Not owned: the special-attack updater reaches this machine through its service, and the
    // battlefield service holds that updater.
    EffectService* effectService_ = nullptr;
    UnitPiercingAoeSystem* piercingAoeSystem_ = nullptr;
};

// It keeps the locator's services by plain pointer, for the same reason.
class ShieldDashService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    // Done while the dash or its swing runs, else Skipped.
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    void Start(Unit& unit, ShieldDashMachineState& state);
    void DashStep(Unit& unit, ShieldDashMachineState& state);
    void Arrive(Unit& unit, ShieldDashMachineState& state);
    void Finish(Unit& unit, const std::string& timerId);

    ShieldDashStateMachine* stateMachine_ = nullptr;
    IMoveService* moveService_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    EffectService* effectService_ = nullptr;
    UnitPiercingAoeSystem* piercingAoeSystem_ = nullptr;
    ThrowAoeSystem* throwAoeSystem_ = nullptr;
    BattleTimerService* timerService_ = nullptr;
    BattleTimeManager* timeManager_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ShieldDashStateMachine, "Battle.ShieldDashStateMachine")
EMBER_TYPE_NAME(Battle::ShieldDashService, "Battle.ShieldDashService")
