/*
 * Declares the "subscriptions" row, whose four id lists name RewardCurrencyConfig rows.
 */
#include "config/economy/SubscriptionsConfig.h"
#include "config/economy/RewardCurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(SubscriptionsConfig, EMBER_SUBSCRIPTIONS_MEMBERS)

}  // namespace Model::Configs
