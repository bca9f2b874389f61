#include "config/economy/PlacementOfferBankConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IOffer.h"
#include "config/economy/PlacementOfferBankStyleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferBankConfig, EMBER_PLACEMENT_OFFER_BANK_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
