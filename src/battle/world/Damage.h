/*
 * Plain records that refer to units and attack state by bare pointer, so they own none of them and
 * a copy points at the same units. The text form lives in the source file, which needs the full
 * Unit type.
 */
#pragma once
// One damage and one heal instance, as the health service takes them.

#include <optional>
#include <string>
#include <utility>

#include "math/F64.h"

namespace Battle {

class AttackMachineState;
class Unit;

struct Damage {
    Damage(Unit* source, Unit* target, FixMath::F64 damageAmount, std::optional<std::string> damageType,
           bool isDefaultAttack, AttackMachineState* state, FixMath::F64 unmodifiedDamage, bool isReflect)
        : Source(source),
          Target(target),
          DamageAmount(damageAmount),
          DamageType(std::move(damageType)),
          IsDefaultAttack(isDefaultAttack),
          State(state),
          UnmodifiedDamage(unmodifiedDamage),
          IsReflect(isReflect) {}

    // "Source: .., Target: .., DamageType: .., IsDefaultAttack: .., IsReflect: .., DamageAmount: ..".
    std::string ToString() const;

    // May be null, in which case ToString prints empty text for it.
    Unit* Source;
    Unit* Target;
    // Modifiers overwrite this in place: 100 under a resist coefficient of 0.25 becomes 75, and
    // UnmodifiedDamage stays.
    FixMath::F64 DamageAmount;
    std::optional<std::string> DamageType;
    bool IsDefaultAttack;
    AttackMachineState* State;
    FixMath::F64 UnmodifiedDamage;
    bool IsReflect;
};

struct Heal {
    Heal(Unit* source, Unit* target, FixMath::F64 healAmount) : Source(source), Target(target), HealAmount(healAmount) {}

    // "Source: .., Target: .., HealAmount: ..".
    std::string ToString() const;

    Unit* Source;
    Unit* Target;
    FixMath::F64 HealAmount;
};

}  // namespace Battle
