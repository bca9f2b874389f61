#include "config/battle/BsStarConditionNoEnemyCaptureConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsStarConditionNoEnemyCaptureConfig,
                         EMBER_BS_STAR_CONDITION_NO_ENEMY_CAPTURE_MEMBERS)

}  // namespace Model::Configs
