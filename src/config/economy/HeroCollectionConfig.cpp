#include "config/economy/HeroCollectionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroCollectionConfig, EMBER_HERO_COLLECTION_MEMBERS)

}  // namespace Model::Configs
