#include "config/economy/PlacementOfferBankStyleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferBankStyleConfig, EMBER_PLACEMENT_OFFER_BANK_STYLE_MEMBERS)

}  // namespace Model::Configs
