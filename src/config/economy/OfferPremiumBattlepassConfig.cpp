#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferPremiumBattlepassConfig, EMBER_OFFER_PREMIUM_BATTLEPASS_MEMBERS)

}  // namespace Model::Configs
