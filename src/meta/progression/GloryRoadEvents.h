/*
 * Carries the glory road's changes to bus subscribers as small value events, which
 * GloryRoadService publishes after updating its save data.
 */
#pragma once
// What the glory road tells the game.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class GloryRoadConfig;
}

namespace Meta::BusEvents {

// Sent on each experience update while the road is available, even when the rating stayed the same
// or fell.
class EventGloryRoadExperienceChanged final : public Ember::ClassEvent {
public:
    explicit EventGloryRoadExperienceChanged(int32_t totalExperience) : TotalExperience(totalExperience) {}
    int32_t TotalExperience;
};

class EventGloryRoadMaxExperienceChanged final : public Ember::ClassEvent {
public:
    explicit EventGloryRoadMaxExperienceChanged(int32_t maxExperience) : MaxExperience(maxExperience) {}
    int32_t MaxExperience;
};

// Sent only when the new rating's level is above that of the former maximum, so losing a level and
// regaining it stays silent. A jump over several levels is one event, such as 1 to 3.
class EventGloryRoadLevelChanged final : public Ember::ClassEvent {
public:
    EventGloryRoadLevelChanged(int32_t prevLevel, int32_t currentLevel)
        : PrevLevel(prevLevel), CurrentLevel(currentLevel) {}
    // The level of the highest experience before the update, not of the previous rating.
    int32_t PrevLevel;
    int32_t CurrentLevel;
};

class EventGloryRoadRewardGathered final : public Ember::ClassEvent {
public:
    EventGloryRoadRewardGathered(const Model::Configs::GloryRoadConfig* config, int32_t level)
        : Config(config), Level(level) {}
    // Not owned; the config row of the claimed level.
    const Model::Configs::GloryRoadConfig* Config;
    int32_t Level;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventGloryRoadExperienceChanged, "Meta.BusEvents.EventGloryRoadExperienceChanged")
EMBER_TYPE_NAME(Meta::BusEvents::EventGloryRoadMaxExperienceChanged,
                "Meta.BusEvents.EventGloryRoadMaxExperienceChanged")
EMBER_TYPE_NAME(Meta::BusEvents::EventGloryRoadLevelChanged, "Meta.BusEvents.EventGloryRoadLevelChanged")
EMBER_TYPE_NAME(Meta::BusEvents::EventGloryRoadRewardGathered, "Meta.BusEvents.EventGloryRoadRewardGathered")
