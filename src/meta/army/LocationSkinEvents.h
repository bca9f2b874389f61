#pragma once

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class CampaignLocationSkinConfig;
}

namespace Meta::Managers {

// The saved campaign skin selection changed.
class EventLocationCampaignSkinChanged final : public Ember::ClassEvent {};

// Published after the change event of the skin's automatic selection.
class EventLocationCampaignSkinUnlocked final : public Ember::ClassEvent {
public:
    explicit EventLocationCampaignSkinUnlocked(const Model::Configs::CampaignLocationSkinConfig* locationSkinConfig)
        : LocationSkinConfig(locationSkinConfig) {}
    const Model::Configs::CampaignLocationSkinConfig* LocationSkinConfig;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventLocationCampaignSkinChanged, "Meta.Managers.EventLocationCampaignSkinChanged")
EMBER_TYPE_NAME(Meta::Managers::EventLocationCampaignSkinUnlocked, "Meta.Managers.EventLocationCampaignSkinUnlocked")
