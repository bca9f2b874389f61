#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferLobbyTroopsConfig, EMBER_OFFER_LOBBY_TROOPS_MEMBERS)

}  // namespace Model::Configs
