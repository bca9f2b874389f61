#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOP_CHEST_NESTED_MEMBERS(FIELD, REF, IDLIST)     \
    FIELD(std::string, Key, "key")                               \
    REF(TroopChestConfig, RewardTroopChestId, TroopChestTable)   \
    REF(TroopsDropSetConfig, TroopDropSetId, TroopsDropSetTable) \
    REF(RarityConfig, RarityId, RarityTable)                     \
    FIELD(int32_t, Weight)

// One rarity of a troop chest: its weight in the first draw and the drop set drawn then.
class TroopChestNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopChestNestedConfig, "troopChestNested", EMBER_TROOP_CHEST_NESTED_MEMBERS)
};

}  // namespace Model::Configs
