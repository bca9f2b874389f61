#include "config/economy/ExpeditionFactionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/economy/ExpeditionMapSlotConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceConfig.h"
#include "config/economy/TroopChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionFactionConfig, EMBER_EXPEDITION_FACTION_MEMBERS)

}  // namespace Model::Configs
