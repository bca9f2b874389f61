#pragma once
// What the campaign chests publish about their timers and ad skips.

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class CampaignChestConfig;
}

namespace Meta::Managers {

// A chest of this kind waits, after a change of its wallet currency.
class EventNewCampaignChest final : public Ember::ClassEvent {
public:
    explicit EventNewCampaignChest(const Model::Configs::CampaignChestConfig* config) : Config(config) {}

    const Model::Configs::CampaignChestConfig* Config;
};

// The opening timer of a waiting chest has ended.
class EventChestBecameAvailable final : public Ember::ClassEvent {
public:
    explicit EventChestBecameAvailable(const Model::Configs::CampaignChestConfig* chestConfig)
        : ChestConfig(chestConfig) {}

    const Model::Configs::CampaignChestConfig* ChestConfig;
};

// The day's ad skips were refilled.
class EventChestAdsRegenerated final : public Ember::ClassEvent {};

// Client side: the player watched the rewarded ad for this chest.
class EventChestTimeSkipByAds final : public Ember::ClassEvent {
public:
    explicit EventChestTimeSkipByAds(const Model::Configs::CampaignChestConfig* chestConfig)
        : ChestConfig(chestConfig) {}

    const Model::Configs::CampaignChestConfig* ChestConfig;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventNewCampaignChest, "Meta.Managers.EventNewCampaignChest")
EMBER_TYPE_NAME(Meta::Managers::EventChestBecameAvailable, "Meta.Managers.EventChestBecameAvailable")
EMBER_TYPE_NAME(Meta::Managers::EventChestAdsRegenerated, "Meta.Managers.EventChestAdsRegenerated")
EMBER_TYPE_NAME(Meta::Managers::EventChestTimeSkipByAds, "Meta.Managers.EventChestTimeSkipByAds")
