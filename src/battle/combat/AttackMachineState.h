#pragma once
// What a unit does with one of its abilities: made per unit and ability by the machine-state
// table. It holds the per-unit data of the attack (phase, targets, durations, counters, timer
// ids); the shared state machines move it through its phases on battle time.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/AttackCriteria.h"
#include "battle/combat/AttackState.h"
#include "battle/kernel/Event.h"
#include "battle/kernel/MachineState.h"
#include "battle/kernel/Services.h"
#include "battle/world/CharacterAnimationType.h"
#include "config/battle/IAbility.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace Battle {

class Unit;
class BattleTimeManager;
class PlayerAbilitiesSystem;

class AttackMachineState : public DelayedMachineState<AttackState> {
public:
    // Looks up the ability's criteria, then its cooldown: an unregistered config type fails with
    // the criteria error before the cooldown one.
    AttackMachineState(IServiceLocator& locator, Unit& unit, const ::Model::Configs::IAbility& ability,
                       FixMath::F64 attackDuration, FixMath::F64 attackRange, FixMath::F64 minAttackDistance,
                       bool useDefaultTarget);
    AttackMachineState(const AttackMachineState&) = delete;
    AttackMachineState& operator=(const AttackMachineState&) = delete;
    ~AttackMachineState() override = default;

    // The declared full name, for messages.
    virtual std::string_view MachineStateTypeName() const = 0;

    Unit& Owner() const { return *unit_; }
    const ::Model::Configs::IAbility& Ability() const { return *ability_; }
    IServiceLocator& Locator() const { return *locator_; }

    // Seconds of battle time between two uses.
    virtual FixMath::F64 CooldownDuration() const { return cooldownDuration_; }
    void SetCooldownDuration(FixMath::F64 value) { cooldownDuration_ = value; }
    // The ability's trigger criterion.
    std::shared_ptr<const IAttackCriteria> Criteria;
    bool CheckCriteria() const;

    // Targets are not owned; null for none.
    virtual Unit* Target() const { return target_; }
    // A change of unit stamps TargetSetTimestamp with the battle time.
    virtual void SetTarget(Unit* value);
    // Taken over as Target when the state is ready for a new one.
    virtual Unit* NextTarget() const { return nextTarget_; }
    virtual void SetNextTarget(Unit* target) { nextTarget_ = target; }
    // A special state that follows the default state's targets.
    bool UseDefaultTarget = false;

    // Reach, measured from the target's edge.
    virtual FixMath::F64 AttackRange() const { return attackRange_; }
    virtual void SetAttackRange(FixMath::F64 value) { attackRange_ = value; }
    // At or below this distance the unit holds still during its cooldown.
    virtual FixMath::F64 MinAttackDistance() const { return minAttackDistance_; }
    virtual void SetMinAttackDistance(FixMath::F64 value) { minAttackDistance_ = value; }

    // Whether a swing is under way (has a target, before or after the hit).
    virtual bool IsAttacking() const {
        AttackState state = State();
        return state == AttackState::HasTarget || state == AttackState::PreAttack || state == AttackState::PostAttack;
    }

    // The state may act.
    bool ShouldAttack = true;
    virtual Battle::RotationMode RotationMode() const { return Battle::RotationMode::RotateToDefaultTarget; }
    // A hero's special state acts again only when the player's abilities are on auto use.
    virtual void EnableAttack();
    // A troop's state also drops its phase and targets; a hero's keeps them.
    virtual void DisableAttack();

    static constexpr std::string_view DefaultPivot = "range";
    static constexpr std::string_view ImmortalDamageModifierId = "ImmortalAbility";

    // Swing plus recovery in seconds; 0 or less stands for the attack animation's length.
    virtual FixMath::F64 AttackDuration() const { return attackDuration_; }
    // Hits performed so far.
    int32_t AttackCount = 0;
    // The running cooldown timer, none when empty.
    std::optional<std::string> CooldownTimerId;
    // The initial cooldown has been applied.
    bool IsInitialized = false;
    // The default attack's AttackCount when this ability last fired.
    int32_t CurrentTriggerCount = 0;
    // Battle time at which Target last changed.
    FixMath::F64 TargetSetTimestamp = FixMath::F64::Zero;
    Event<AttackMachineState&> Disposed;

    // Stops the pending switches, back to None without targets; counters and cooldown id stay.
    void Reset() override;

    virtual const ::Model::Configs::AbilityRestrictionConfig* SourceRestrictionConfig() const;
    virtual const ::Model::Configs::AbilityRestrictionConfig* TargetRestrictionConfig() const;
    virtual std::string_view Pivot() const { return DefaultPivot; }
    virtual CharacterAnimationType AnimationType() const { return CharacterAnimationType::Attack; }
    virtual bool IsCanAttackBehindBack() const { return false; }
    virtual bool IsPassive() const { return false; }
    // The target's position, else where the target was last seen.
    virtual FixMath::F64Vec3 TargetPosition() const;
    void SetTargetTransform();
    void PickNextTarget();
    bool IsDefaultAttackState() const;
    // The presentation-side attack length, not rounded to steps; the simulation never reads it.
    FixMath::F64 GetAttackDuration() const;

    // Carries data over from the state this one replaces (the same ability at another level).
    virtual void OnMachineStateUpdated(AttackMachineState& /*previous*/) {}
    virtual void OnEnableAttack() {}
    virtual void OnDisableAttack() {}
    void Dispose();
    std::string ToString() const override;

protected:
    virtual void DisposeInternal() {}

private:
    struct SimpleTransform {
        FixMath::F64Vec3 Position;
        FixMath::F64Quat Rotation = FixMath::F64Quat::Identity();
    };

    std::shared_ptr<BattleTimeManager> battleTimeManager_;
    std::shared_ptr<PlayerAbilitiesSystem> playerAbilitiesSystem_;
    Unit* unit_;
    const ::Model::Configs::IAbility* ability_;
    IServiceLocator* locator_;
    FixMath::F64 attackDuration_;
    FixMath::F64 cooldownDuration_;
    FixMath::F64 attackRange_;
    FixMath::F64 minAttackDistance_;
    Unit* target_ = nullptr;
    Unit* nextTarget_ = nullptr;
    SimpleTransform targetTransform_;
};

namespace AttackMachineStateExtensions {
// CooldownDuration through the unit's attack-speed modifiers in insertion order; those kept to
// the default attack are skipped for any other state.
FixMath::F64 GetCooldownDuration(const AttackMachineState& state);
// The given duration through every attack-speed modifier, for views.
FixMath::F64 GetAttackDuration(const AttackMachineState& state, FixMath::F64 defaultAttackDuration);
}  // namespace AttackMachineStateExtensions

}  // namespace Battle

// A kind not written yet: made from its row like the real kind, with no durations or reach.
#define EMBER_PLACEHOLDER_MACHINE_STATE(Name, FullName)                                     \
    namespace Battle {                                                                      \
    class Name : public ::Battle::AttackMachineState {                                      \
    public:                                                                                 \
        Name(::Battle::Unit& unit, const ::Model::Configs::IAbility& ability,               \
             ::Battle::IServiceLocator& locator)                                            \
            : AttackMachineState(locator, unit, ability, ::FixMath::F64::Zero,              \
                                 ::FixMath::F64::Zero, ::FixMath::F64::Zero, false) {}      \
        std::string_view MachineStateTypeName() const override { return FullName; }         \
    };                                                                                      \
    }                                                                                       \
    EMBER_TYPE_NAME(Battle::Name, FullName)
