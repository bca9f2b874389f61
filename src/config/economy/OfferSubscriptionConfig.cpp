#include "config/economy/OfferSubscriptionConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferSubscriptionConfig, EMBER_OFFER_SUBSCRIPTION_MEMBERS)

}  // namespace Model::Configs
