#include "config/economy/CurrencyLimitsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CurrencyLimitsConfig, EMBER_CURRENCY_LIMITS_MEMBERS)

}  // namespace Model::Configs
