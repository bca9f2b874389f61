#include "config/economy/OfferBattlepassLevelsConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferBattlepassLevelsConfig, EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS)

}  // namespace Model::Configs
