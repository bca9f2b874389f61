#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/LocalizationConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

#define EMBER_CAMPAIGN_LOCATION_SKIN_MEMBERS(FIELD, REF, IDLIST)                       \
    FIELD(std::string, Key)                                                            \
    REF(ResourceBundleSpriteConfig, LocationArtId, ResourceBundleSpriteTable)          \
    REF(ResourceBundleTemplateConfig, LocationTemplateId, ResourceBundleTemplateTable) \
    REF(ResourceBundleTemplateConfig, LobbyTemplateId, ResourceBundleTemplateTable)    \
    REF(LocalizationConfig, LocationName, LocalizationTable)                           \
    REF(LocalizationConfig, LocationUnlockReason, LocalizationTable)

// A look of the campaign battle location the player can unlock and select: the picture in the
// location choice, the battle location and lobby scenery it loads, and its two texts.
class CampaignLocationSkinConfig final : public IConfig {
    EMBER_CONFIG_ROW(CampaignLocationSkinConfig, "campaignLocationSkin", EMBER_CAMPAIGN_LOCATION_SKIN_MEMBERS)
};

}  // namespace Model::Configs
