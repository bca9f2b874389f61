#pragma once
// The shared driver of one kind of attack state: it accepts a target in range, turns the unit,
// starts the swing and, on battle timers, lets the hit land, the recovery pass and the cooldown
// run out. One instance per state kind and battle; it keeps no per-unit data, so every number
// it uses comes from the state, the unit and the animation data.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/Services.h"
#include "battle/kernel/StateMachine.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

template <class T>
class AttackStateMachine : public DelayedSwitchStateMachine<AttackState, T> {
public:
    using Base = DelayedSwitchStateMachine<AttackState, T>;
    using HandlerMap = typename Base::HandlerMap;
    using HandlerFunction = typename StateChangeHandler<AttackState, T>::Function;

    // How far behind the unit (in its own frame) a target counts as behind its back.
    static inline const FixMath::F64 DIST_LOOK_AT = FixMath::F64::Half;

    AttackStateMachine() {
        AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                              [this](T& state, AttackState from, AttackState to) { StartSwing(state, from, to); });
        AddStateChangeHandler(AttackState::PreAttack, AttackState::PostAttack,
                              [this](T& state, AttackState from, AttackState to) { StartCooldown(state, from, to); });
        AddStateChangeHandler(AttackState::PostAttack, AttackState::CoolDown,
                              [this](T& state, AttackState from, AttackState to) { EndCooldown(state, from, to); });
        AddStateChangeHandler(AttackState::PostAttack, AttackState::Hold,
                              [this](T& state, AttackState from, AttackState to) { EndCooldown(state, from, to); });
    }
    // The handlers refer to this machine.
    AttackStateMachine(const AttackStateMachine&) = delete;
    AttackStateMachine& operator=(const AttackStateMachine&) = delete;

    void Initialize(IServiceLocator& locator) override {
        moveService_ = locator.GetInstance<IMoveService>();
        animationService_ = locator.GetInstance<IAnimationService>();
        battleRandom_ = locator.GetInstance<BattleRandom>();
        Base::Initialize(locator);
    }

    const HandlerMap& Handlers() const override { return handlers_; }

    // Runs only from the target state given, or from any state.
    void AddStateChangeHandler(AttackState prev, AttackState state, HandlerFunction handler) {
        ListOf(state).emplace_back(prev, std::move(handler));
    }
    void AddStateChangeHandler(AttackState state, HandlerFunction handler) {
        ListOf(state).emplace_back(std::move(handler));
    }

    // The per-step entry: an idle state with a live target in range starts its swing.
    void Update(T& state) {
        if (state.State() == AttackState::None && (state.Target() == nullptr || !state.Target()->IsActive())) {
            state.PickNextTarget();
        }
        Unit* target = state.Target();
        if (target == nullptr || state.State() != AttackState::None || !target->IsActive()) {
            return;
        }
        Unit& unit = state.Owner();
        const bool inRange = DistanceToTarget(state) < state.AttackRange();
        const bool behind = moveService_->InverseTransformPoint(unit, target->Position).Z() <= -DIST_LOOK_AT;
        if (!inRange) {
            return;
        }
        if (behind && !state.IsCanAttackBehindBack()) {
            moveService_->LookAt(unit, GetMovePosition(state));
        }
        this->ChangeState(state, AttackState::HasTarget);
    }

    virtual CharacterAnimationType GetAttackAnimation(const T& state) const { return state.AnimationType(); }
    virtual bool IsFixedCooldown() const { return false; }

    // The attack length in whole steps: the state's duration (else its animation's), through
    // every attack-speed modifier of the unit.
    FixMath::F64 GetAttackDuration(T& state) const {
        Unit& unit = state.Owner();
        FixMath::F64 duration = state.AttackDuration();
        if (duration <= FixMath::F64::Zero) {
            duration = animationService_->GetAnimationDuration(unit, GetAttackAnimation(state));
        }
        for (const auto& entry : unit.AspdModifiers) {
            duration = entry.second->ModifyAspd(duration);
        }
        return CeilToTimeStep(duration);
    }

    FixMath::F64 GetSwingDuration(T& state) const {
        return CeilToTimeStep(GetAttackDuration(state) * SwingProportionOrZero(state));
    }

    // Horizontal distance from the unit to the target's edge.
    FixMath::F64 DistanceToTarget(const T& state) const {
        const Unit* target = state.Target();
        FixMath::F64Vec3 to = target->Position;
        FixMath::F64Vec3 from = state.Owner().Position;
        to.SetY(FixMath::F64::Zero);
        from.SetY(FixMath::F64::Zero);
        return FixMath::F64Vec3::Distance(to, from) - target->Radius;
    }

    // Where the unit faces: its overridden move target while not swinging, else the target.
    FixMath::F64Vec3 GetMovePosition(const T& state) const {
        const Unit& unit = state.Owner();
        if (unit.OverriddenMoveTarget() && !state.IsAttacking()) {
            return *unit.OverriddenMoveTarget();
        }
        return state.Target() != nullptr ? state.Target()->Position : state.TargetPosition();
    }

    // Rounded up to whole battle steps. The step is a little under 1/20 s, so an exact multiple
    // of 0.05 s gets one step more.
    static FixMath::F64 CeilToTimeStep(FixMath::F64 value) {
        return FixMath::F64::Ceil(value / SystemsManager::TimeStep) * SystemsManager::TimeStep;
    }

    // Turns to the target, plays the attack and lets the hit come when the swing has passed.
    // Kinds that time their swing their own way call it with a swing of their own.
    void StartSwingInner(T& state, FixMath::F64 swing) {
        Unit& unit = state.Owner();
        moveService_->LookAt(unit, GetMovePosition(state));
        SetAttackAnimation(state);
        this->SetStateAndCallHandlersAfterDelay(state, AttackState::PreAttack, swing);
    }

