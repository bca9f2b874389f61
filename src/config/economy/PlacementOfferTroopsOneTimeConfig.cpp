#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/SkuConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferTroopsOneTimeConfig, EMBER_PLACEMENT_OFFER_TROOPS_ONE_TIME_MEMBERS)

}  // namespace Model::Configs
