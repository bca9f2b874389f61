#include "config/economy/HeroCollectionTaskConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/HeroCollectionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroCollectionTaskConfig, EMBER_HERO_COLLECTION_TASK_MEMBERS)

}  // namespace Model::Configs
