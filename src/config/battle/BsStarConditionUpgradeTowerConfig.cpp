#include "config/battle/BsStarConditionUpgradeTowerConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsStarConditionUpgradeTowerConfig, EMBER_BS_STAR_CONDITION_UPGRADE_TOWER_MEMBERS)

}  // namespace Model::Configs
