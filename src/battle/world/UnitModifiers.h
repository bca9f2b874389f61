#pragma once
// The object modifiers a unit keeps by id: incoming damage, health, outgoing attack, move speed
// and attack speed. The damage and heal pipeline and the modifier service give them their work;
// here they are what the unit's tables hold.

#include <string>
#include <utility>
#include <vector>

#include "math/F64.h"

namespace Battle {

struct Damage;
class Unit;

// What each damage modifier did, for reports: (modifier name, its parameter).
using DamageChanges = std::vector<std::pair<std::string, FixMath::F64>>;

class UnitModifier {
public:
    virtual ~UnitModifier() = default;
    // The text of the unit's debug dump.
    virtual std::string ToString() const = 0;
};

class IDamageModifier : public UnitModifier {
public:
    // Rewrites damage.DamageAmount; appends one entry to changes when given (the battle passes none).
    virtual void ModifyDamage(Damage& damage, DamageChanges* changes) const = 0;
};

// Applied and taken off through the health service.
class IHealthModifier : public UnitModifier {
public:
    virtual void ModifyHealth(Unit& unit) const = 0;
    virtual void RemoveModifier(Unit& unit) const = 0;
    virtual void ModifyMaxHealth(Unit& unit) const = 0;
};

class IAttackModifier : public UnitModifier {
public:
    virtual FixMath::F64 ModifyAttack(FixMath::F64 attack) const = 0;
};

class IAspdModifier : public UnitModifier {
public:
    // An attack or cooldown duration after this modifier.
    virtual FixMath::F64 ModifyAspd(FixMath::F64 duration) const = 0;
    // Only the default attack's durations are scaled.
    virtual bool OnlyDefaultAttack() const = 0;
};

class ISpeedModifier : public UnitModifier {
public:
    // The speed factor after this modifier, given the factor folded so far.
    virtual FixMath::F64 ModifySpeed(FixMath::F64 speed) const = 0;
};

}  // namespace Battle
