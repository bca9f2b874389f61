#include "config/economy/OfferVipDemoConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferVipDemoConfig, EMBER_OFFER_VIP_DEMO_MEMBERS)

}  // namespace Model::Configs
