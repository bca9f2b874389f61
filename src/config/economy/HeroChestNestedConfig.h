#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_CHEST_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                          \
    REF(HeroChestConfig, RewardHeroChestId, HeroChestTable) \
    REF(HeroDropSetConfig, HeroDropSetId, HeroDropSetTable) \
    REF(RarityConfig, RarityId, RarityTable)                \
    FIELD(int32_t, Weight)

// One rarity of a hero chest: its weight in the first draw and the drop set drawn then.
class HeroChestNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroChestNestedConfig, "heroChestNested", EMBER_HERO_CHEST_NESTED_MEMBERS)
};

}  // namespace Model::Configs
