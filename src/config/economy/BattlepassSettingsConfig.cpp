#include "config/economy/BattlepassSettingsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/QuestNodeConfig.h"
#include "config/economy/QuestRatioScheduleConfig.h"
#include "config/economy/QuestSetSpecialConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassSettingsConfig, EMBER_BATTLEPASS_SETTINGS_MEMBERS)

}  // namespace Model::Configs
