#include "config/battle/LobbyBackgroundConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LobbyBackgroundConfig, EMBER_LOBBY_BACKGROUND_MEMBERS)

}  // namespace Model::Configs
