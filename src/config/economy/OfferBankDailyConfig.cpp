#include "config/economy/OfferBankDailyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferBankDailyConfig, EMBER_OFFER_BANK_DAILY_MEMBERS)

}  // namespace Model::Configs
