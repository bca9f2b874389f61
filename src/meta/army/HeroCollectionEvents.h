#pragma once
// The hero collections' events.

#include <string>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers {

// Every claim ends with one, with the tasks it claimed (maybe none), in ladder order.
class EventHeroCollectionRewardClaimed final : public Ember::ClassEvent {
public:
    EventHeroCollectionRewardClaimed(std::string heroCollectionId, std::vector<std::string> tasks)
        : HeroCollectionId(std::move(heroCollectionId)), Tasks(std::move(tasks)) {}
    std::string HeroCollectionId;
    std::vector<std::string> Tasks;
};

// Listened to by the client's reminders and analytics; no meta rule publishes it.
class EventHeroCollectionTaskProgress final : public Ember::ClassEvent {
public:
    explicit EventHeroCollectionTaskProgress(std::string heroCollectionId)
        : HeroCollectionId(std::move(heroCollectionId)) {}
    std::string HeroCollectionId;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventHeroCollectionRewardClaimed, "Meta.Managers.EventHeroCollectionRewardClaimed")
EMBER_TYPE_NAME(Meta::Managers::EventHeroCollectionTaskProgress, "Meta.Managers.EventHeroCollectionTaskProgress")
