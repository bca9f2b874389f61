#include "config/battle/BsStarConditionCaptureAllConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsStarConditionCaptureAllConfig, EMBER_BS_STAR_CONDITION_CAPTURE_ALL_MEMBERS)

}  // namespace Model::Configs
