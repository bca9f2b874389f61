/*
 * Turns the step from HasTarget to PreAttack into a chain of delayed calls. StartAttacking fixes
 * the end time, then AttackTillEnd hits and schedules itself one tick later, until the end time is
 * reached and it moves the state to PostAttack. The state carries the end time and the id of the
 * pending call, which lets its Reset break the chain. Derived machines supply the hit itself.
 */
#pragma once
// An attack that hits every tick from the end of its swing until its attack time is over, and
// the state it drives.

#include <memory>
#include <string>

#include "base/Format.h"
#include "battle/combat/AttackStateMachine.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/world/IBattleService.h"

namespace Battle {

class DamageOverTimeAttackMachineState : public AttackMachineState {
public:
    DamageOverTimeAttackMachineState(Unit& unit, FixMath::F64 attackDuration, FixMath::F64 attackRange,
                                     FixMath::F64 minAttackDistance, FixMath::F64 tickDuration,
                                     const ::Model::Configs::IAbility& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, attackDuration, attackRange, minAttackDistance, true),
          TickDuration(tickDuration),
          timeManager_(locator.GetInstance<BattleTimeManager>()) {}

    // Seconds between two ticks.
    FixMath::F64 TickDuration;
    // Battle time at which ticking stops.
    FixMath::F64 EndTime = FixMath::F64::Zero;
    // Names the one pending call of the chain and changes with each tick. Reset needs the current
    // value to cancel that call.
    std::string DamageTickTimerId;

    // The tick chain runs outside the timer entries: stopped here.
    void Reset() override {
        AttackMachineState::Reset();
        TimerService->Kill(DamageTickTimerId, false);
        DamageTickTimerId.clear();
    }

    std::string ToString() const override {
        return Ember::Format("{0}, {1}: {2}, {3}: {4}, now: {5}", AttackMachineState::ToString(), "TickDuration",
                             std::to_string(TickDuration.Float()), "EndTime", std::to_string(EndTime.Float()),
                             std::to_string(timeManager_->time.Float()));
    }

private:
    std::shared_ptr<BattleTimeManager> timeManager_;
};

// T has to offer the members of DamageOverTimeAttackMachineState that the chain reads and writes:
// TickDuration, EndTime and DamageTickTimerId.
template <class T>
class DamageOverTimeStateMachine : public AttackStateMachine<T> {
public:
    DamageOverTimeStateMachine() {
        this->AddStateChangeHandler(AttackState::HasTarget, AttackState::PreAttack,
                                    [this](T& state, AttackState, AttackState) { StartAttacking(state); });
    }

    void Initialize(IServiceLocator& locator) override {
        AttackStateMachine<T>::Initialize(locator);
        battleService_ = locator.GetInstance<IBattleService>();
        timeManager_ = locator.GetInstance<BattleTimeManager>();
    }

protected:
    // One tick's hit.
    virtual void PerformSingleAttack(T& state) = 0;
    // A tick whose target is gone takes the next one.
    virtual bool ChangeKilledTarget() const { return true; }

private:
    void StartAttacking(T& state) {
        // With a swing proportion of 0.25, a duration of 4 and a battle time of 10, rest is 0.75
        // and EndTime is 13. At a TickDuration of 1 the hits land at 10, 11 and 12, the first of
        // them at once.
        const FixMath::F64 rest = FixMath::F64::One - this->SwingProportionOrZero(state);
        state.EndTime = timeManager_->time + this->GetAttackDuration(state) * rest;
        AttackTillEnd(state);
    }

    void AttackTillEnd(T& state) {
        // Leaves without scheduling another call, so the chain ends here and the state is not
        // changed.
        if (!battleService_->IsWarRunning()) {
            return;
        }
        // A tick that lands exactly on EndTime does not hit: in the example above, the call at 13
        // only changes the state.
        if (timeManager_->time >= state.EndTime) {
            this->ChangeState(state, AttackState::PostAttack);
            return;
        }
        if (ChangeKilledTarget() && (state.Target() == nullptr || !state.Target()->IsActive())) {
            state.PickNextTarget();
        }
        PerformSingleAttack(state);
        // Stored in the state before the call is registered under it, so the two match whenever
        // Reset runs.
        state.DamageTickTimerId = this->timerService_->NewUniqueIdText();
        // This is the attack state, not the unit under attack. The callback keeps a plain pointer,
        // so the state must outlive the pending call or be Reset first.
        T* target = &state;
        this->timerService_->RegisterDelayed(state.TickDuration, [this, target] { AttackTillEnd(*target); },
                                             state.DamageTickTimerId);
    }

    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<BattleTimeManager> timeManager_;
};

}  // namespace Battle
