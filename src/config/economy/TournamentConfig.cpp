#include "config/economy/TournamentConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/FactionConfig.h"
#include "config/battle/IBattleFieldAbility.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TournamentConfig, EMBER_TOURNAMENT_MEMBERS)

}  // namespace Model::Configs
