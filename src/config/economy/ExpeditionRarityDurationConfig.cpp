#include "config/economy/ExpeditionRarityDurationConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionRarityDurationConfig, EMBER_EXPEDITION_RARITY_DURATION_MEMBERS)

}  // namespace Model::Configs
