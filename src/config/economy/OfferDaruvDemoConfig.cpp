#include "config/economy/OfferDaruvDemoConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferDaruvDemoConfig, EMBER_OFFER_DARUV_DEMO_MEMBERS)

}  // namespace Model::Configs
