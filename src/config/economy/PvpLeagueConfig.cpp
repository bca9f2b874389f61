#include "config/economy/PvpLeagueConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpLeagueConfig, EMBER_PVP_LEAGUE_MEMBERS)

}  // namespace Model::Configs
