#include "config/battle/BsStarConditionCaptureConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsStarConditionCaptureConfig, EMBER_BS_STAR_CONDITION_CAPTURE_MEMBERS)

}  // namespace Model::Configs