protected:
    virtual void StartSwing(T& state, AttackState /*from*/, AttackState /*to*/) {
        if (IsImmortalWhenActive(state)) {
            // A second add under the key fails: the earlier swing never reached its cooldown.
            state.Owner().DamageModifiers.Add(AttackMachineState::ImmortalDamageModifierId,
                                              std::make_shared<DamageResistModifier>(FixMath::F64::One));
        }
        StartSwingInner(state, GetSwingDuration(state));
    }

    virtual void SetAttackAnimation(T& state) {
        animationService_->SetAnimation(state.Owner(), GetAttackAnimation(state), GetAttackDuration(state));
    }

    // Into PostAttack: once the recovery has passed (at once for the chained-hit machines).
    void StartCooldown(T& state, AttackState /*from*/, AttackState /*to*/) {
        Unit& unit = state.Owner();
        FixMath::F64 cooldown = AttackMachineStateExtensions::GetCooldownDuration(state);
        if (!IsFixedCooldown()) {
            // The first hit's cooldown is stretched at random, so that a squad does not swing as one.
            const FixMath::F64 factor = state.AttackCount == 1
                                            ? battleRandom_->Range(FixMath::F64::One, FixMath::F64::One + FixMath::F64::Half)
                                            : FixMath::F64::One;
            cooldown = cooldown * factor;
        }
        const bool hold = state.Target() == nullptr || DistanceToTarget(state) <= state.MinAttackDistance();
        const bool blocked = unit.IsMoveBlocked() && !hold;
        const bool idle = (hold && cooldown > FixMath::F64::Zero) || blocked;
        animationService_->ResetAnimation(unit, GetAttackAnimation(state), idle);
        if (idle) {
            animationService_->SetAnimation(unit, CharacterAnimationType::Idle,
                                            animationService_->GetAnimationDuration(unit, CharacterAnimationType::Idle));
        }
        const AttackState next = hold || cooldown == FixMath::F64::Zero ? AttackState::Hold : AttackState::CoolDown;
        state.CooldownTimerId = this->SetStateAndCallHandlersAfterDelay(state, next, cooldown);
        if (IsImmortalWhenActive(state)) {
            unit.DamageModifiers.Remove(AttackMachineState::ImmortalDamageModifierId);
        }
    }

    // The cooldown has passed: idle again, without running handlers.
    void EndCooldown(T& state, AttackState /*from*/, AttackState /*to*/) {
        state.CooldownTimerId.reset();
        state.SetState(AttackState::None);
    }

    std::optional<FixMath::F64> SwingProportion(T& state) const {
        return animationService_->GetSwingProportion(state.Owner(), GetAttackAnimation(state));
    }
    FixMath::F64 SwingProportionOrZero(T& state) const { return SwingProportion(state).value_or(FixMath::F64::Zero); }

    static bool IsImmortalWhenActive(const T& state) {
        const auto* info = state.Ability().AbilityInfoIdRef();
        return info != nullptr && info->IsImmortalWhenActive();
    }

    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<IAnimationService> animationService_;
    std::shared_ptr<BattleRandom> battleRandom_;

private:
    typename Base::HandlerList& ListOf(AttackState state) {
        if (!handlers_.ContainsKey(state)) {
            handlers_.Add(state, {});
        }
        return handlers_.Item(state);
    }

    HandlerMap handlers_;
};

}  // namespace Battle
