#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/UnitSetNestedConfig.h"
#include "math/OrderedHashSet.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// A named set of unit ids that filters which units an ability affects.
#define EMBER_UNIT_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class UnitSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(UnitSetConfig, "unitSet", EMBER_UNIT_SET_MEMBERS)

    using UnitIdSet = Battle::Utils::OrderedCollections::OrderedHashSet<std::string>;

    // The raw Unit texts of this set's members, each once, in order of first appearance; an
    // empty id or one that names no unit is kept. A member without a Unit adds nothing.
    const UnitIdSet& UnitIds() const {
        return unitIds_.Get([&] {
            UnitIdSet ids;
            for (const auto* member : Detail::GatherChildren<UnitSetNestedConfig>(
                     *this, "UnitIds", &IConfigManager::UnitSetNestedTable, &UnitSetNestedConfig::UnitSetIdRef)) {
                if (member->Unit()) ids.Add(*member->Unit());
            }
            return ids;
        });
    }

private:
    OnceValue<UnitIdSet> unitIds_;
};

}  // namespace Model::Configs
