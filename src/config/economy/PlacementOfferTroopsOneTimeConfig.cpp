#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferTroopsOneTimeConfig, EMBER_PLACEMENT_OFFER_TROOPS_ONE_TIME_MEMBERS)

}  // namespace Model::Configs
