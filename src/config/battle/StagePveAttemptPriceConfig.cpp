#include "config/battle/StagePveAttemptPriceConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(StagePveAttemptPriceConfig, EMBER_STAGE_PVE_ATTEMPT_PRICE_MEMBERS)

}  // namespace Model::Configs
