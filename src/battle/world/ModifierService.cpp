/*
 * Stores modifiers on units and folds them into numbers through two tables of functions, one to
 * apply and one to undo. The modifiers sit in the unit, by type and then by key; the service holds
 * just the tables and the bus. Adding and removing change the unit's table first and publish
 * afterwards, and a listener such as HealthService then adjusts the stat. Applying and reverting
 * only return a value. Initialize must run before modifiers are added or removed.
 */
#include "battle/world/ModifierService.h"

#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "config/battle/UnitParameterModifierConfig.h"

namespace Battle {

using ::BusEvents::Battle::Modifiers::EventModifierAdded;
using ::BusEvents::Battle::Modifiers::EventModifierRemoved;
using FixMath::F64;

namespace {

F64 Multiply(F64 value, F64 operand) { return value * operand; }
// Undoes Multiply only up to fixed-point rounding, so the exact starting value may not come back.
F64 Divide(F64 value, F64 operand) { return value / operand; }
F64 Add(F64 value, F64 operand) { return value + operand; }
F64 Subtract(F64 value, F64 operand) { return value - operand; }

F64 Operand(const Modifier& modifier) { return F64::FromFloat(modifier.Value); }

}  // namespace

ModifierService::ModifierService() {
    for (ModifierType type : {ModifierType::AttackMultiplier, ModifierType::DamageMultiplier, ModifierType::HpMultiplier,
                              ModifierType::AspdMultiplier, ModifierType::SpeedMultiplier,
                              ModifierType::AoeAttackMultiplier, ModifierType::HealMultiplier}) {
        // A type needs an entry in both tables. One missing from them leaves values unchanged,
        // without an error.
        operations_.Add(type, &Multiply);
        revertOperations_.Add(type, &Divide);
    }
    for (ModifierType type : {ModifierType::EvasionSum, ModifierType::ReflectSum, ModifierType::MissSum}) {
        operations_.Add(type, &Add);
        revertOperations_.Add(type, &Subtract);
    }
}

void ModifierService::AddModifier(Unit& unit, std::string_view modifierKey, const Modifier& modifier) {
    // A type's table taken again keeps its room: a unit's first modifier of a type makes none.
    unit.Modifiers.GetOrAddEmpty(modifier.Type).SetItem(modifierKey, modifier);
    serviceBus_->Publish(EventModifierAdded(&unit, modifier));
}

void ModifierService::AddModifier(Unit& unit, const ::Model::Configs::UnitParameterModifierConfig& config) {
    for (const auto& [type, values] : config.Modifiers()) {
        for (const auto* nested : values) {
            // The nested key becomes the modifier's key, which is how RemoveModifier with the same
            // config finds it again.
            AddModifier(unit, nested->Key(), Modifier(type, nested->Value()));
        }
    }
}

void ModifierService::AddModifierIfNotExists(Unit& unit, std::string_view modifierKey, const Modifier& modifier) {
    // A present key keeps its old value and publishes nothing, so repeating the call with an
    // HpMultiplier scales health only once.
    if (unit.Modifiers.ContainsKey(modifier.Type) && unit.Modifiers.Item(modifier.Type).ContainsKey(modifierKey)) {
        return;
    }
    AddModifier(unit, modifierKey, modifier);
}

void ModifierService::RemoveModifier(Unit& unit, ModifierType type, std::string_view modifierKey) {
    if (!unit.Modifiers.ContainsKey(type)) {
        return;
    }
    ModifiersByKey& byKey = unit.Modifiers.Item(type);
    const Modifier* found = byKey.ValueOrNull(modifierKey);
    if (found == nullptr) {
        return;
    }
    // Copied because found points into the entry that the next line removes, and the event still
    // needs its value.
    const Modifier removed = *found;
    byKey.Remove(modifierKey);
    serviceBus_->Publish(EventModifierRemoved(&unit, removed));
}

void ModifierService::RemoveModifier(Unit& unit, const ::Model::Configs::UnitParameterModifierConfig& config) {
    for (const auto& [type, values] : config.Modifiers()) {
        for (const auto* nested : values) {
            RemoveModifier(unit, type, nested->Key());
        }
    }
}

F64 ModifierService::ApplyModifiers(const Unit& unit, ModifierType type, F64 value, Additions* additions) const {
    Operation operation = nullptr;
    if (!unit.Modifiers.ContainsKey(type) || !operations_.TryGetValue(type, operation)) {
        return value;
    }
    for (const auto& [key, modifier] : unit.Modifiers.Item(type)) {
        // Each step works on the previous result: 100 with multipliers 1.5 and 0.5 goes to 150,
        // then 75, and additions receives both.
        value = operation(value, Operand(modifier));
        if (additions != nullptr) {
            additions->emplace_back(key, value);
        }
    }
    return value;
}

F64 ModifierService::ApplyModifier(const Modifier& modifier, F64 value) const {
    Operation operation = nullptr;
    return operations_.TryGetValue(modifier.Type, operation) ? operation(value, Operand(modifier)) : value;
}

F64 ModifierService::RevertModifier(const Modifier& modifier, F64 value) const {
    Operation operation = nullptr;
    // Undoes one modifier, whatever else the unit has: 120 under a multiplier of 1.5 gives 80.
    return revertOperations_.TryGetValue(modifier.Type, operation) ? operation(value, Operand(modifier)) : value;
}

}  // namespace Battle
