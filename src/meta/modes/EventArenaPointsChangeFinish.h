#pragma once

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::BusEvents {

// A delayed arena rating change has been delivered in full.
class EventArenaPointsChangeFinish final : public Ember::ClassEvent {};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventArenaPointsChangeFinish, "Meta.BusEvents.EventArenaPointsChangeFinish")
