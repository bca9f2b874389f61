#include "config/economy/PlacementOfferBattlepassLevelsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlacementOfferBattlepassLevelsConfig,
                         EMBER_PLACEMENT_OFFER_BATTLEPASS_LEVELS_MEMBERS,
                         D::Children<&Self::Config>("Config"))

}  // namespace Model::Configs
