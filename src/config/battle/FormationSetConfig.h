#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/FormationSetNestedConfig.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// A named set of battle formations.
#define EMBER_FORMATION_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class FormationSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(FormationSetConfig, "formationSet", EMBER_FORMATION_SET_MEMBERS)

    // The "formationSetNested" rows of this set in file order; gathered once, an empty
    // result included.
    const std::vector<FormationSetNestedConfig*>& Formations() const {
        return formations_.Get([&] {
            return Detail::GatherChildren<FormationSetNestedConfig>(
                *this, "Formations", &IConfigManager::FormationSetNestedTable,
                &FormationSetNestedConfig::FormationSetIdRef);
        });
    }

private:
    OnceValue<std::vector<FormationSetNestedConfig*>> formations_;
};

}  // namespace Model::Configs
