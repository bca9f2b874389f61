#pragma once
// What a unit does with one of its abilities: made per unit and ability by the machine-state
// table, with the ability's cooldown duration. A stand-in base for now: it keeps the unit, the
// row, its phase, its targets and attack distances, and whether it may attack; it runs no attack.

#include <string_view>

#include "battle/core/MachineState.h"
#include "battle/core/Services.h"
#include "battle/units/AttackState.h"
#include "config/battle/IAbility.h"
#include "math/F64.h"

namespace Battle {

class Unit;

class AttackMachineState : public DelayedMachineState<AttackState> {
public:
    AttackMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DelayedMachineState<AttackState>(locator), unit_(&unit), ability_(&ability), locator_(&locator) {}
    AttackMachineState(const AttackMachineState&) = delete;
    AttackMachineState& operator=(const AttackMachineState&) = delete;
    ~AttackMachineState() override = default;

    // The declared full name, for messages.
    virtual std::string_view MachineStateTypeName() const = 0;

    Unit& Owner() const { return *unit_; }
    const ::Model::Configs::IAbility& Ability() const { return *ability_; }
    IServiceLocator& Locator() const { return *locator_; }

    // Seconds of battle time between two uses.
    FixMath::F64 CooldownDuration;

    // Targets are not owned; null for none.
    virtual Unit* Target() const { return target_; }
    virtual void SetTarget(Unit* value) { target_ = value; }
    // Taken over as Target when the state is ready for a new one.
    virtual Unit* NextTarget() const { return nextTarget_; }
    virtual void SetNextTarget(Unit* target) { nextTarget_ = target; }
    // A special state that follows the default state's targets.
    bool UseDefaultTarget = false;

    FixMath::F64 AttackRange = FixMath::F64::Zero;
    FixMath::F64 MinAttackDistance = FixMath::F64::Zero;

    // Whether a swing is under way (has a target, before or after the hit).
    virtual bool IsAttacking() const {
        AttackState state = State();
        return state == AttackState::HasTarget || state == AttackState::PreAttack || state == AttackState::PostAttack;
    }

    // The state may act.
    bool ShouldAttack = true;
    Battle::RotationMode RotationMode = Battle::RotationMode::RotateToDefaultTarget;
    virtual void EnableAttack() { ShouldAttack = true; }
    virtual void DisableAttack() { ShouldAttack = false; }

private:
    Unit* unit_;
    const ::Model::Configs::IAbility* ability_;
    IServiceLocator* locator_;
    Unit* target_ = nullptr;
    Unit* nextTarget_ = nullptr;
};

}  // namespace Battle

#define EMBER_PLACEHOLDER_MACHINE_STATE(Name, FullName)                                     \
    namespace Battle {                                                                      \
    class Name : public ::Battle::AttackMachineState {                                      \
    public:                                                                                 \
        using AttackMachineState::AttackMachineState;                                       \
        std::string_view MachineStateTypeName() const override { return FullName; }         \
    };                                                                                      \
    }                                                                                       \
    EMBER_TYPE_NAME(Battle::Name, FullName)
