#pragma once
// Attack machines that land one hit per swing: the plain one (the default attack's), the
// ultimate one (ultimate animation, fixed cooldown, may hit a target that died during the
// swing) and the targetless ultimate, which hits even without a target.

#include <optional>

#include "battle/combat/AttackStateMachine.h"

namespace Battle {

template <class T>
class SingleHitAttackStateMachine : public AttackStateMachine<T> {
public:
    SingleHitAttackStateMachine() {
        this->AddStateChangeHandler(AttackState::HasTarget, AttackState::PreAttack,
                                    [this](T& state, AttackState from, AttackState to) { OnSwingEnd(state, from, to); });
    }

protected:
    // The hit itself.
    virtual void PerformAttack(T& state) = 0;
    virtual bool CanAttackKilledTarget(T& /*state*/) { return false; }
    virtual bool CanPerformAttack(T& state) {
        Unit* target = state.Target();
        return target != nullptr && (CanAttackKilledTarget(state) || target->IsActive());
    }
    // The rest of the attack after the hit, in whole steps; none without a swing proportion.
    virtual std::optional<FixMath::F64> GetPostAttackDelay(T& state) {
        if (!GetSwingProportion(state)) {
            return std::nullopt;
        }
        return this->GetAttackDuration(state) - this->GetSwingDuration(state);
    }
    virtual std::optional<FixMath::F64> GetSwingProportion(T& state) { return this->SwingProportion(state); }

private:
    // The swing has passed: an unperformed hit is not counted.
    void OnSwingEnd(T& state, AttackState /*from*/, AttackState /*to*/) {
        if (CanPerformAttack(state)) {
            state.AttackCount += 1;
            PerformAttack(state);
        }
        this->SetStateAndCallHandlersAfterDelay(state, AttackState::PostAttack,
                                                GetPostAttackDelay(state).value_or(FixMath::F64::Zero));
    }
};

template <class T>
class SingleHitUltaAttackStateMachine : public SingleHitAttackStateMachine<T> {
public:
    CharacterAnimationType GetAttackAnimation(const T& /*state*/) const override { return CharacterAnimationType::Ulta; }
    bool IsFixedCooldown() const override { return true; }

protected:
    bool CanAttackKilledTarget(T& /*state*/) override { return true; }
};

template <class T>
class TargetlessSingleHitUltaAttackStateMachine : public SingleHitUltaAttackStateMachine<T> {
public:
    TargetlessSingleHitUltaAttackStateMachine() {
        // After StartSwing: keeps the target's place and facing for a hit after its death.
        this->AddStateChangeHandler(AttackState::HasTarget,
                                    [](T& state, AttackState, AttackState) { state.SetTargetTransform(); });
    }

protected:
    bool CanPerformAttack(T& /*state*/) override { return true; }
};

}  // namespace Battle
