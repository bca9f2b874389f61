#include "config/economy/BattlepassArenaSettingsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassArenaSettingsConfig, EMBER_BATTLEPASS_ARENA_SETTINGS_MEMBERS)

}  // namespace Model::Configs
