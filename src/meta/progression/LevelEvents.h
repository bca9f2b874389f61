#pragma once
// Published when the campaign level moves on.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers {

class EventPlayerLevelChanged final : public Ember::ClassEvent {
public:
    explicit EventPlayerLevelChanged(int32_t currentLevel) : CurrentLevel(currentLevel) {}
    int32_t CurrentLevel;
};

// Follows EventPlayerLevelChanged with the same level; its subscribers take it as a signal.
class EventLevelCompleted final : public Ember::ClassEvent {
public:
    explicit EventLevelCompleted(int32_t completedLevel) : CompletedLevel(completedLevel) {}
    int32_t CompletedLevel;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventPlayerLevelChanged, "Meta.Managers.EventPlayerLevelChanged")
EMBER_TYPE_NAME(Meta::Managers::EventLevelCompleted, "Meta.Managers.EventLevelCompleted")
