#include "config/economy/RouletteConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroConfig.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/RouletteLinkConfig.h"
#include "config/economy/RouletteRollLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteConfig, EMBER_ROULETTE_MEMBERS)

}  // namespace Model::Configs
