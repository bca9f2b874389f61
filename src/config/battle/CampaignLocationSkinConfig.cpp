#include "config/battle/CampaignLocationSkinConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CampaignLocationSkinConfig, EMBER_CAMPAIGN_LOCATION_SKIN_MEMBERS)

}  // namespace Model::Configs
