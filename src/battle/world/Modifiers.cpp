// The health modifiers' work on a unit.

#include "base/Format.h"
#include "battle/world/AddHealthModifier.h"
#include "battle/world/FixHealthModifier.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;

namespace {

F64 BaseHealth(const Unit& unit) { return unit.Stats ? F64(unit.Stats->Health()) : F64::Zero; }

}  // namespace

void AddHealthModifier::ModifyHealth(Unit& unit) const { unit.Health += health_; }

void AddHealthModifier::ModifyMaxHealth(Unit& unit) const { unit.MaxHealth += health_; }

void AddHealthModifier::RemoveModifier(Unit& unit) const {
    unit.MaxHealth = F64::Max(unit.MaxHealth - health_, BaseHealth(unit));
    if (unit.Health > unit.MaxHealth) {
        unit.Health = unit.MaxHealth;
    }
}

std::string AddHealthModifier::ToString() const {
    return Ember::Format("type: {0}, {1}: {2}", "AddHealthModifier", "_health", health_.ToString());
}

void FixHealthModifier::ModifyHealth(Unit& unit) const { unit.Health += addHealth_; }

void FixHealthModifier::ModifyMaxHealth(Unit& unit) const { unit.MaxHealth += addHealth_; }

void FixHealthModifier::RemoveModifier(Unit& unit) const {
    unit.MaxHealth = F64::Max(unit.MaxHealth - addHealth_, BaseHealth(unit));
    unit.Health = F64::Min(healthBefore_, unit.MaxHealth);
}

std::string FixHealthModifier::ToString() const {
    return Ember::Format("type: {0}, {1}: {2}, {3}: {4}", "FixHealthModifier", "_addHealth", addHealth_.ToString(),
                         "_healthBefore", healthBefore_.ToString());
}

}  // namespace Battle
