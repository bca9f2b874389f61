#include "config/economy/BattlepassArenaSettingsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/IUnit.h"
#include "config/economy/BattlepassLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassArenaSettingsConfig, EMBER_BATTLEPASS_ARENA_SETTINGS_MEMBERS)

}  // namespace Model::Configs
