/*
 * Bundles the values of a hit so that they travel as one argument. The shorter constructor leaves
 * the pivot key and the stun time at their defaults, while the longer one takes both from the
 * caller.
 */
#pragma once
// One default-attack hit as the variant's attack service receives it.

#include <optional>
#include <string>
#include <utility>

#include "math/F64.h"

namespace Battle {

class Unit;

class DefaultAttackParameters {
public:
    // The leading :: is needed throughout the class, because its member named Unit hides the class
    // of that name.
    DefaultAttackParameters(::Battle::Unit* unit, ::Battle::Unit* target, FixMath::F64 damage, std::optional<std::string> attackType,
                            bool isAoe)
        : Unit(unit), Target(target), Damage(damage), AttackType(std::move(attackType)), IsAoe(isAoe) {}
    DefaultAttackParameters(::Battle::Unit* unit, ::Battle::Unit* target, FixMath::F64 damage, std::string pivot,
                            std::optional<std::string> attackType, FixMath::F64 stunTime, bool isAoe)
        : Unit(unit),
          Target(target),
          Damage(damage),
          Pivot(std::move(pivot)),
          StunTime(stunTime),
          AttackType(std::move(attackType)),
          IsAoe(isAoe) {}

    // The attacker.
    ::Battle::Unit* Unit;
    ::Battle::Unit* Target;
    FixMath::F64 Damage;
    // The projectile pivot key.
    std::string Pivot;
    FixMath::F64 StunTime = FixMath::F64::Zero;
    std::optional<std::string> AttackType;
    bool IsAoe;

    // Copies out five of the seven fields; AttackType and IsAoe are left out and have to be read
    // from the object.
    void Deconstruct(::Battle::Unit*& unit, ::Battle::Unit*& target, FixMath::F64& damage, std::string& pivot,
                     FixMath::F64& stunTime) const {
        unit = Unit;
        target = Target;
        damage = Damage;
        pivot = Pivot;
        stunTime = StunTime;
    }
};

}  // namespace Battle
