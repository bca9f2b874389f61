/*
 * Splits the form between two swing machines and a service that picks one of them per call. The
 * service hands the outer MetamorphMachineState to the first machine, or its Inner state to the
 * second, so each machine works on its own state type.
 */
#pragma once
// The metamorph: the outer swing starts the form (troops aiming at the unit lose it, a cast,
// then multiplied damage and attack speed); while transformed the inner machine shoots.

#include <memory>
#include <string_view>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class AttackService;
class BattleTimerService;
class BattlefieldService;
class EffectService;
class RangeAttackService;

// Owns the phase changes from None to Cast to Attack and back to None; the form's modifiers are
// added only on entering Attack.
class MetamorphStateMachine : public SingleHitUltaAttackStateMachine<MetamorphMachineState> {
public:
    // The key of the form's attack and attack-speed modifiers.
    static constexpr std::string_view ModifierId = "metamorph";

    void Initialize(IServiceLocator& locator) override;

    // These three serve one form: ActivateMetamorph runs on the hit, the other two from timers.
    // ActivateAttack does nothing unless the phase is Cast.
    void ActivateMetamorph(MetamorphMachineState& state);
    void ActivateAttack(MetamorphMachineState& state);
    void DeactivateMetamorph(MetamorphMachineState& state);
    void ResetAttackStates(Unit& metamorph);
    void TryResetAttackState(Unit& unit, Unit& metamorph);
    void TryResetAttackState(AttackMachineState& state, Unit& metamorph);

protected:
    void PerformAttack(MetamorphMachineState& state) override;

private:
    // Raw pointers to instances obtained from the locator, null until Initialize.
    BattlefieldService* battlefieldService_ = nullptr;
    EffectService* effectService_ = nullptr;
    BattleTimerService* timers_ = nullptr;
};

// Fires the unit's default attack as a projectile: the attack value and effects come from the
// default attack state, the pivot and target from its own.
class MetamorphAttackStateMachine : public SingleHitUltaAttackStateMachine<MetamorphAttackMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const MetamorphAttackMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta2;
    }

protected:
    void PerformAttack(MetamorphAttackMachineState& state) override;

private:
    RangeAttackService* rangeAttackService_ = nullptr;
    AttackService* attackService_ = nullptr;
};

class MetamorphService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    MetamorphStateMachine* stateMachine_ = nullptr;
    MetamorphAttackStateMachine* attackStateMachine_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MetamorphStateMachine, "Battle.MetamorphStateMachine")
EMBER_TYPE_NAME(Battle::MetamorphAttackStateMachine, "Battle.MetamorphAttackStateMachine")
EMBER_TYPE_NAME(Battle::MetamorphService, "Battle.MetamorphService")
