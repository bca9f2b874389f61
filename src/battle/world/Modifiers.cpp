// The modifiers' bodies that reach into the unit.

#include "battle/world/Modifiers.h"

#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;

namespace {

// Without Stats the base is zero, so max health can then drop as far as zero.
F64 BaseHealth(const Unit& unit) { return unit.Stats ? F64(unit.Stats->Health()) : F64::Zero; }

}  // namespace

std::string ModifierDetail::TypedText(std::string_view type,
                                      std::initializer_list<std::pair<std::string_view, Ember::FormatArg>> fields) {
    // A field _health with the text 50 gives "type: AddHealthModifier, _health: 50".
    std::string text = Ember::Format("type: {0}", type);
    for (const auto& [name, value] : fields) {
        text += ", ";
        text += name;
        text += ": ";
        text += value.ToString({});
    }
    return text;
}

void HealthBonusModifier::ModifyHealth(Unit& unit) const { unit.Health += bonus_; }

void HealthBonusModifier::ModifyMaxHealth(Unit& unit) const { unit.MaxHealth += bonus_; }

void HealthBonusModifier::RemoveMaxHealthBonus(Unit& unit) const {
    // With a maximum of 150, a bonus of 50 and a base of 120, the result is 120, not 100.
    unit.MaxHealth = F64::Max(unit.MaxHealth - bonus_, BaseHealth(unit));
}

void AddHealthModifier::RemoveModifier(Unit& unit) const {
    // The maximum must come down first, as the cap below compares against it. Going from 150 to
    // 100, a health of 130 becomes 100 and one of 60 stays.
    RemoveMaxHealthBonus(unit);
    if (unit.Health > unit.MaxHealth) {
        unit.Health = unit.MaxHealth;
    }
}

std::string AddHealthModifier::ToString() const {
    return ModifierDetail::TypedText("AddHealthModifier", {{"_health", Bonus().ToString()}});
}

void FixHealthModifier::RemoveModifier(Unit& unit) const {
    RemoveMaxHealthBonus(unit);
    // With 80 stored, a unit now at 20 returns to 80, or to 70 if that is its maximum.
    unit.Health = F64::Min(healthBefore_, unit.MaxHealth);
}

std::string FixHealthModifier::ToString() const {
    return ModifierDetail::TypedText("FixHealthModifier",
                                     {{"_addHealth", Bonus().ToString()}, {"_healthBefore", healthBefore_.ToString()}});
}

}  // namespace Battle
