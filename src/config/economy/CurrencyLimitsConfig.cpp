#include "config/economy/CurrencyLimitsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CurrencyLimitsConfig, EMBER_CURRENCY_LIMITS_MEMBERS)

}  // namespace Model::Configs
