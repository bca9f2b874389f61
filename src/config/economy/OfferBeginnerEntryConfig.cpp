#include "config/economy/OfferBeginnerEntryConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferBeginnerEntryConfig, EMBER_OFFER_BEGINNER_ENTRY_MEMBERS)

}  // namespace Model::Configs
