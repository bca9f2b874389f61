#pragma once
// The sunrise: the hit starts two timers, the flame a second later and the buff area near the
// end of the cast.

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/SunriseMachineState.h"

namespace Battle {

class BattleTimerService;
class UnitFlameSystem;
class UnitSunriseBuffSystem;

class SunriseStateMachine : public SingleHitAttackStateMachine<SunriseMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const SunriseMachineState& /*state*/) const override {
        return CharacterAnimationType::Idle;
    }
    bool IsFixedCooldown() const override { return true; }

    void FlameActivate(SunriseMachineState& state);
    void BuffActivate(SunriseMachineState& state);

protected:
    void SetAttackAnimation(SunriseMachineState& state) override;
    void PerformAttack(SunriseMachineState& state) override;

private:
    // Not owned: the systems are the locator's.
    UnitFlameSystem* unitFlameSystem_ = nullptr;
    UnitSunriseBuffSystem* unitSunriseBuffSystem_ = nullptr;
    BattleTimerService* battleTimerService_ = nullptr;
};

class SunriseService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    SunriseStateMachine* stateMachine_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SunriseStateMachine, "Battle.SunriseStateMachine")
EMBER_TYPE_NAME(Battle::SunriseService, "Battle.SunriseService")
