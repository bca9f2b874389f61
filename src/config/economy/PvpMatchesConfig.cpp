#include "config/economy/PvpMatchesConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/FormationSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpMatchesConfig, EMBER_PVP_MATCHES_MEMBERS)

}  // namespace Model::Configs
