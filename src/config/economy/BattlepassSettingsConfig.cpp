#include "config/economy/BattlepassSettingsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassSettingsConfig, EMBER_BATTLEPASS_SETTINGS_MEMBERS)

}  // namespace Model::Configs
