#include "config/economy/PvpLeagueConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/ColorConfig.h"
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpLeagueConfig, EMBER_PVP_LEAGUE_MEMBERS)

}  // namespace Model::Configs
