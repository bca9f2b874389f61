#include "config/battle/BsStarConditionCompleteLevelConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsStarConditionCompleteLevelConfig, EMBER_BS_STAR_CONDITION_COMPLETE_LEVEL_MEMBERS)

}  // namespace Model::Configs
