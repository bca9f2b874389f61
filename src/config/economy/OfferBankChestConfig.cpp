#include "config/economy/OfferBankChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferBankChestConfig, EMBER_OFFER_BANK_CHEST_MEMBERS)

}  // namespace Model::Configs
