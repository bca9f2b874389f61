/*
 * Three bus events report that content was unlocked, had its unlock revoked or was visited. Each
 * keeps the bare pointer it was given and neither copies nor owns the row, so the row must outlive
 * whatever reads the event.
 */
#pragma once
// What the content manager tells the game: each event carries the content row.

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class ContentConfig;
}

namespace Meta::BusEvents {

class EventContentUnlocked final : public Ember::ClassEvent {
public:
    explicit EventContentUnlocked(const Model::Configs::ContentConfig* content) : Content(content) {}
    const Model::Configs::ContentConfig* Content;
};

class EventContentUnlockRevoked final : public Ember::ClassEvent {
public:
    explicit EventContentUnlockRevoked(const Model::Configs::ContentConfig* content) : Content(content) {}
    const Model::Configs::ContentConfig* Content;
};

class EventContentVisited final : public Ember::ClassEvent {
public:
    explicit EventContentVisited(const Model::Configs::ContentConfig* content) : Content(content) {}
    const Model::Configs::ContentConfig* Content;
};

}  // namespace Meta::BusEvents

// The registrations stand outside the namespace and so give each type by its full name.
EMBER_TYPE_NAME(Meta::BusEvents::EventContentUnlocked, "Meta.BusEvents.EventContentUnlocked")
EMBER_TYPE_NAME(Meta::BusEvents::EventContentUnlockRevoked, "Meta.BusEvents.EventContentUnlockRevoked")
EMBER_TYPE_NAME(Meta::BusEvents::EventContentVisited, "Meta.BusEvents.EventContentVisited")
