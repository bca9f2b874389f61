#pragma once
#include <string>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_CHEST_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// A hero chest: its rarity rows, drawn by weight.
class HeroChestConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroChestConfig, "heroChest", EMBER_HERO_CHEST_MEMBERS)

    // The "heroChestNested" rows whose chest is this very row, in file order.
    const std::vector<HeroChestNestedConfig*>& RarityDropList() const;

private:
    OnceValue<std::vector<HeroChestNestedConfig*>> rarityDropList_;
};

}  // namespace Model::Configs
