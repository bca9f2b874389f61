#include "config/battle/HeroSkinConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroConfig.h"
#include "config/battle/LobbyBackgroundConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroSkinConfig, EMBER_HERO_SKIN_MEMBERS)

}  // namespace Model::Configs
