#pragma once
// An attack machine that lands several timed hits per swing: each hit row's cooldown is the
// wait before the next hit, and the last hit's wait ends the attack duration. T holds the hit
// rows (Config().Hits(), each with a Cooldown), CurrentHitCount, MaxHitCount and the TimerId of
// the chain.

#include <charconv>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AttackStateMachine.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

template <class T>
class MultiHitAttackStateMachine : public AttackStateMachine<T> {
public:
    MultiHitAttackStateMachine() {
        this->AddStateChangeHandler(AttackState::HasTarget, AttackState::PreAttack,
                                    [this](T& state, AttackState, AttackState) { StartAttacking(state); });
    }

protected:
    // One hit of the chain.
    virtual void PerformSingleAttack(T& state) = 0;

private:
    void StartAttacking(T& state) {
        state.CurrentHitCount = 0;
        AttackTillEnd(state);
    }

    void AttackTillEnd(T& state) {
        if (state.CurrentHitCount >= state.MaxHitCount) {
            this->timerService_->Kill(state.TimerId, false);
            this->ChangeState(state, AttackState::PostAttack);
            return;
        }
        PerformSingleAttack(state);
        const auto& hits = state.Config().Hits();
        if (state.CurrentHitCount < 0 || static_cast<size_t>(state.CurrentHitCount) >= hits.size()) {
            throw Ember::IndexOutOfRangeException("Index was outside the bounds of the array.");
        }
        FixMath::F64 delay =
            ::Model::Configs::ConfigExtensions::CooldownF64(*hits[static_cast<size_t>(state.CurrentHitCount)]);
        if (state.CurrentHitCount >= state.MaxHitCount - 1) {
            delay = this->GetAttackDuration(state) - GetAllCooldownsTime(state);
        }
        // Written in place: the id keeps its room from one hit to the next.
        char number[24];
        const auto written = std::to_chars(number, number + sizeof(number), this->timerService_->NewUniqueId());
        state.TimerId.assign("multiHitAttack_");
        state.TimerId.append(number, written.ptr);
        T* target = &state;
        this->timerService_->RegisterDelayed(delay, [this, target] { AttackTillEnd(*target); }, state.TimerId);
        state.CurrentHitCount += 1;
    }

    // The waits of every hit but the last, plus the swing.
    FixMath::F64 GetAllCooldownsTime(T& state) {
        const auto& hits = state.Config().Hits();
        FixMath::F64 sum = FixMath::F64::Zero;
        for (int32_t i = 0; i + 1 < static_cast<int32_t>(hits.size()); ++i) {
            sum = sum + ::Model::Configs::ConfigExtensions::CooldownF64(*hits[static_cast<size_t>(i)]);
        }
        return sum + this->GetAttackDuration(state) * this->SwingProportionOrZero(state);
    }
};

}  // namespace Battle
