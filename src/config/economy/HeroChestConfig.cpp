#include "config/economy/HeroChestConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/HeroChestNestedConfig.h"

namespace Model::Configs {

const std::vector<HeroChestNestedConfig*>& HeroChestConfig::RarityDropList() const {
    return rarityDropList_.Get([this] {
        return Detail::GatherChildren<HeroChestNestedConfig>(*this, "RarityDropList",
                                                             &IConfigManager::HeroChestNestedTable,
                                                             &HeroChestNestedConfig::RewardHeroChestIdRef);
    });
}

EMBER_CONFIG_DECLARATION(HeroChestConfig, EMBER_HERO_CHEST_MEMBERS,
                         D::Children<&Self::RarityDropList>("RarityDropList"))

}  // namespace Model::Configs
