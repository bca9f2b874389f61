#include "config/economy/HeroDropSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/HeroDropSetNestedConfig.h"

namespace Model::Configs {

const std::vector<HeroDropSetNestedConfig*>& HeroDropSetConfig::Items() const {
    return items_.Get([this] {
        return Detail::GatherChildren<HeroDropSetNestedConfig>(
            *this, "Items", &IConfigManager::HeroDropSetNestedTable, &HeroDropSetNestedConfig::DropSetIdRef);
    });
}

EMBER_CONFIG_DECLARATION(HeroDropSetConfig, EMBER_HERO_DROP_SET_MEMBERS, D::Children<&Self::Items>("Items"))

}  // namespace Model::Configs
