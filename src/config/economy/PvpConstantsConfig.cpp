#include "config/economy/PvpConstantsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/AvatarSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpConstantsConfig, EMBER_PVP_CONSTANTS_MEMBERS)

}  // namespace Model::Configs
