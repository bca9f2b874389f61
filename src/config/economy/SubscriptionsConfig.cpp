#include "config/economy/SubscriptionsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(SubscriptionsConfig, EMBER_SUBSCRIPTIONS_MEMBERS)

}  // namespace Model::Configs
