#pragma once
// The expedition map's bus events; the completion event lives with the records, since the
// expedition criterion counts it.

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/modes/EventExpeditionCompleted.h"
#include "services/AbstractInstanceEvent.h"

namespace Meta::Managers {

// Published at the end of every daily reset of the offers.
class EventExpeditionsUpdated final : public ::BusEvents::AbstractInstanceEvent<EventExpeditionsUpdated> {};

// Published when a run starts.
class EventExpeditionStarted final : public Ember::ClassEvent {
public:
    EventExpeditionStarted(const Model::Configs::ExpeditionConfig* expedition,
                           const Model::Configs::HeroConfig* hero,
                           const Model::Configs::ExpeditionTaskConfig* task)
        : Expedition(expedition), Hero(hero), Task(task) {}

    const Model::Configs::ExpeditionConfig* Expedition;
    const Model::Configs::HeroConfig* Hero;
    const Model::Configs::ExpeditionTaskConfig* Task;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventExpeditionsUpdated, "Meta.Managers.EventExpeditionsUpdated")
EMBER_TYPE_NAME(Meta::Managers::EventExpeditionStarted, "Meta.Managers.EventExpeditionStarted")
