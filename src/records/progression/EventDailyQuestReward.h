#pragma once
// Published after a quest's reward was claimed.

#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/progression/QuestGroupType.h"

namespace Meta::Managers {

class EventDailyQuestReward final : public Ember::ClassEvent {
public:
    EventDailyQuestReward(std::string questId, Progression::QuestGroupType questType,
                          Core::PlacementTokenPtr placement)
        : QuestId(std::move(questId)), QuestType(questType), Placement(std::move(placement)) {}

    std::string QuestId;
    Progression::QuestGroupType QuestType;
    // The claim's placement: the view applies the gain by it.
    Core::PlacementTokenPtr Placement;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventDailyQuestReward, "Meta.Managers.EventDailyQuestReward")
