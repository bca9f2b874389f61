/*
 * Plain value events with which the premium campaign service tells listeners that a set has
 * started, a reward was gathered or the set was bought; they hold data only and no logic.
 */
#pragma once
// The premium campaign's bus events.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class PremiumCampaignTaskSetConfig;
}

namespace Meta::BusEvents::PremiumCampaign {

class EventPremiumCampaignNewTaskSetActivated final : public Ember::ClassEvent {
public:
    explicit EventPremiumCampaignNewTaskSetActivated(const Model::Configs::PremiumCampaignTaskSetConfig* taskSet)
        : TaskSet(taskSet) {}
    // Points at the config row itself and does not own it.
    const Model::Configs::PremiumCampaignTaskSetConfig* TaskSet;
};

class EventPremiumCampaignRewardGathered final : public Ember::ClassEvent {
public:
    EventPremiumCampaignRewardGathered(int32_t level, bool isAllRewardsGathered)
        : Level(level), IsAllRewardsGathered(isAllRewardsGathered) {}
    // Zero-based position in the set's sorted task list, not a campaign level.
    int32_t Level;
    // True when this reward was the last one left in the set: with 10 tasks, the tenth gathering
    // sends true.
    bool IsAllRewardsGathered;
};

// Carries no set; the bought flag is already saved when it is published.
class EventPremiumCampaignSetBought final : public Ember::ClassEvent {};

// For the client's reminder; the rules never publish it.
class EventPremiumCampaignSetMarkedRewarded final : public Ember::ClassEvent {};

}  // namespace Meta::BusEvents::PremiumCampaign

EMBER_TYPE_NAME(Meta::BusEvents::PremiumCampaign::EventPremiumCampaignNewTaskSetActivated,
                "Meta.BusEvents.PremiumCampaign.EventPremiumCampaignNewTaskSetActivated")
EMBER_TYPE_NAME(Meta::BusEvents::PremiumCampaign::EventPremiumCampaignRewardGathered,
                "Meta.BusEvents.PremiumCampaign.EventPremiumCampaignRewardGathered")
EMBER_TYPE_NAME(Meta::BusEvents::PremiumCampaign::EventPremiumCampaignSetBought,
                "Meta.BusEvents.PremiumCampaign.EventPremiumCampaignSetBought")
EMBER_TYPE_NAME(Meta::BusEvents::PremiumCampaign::EventPremiumCampaignSetMarkedRewarded,
                "Meta.BusEvents.PremiumCampaign.EventPremiumCampaignSetMarkedRewarded")
