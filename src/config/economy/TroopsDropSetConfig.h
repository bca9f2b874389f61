#pragma once
#include <string>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOPS_DROP_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// The troops one rarity of a troop chest draws from.
class TroopsDropSetConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopsDropSetConfig, "troopsDropSet", EMBER_TROOPS_DROP_SET_MEMBERS)

    // The "troopsDropSetNested" rows whose set is this very row, in file order.
    const std::vector<TroopsDropSetNestedConfig*>& Items() const;

private:
    OnceValue<std::vector<TroopsDropSetNestedConfig*>> items_;
};

}  // namespace Model::Configs
