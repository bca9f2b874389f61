#include "config/economy/TroopChestConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/TroopChestNestedConfig.h"

namespace Model::Configs {

const std::vector<TroopChestNestedConfig*>& TroopChestConfig::RarityDropList() const {
    return rarityDropList_.Get([this] {
        return Detail::GatherChildren<TroopChestNestedConfig>(*this, "RarityDropList",
                                                              &IConfigManager::TroopChestNestedTable,
                                                              &TroopChestNestedConfig::RewardTroopChestIdRef);
    });
}

EMBER_CONFIG_DECLARATION(TroopChestConfig, EMBER_TROOP_CHEST_MEMBERS,
                         D::Children<&Self::RarityDropList>("RarityDropList"))

}  // namespace Model::Configs
