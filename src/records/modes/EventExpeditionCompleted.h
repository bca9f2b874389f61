/*
 * Carries three config pointers, for the expedition, hero and task, from whoever raises the event
 * to its listeners.
 */
#pragma once
// Published when a finished expedition run is collected.

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
// Forward declarations are enough for pointers; code that dereferences them includes the config
// headers itself.
class ExpeditionConfig;
class ExpeditionTaskConfig;
class HeroConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class EventExpeditionCompleted final : public Ember::ClassEvent {
public:
    EventExpeditionCompleted(const Model::Configs::ExpeditionConfig* expedition,
                             const Model::Configs::HeroConfig* hero,
                             const Model::Configs::ExpeditionTaskConfig* task)
        : Expedition(expedition), Hero(hero), Task(task) {}

    // Not owned: the configs must outlive each reader of the event.
    const Model::Configs::ExpeditionConfig* Expedition;
    // The hero sent.
    const Model::Configs::HeroConfig* Hero;
    const Model::Configs::ExpeditionTaskConfig* Task;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventExpeditionCompleted, "Meta.Managers.EventExpeditionCompleted")
