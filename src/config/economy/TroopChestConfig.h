#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_TROOP_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                    \
    FIELD(std::optional<std::string>, DropAlgorithm)

// A troop chest: its rarity rows, drawn by weight, and how locked troops count.
class TroopChestConfig : public IConfig {
    EMBER_CONFIG_ROW(TroopChestConfig, "troopChest", EMBER_TROOP_CHEST_MEMBERS)

    // The draw compares DropAlgorithm with DropAlgorithmAll only: any other text, this one
    // included, gives the troops the player has not found yet no weight.
    static constexpr std::string_view DropAlgorithmAll = "All";
    static constexpr std::string_view DropAlgorithmUnlockedOnly = "UnlockedOnly";

    // The "troopChestNested" rows whose chest is this very row, in file order.
    const std::vector<TroopChestNestedConfig*>& RarityDropList() const;

private:
    OnceValue<std::vector<TroopChestNestedConfig*>> rarityDropList_;
};

}  // namespace Model::Configs
