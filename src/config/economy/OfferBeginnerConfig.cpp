#include "config/economy/OfferBeginnerConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/OfferRowTargets.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferBeginnerConfig, EMBER_OFFER_BEGINNER_MEMBERS,
                         D::PublicField<&Self::Entries>("entries", "Entries"))

}  // namespace Model::Configs
