#include "config/economy/HeroCollectionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/HeroSetConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroCollectionConfig, EMBER_HERO_COLLECTION_MEMBERS)

}  // namespace Model::Configs
