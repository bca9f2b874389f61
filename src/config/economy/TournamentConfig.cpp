#include "config/economy/TournamentConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TournamentConfig, EMBER_TOURNAMENT_MEMBERS)

}  // namespace Model::Configs
