#include "config/economy/ConstantsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationLanguageConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/UnitSetConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ConstantsConfig, EMBER_CONSTANTS_MEMBERS,
                         D::Field<&ConstantsConfig::battleGoldLimit_>("BattleGoldLimit", "BattleGoldLimit"))

}  // namespace Model::Configs
