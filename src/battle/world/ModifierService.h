#pragma once
// Keeps a unit's typed modifiers and folds them into a value on demand, always in insertion
// order and in F64 with the product floored at each step, so every machine folds alike.
// Multipliers multiply (and revert by division); sums add (and revert by subtraction).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "battle/world/UnitModifierTable.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class UnitParameterModifierConfig;
}

namespace Battle {

class Unit;

class ModifierService : public virtual IServiceLocation {
public:
    using Operation = FixMath::F64 (*)(FixMath::F64 value, FixMath::F64 operand);
    // (key, value after that key's step), in fold order.
    using Additions = std::vector<std::pair<std::string, FixMath::F64>>;

    ModifierService();

    void Initialize(IServiceLocator& locator) override { serviceBus_ = locator.GetInstance<IBattleServiceBus>(); }

    // Sets the key in the type's map (a present key keeps its place) and publishes
    // EventModifierAdded, also for a replacement.
    void AddModifier(Unit& unit, std::string_view modifierKey, const Modifier& modifier);
    // Every nested value of the config, type by type in list order; one event each.
    void AddModifier(Unit& unit, const ::Model::Configs::UnitParameterModifierConfig& config);
    void AddModifierIfNotExists(Unit& unit, std::string_view modifierKey, const Modifier& modifier);
    // Publishes EventModifierRemoved with the stored modifier; nothing for a missing key.
    void RemoveModifier(Unit& unit, ModifierType type, std::string_view modifierKey);
    void RemoveModifier(Unit& unit, const ::Model::Configs::UnitParameterModifierConfig& config);

    // The type's modifiers folded onto value in insertion order; the value itself when the
    // unit has none of the type.
    FixMath::F64 ApplyModifiers(const Unit& unit, ModifierType type, FixMath::F64 value,
                                Additions* additions = nullptr) const;
    FixMath::F64 ApplyModifier(const Modifier& modifier, FixMath::F64 value) const;
    FixMath::F64 RevertModifier(const Modifier& modifier, FixMath::F64 value) const;

private:
    using Operations = Utils::OrderedCollections::OrderedDictionary<ModifierType, Operation>;

    Operations operations_;
    Operations revertOperations_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ModifierService, "Battle.ModifierService")
