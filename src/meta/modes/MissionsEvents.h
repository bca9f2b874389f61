/*
 * Three bus events for mission progress, a finished cycle and a reset. Only the progress event
 * carries data; the other two are bare signals, so a subscriber has to read the new state from
 * elsewhere.
 */
#pragma once
// Published by the head-hunt missions.

#include <cstdint>
#include <memory>
#include <string>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers::Missions2 {

class EventMissionsManagerProgressChanged final : public Ember::ClassEvent {
public:
    // The mode string is taken by value and moved in, so the event owns its copy and may outlive
    // the publisher's.
    EventMissionsManagerProgressChanged(int32_t amount, int32_t total, std::string missionMode)
        : ProgressAmount(amount), ProgressTotal(total), MissionMode(std::move(missionMode)) {}
    int32_t ProgressAmount;
    int32_t ProgressTotal;
    std::string MissionMode;
};

// A level set has been cleared.
class EventHeadHuntCycleChanged final : public Ember::ClassEvent {};

// A daily reset replaced at least one level set.
class EventMissionsManagerReset final : public Ember::ClassEvent {
public:
    // The event has no fields, so one shared constant can serve every publication; it is built on
    // the first call.
    static const EventMissionsManagerReset& Instance() {
        static const EventMissionsManagerReset instance;
        return instance;
    }
};

}  // namespace Meta::Managers::Missions2

EMBER_TYPE_NAME(Meta::Managers::Missions2::EventMissionsManagerProgressChanged,
                "Meta.Managers.Missions2.EventMissionsManagerProgressChanged")
EMBER_TYPE_NAME(Meta::Managers::Missions2::EventHeadHuntCycleChanged,
                "Meta.Managers.Missions2.EventHeadHuntCycleChanged")
EMBER_TYPE_NAME(Meta::Managers::Missions2::EventMissionsManagerReset,
                "Meta.Managers.Missions2.EventMissionsManagerReset")
