#include "config/economy/TroopsDropSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/TroopsDropSetNestedConfig.h"

namespace Model::Configs {

const std::vector<TroopsDropSetNestedConfig*>& TroopsDropSetConfig::Items() const {
    return items_.Get([this] {
        return Detail::GatherChildren<TroopsDropSetNestedConfig>(*this, "Items",
                                                                 &IConfigManager::TroopsDropSetNestedTable,
                                                                 &TroopsDropSetNestedConfig::DropSetIdRef);
    });
}

EMBER_CONFIG_DECLARATION(TroopsDropSetConfig, EMBER_TROOPS_DROP_SET_MEMBERS,
                         D::Children<&Self::Items>("Items"))

}  // namespace Model::Configs
