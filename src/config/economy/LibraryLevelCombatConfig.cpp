#include "config/economy/LibraryLevelCombatConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/BattleEffectSetConfig.h"
#include "config/battle/LocationConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibraryLevelCombatConfig, EMBER_LIBRARY_LEVEL_COMBAT_MEMBERS)

}  // namespace Model::Configs
