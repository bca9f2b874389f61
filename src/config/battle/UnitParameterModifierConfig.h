#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/ModifierType.h"
#include "config/battle/UnitParameterModifierNestedConfig.h"
#include "math/OrderedDictionary.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// A named group of unit parameter modifiers that abilities and talents give to units.
#define EMBER_UNIT_PARAMETER_MODIFIER_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class UnitParameterModifierConfig final : public IConfig {
    EMBER_CONFIG_ROW(UnitParameterModifierConfig, "unitParameterModifier", EMBER_UNIT_PARAMETER_MODIFIER_MEMBERS)

    using ModifierMap = Battle::Utils::OrderedCollections::OrderedDictionary<
        ModifierType, std::vector<UnitParameterModifierNestedConfig*>>;

    // The child rows grouped by their Type, types in order of first appearance, each list in
    // file order; children whose Type names no ModifierType are left out.
    const ModifierMap& Modifiers() const {
        return modifiers_.Get([&] {
            ModifierMap map;
            for (auto* child : Detail::GatherChildren<UnitParameterModifierNestedConfig>(
                     *this, "Modifiers", &IConfigManager::UnitParameterModifierNestedTable,
                     &UnitParameterModifierNestedConfig::ModifierKeyRef)) {
                if (!child->Type()) continue;
                auto type = ParseModifierType(*child->Type());
                if (!type) continue;
                if (!map.ContainsKey(*type)) map.Add(*type, {});
                map.Item(*type).push_back(child);
            }
            return map;
        });
    }

private:
    OnceValue<ModifierMap> modifiers_;
};

}  // namespace Model::Configs
