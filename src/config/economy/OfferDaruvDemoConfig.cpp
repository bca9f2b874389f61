#include "config/economy/OfferDaruvDemoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferDaruvDemoConfig, EMBER_OFFER_DARUV_DEMO_MEMBERS)

}  // namespace Model::Configs
