#pragma once
// The object modifiers a unit keeps by id: incoming damage, health, outgoing attack, move speed
// and attack speed. The damage and heal pipeline and the modifier service give them their work;
// here they are what the unit's tables hold.

#include <string>

#include "math/F64.h"

namespace Battle {

class UnitModifier {
public:
    virtual ~UnitModifier() = default;
    // The text of the unit's debug dump.
    virtual std::string ToString() const = 0;
};

class IDamageModifier : public UnitModifier {};

class IHealthModifier : public UnitModifier {};

class IAttackModifier : public UnitModifier {};

class IAspdModifier : public UnitModifier {};

class ISpeedModifier : public UnitModifier {
public:
    // The speed factor after this modifier, given the factor folded so far.
    virtual FixMath::F64 ModifySpeed(FixMath::F64 speed) const = 0;
};

}  // namespace Battle
