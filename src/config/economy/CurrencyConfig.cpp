/*
 * Declares the currency row, whose sole reference is to its own type.
 */
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CurrencyConfig, EMBER_CURRENCY_MEMBERS)

}  // namespace Model::Configs
