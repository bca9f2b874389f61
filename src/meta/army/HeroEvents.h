/*
 * Defines small value events that carry a hero pointer or a position, with old and new numbers
 * where progress or level changes. Each constructor only copies its arguments into public fields,
 * so an event checks nothing and shows a listener exactly what the publisher passed.
 */
#pragma once
// The hero roster's change events; EventHeroProgressAdded lives beside the quest criteria
// that read it.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "meta/army/EventHeroProgressAdded.h"

namespace Model::Configs {
// A forward declaration is enough because the events only store pointers; a listener that reads
// the hero needs the full config header.
class HeroConfig;
}

namespace Meta::Managers {

// A hero got its first shards.
class EventHeroFound final : public Ember::ClassEvent {
public:
    explicit EventHeroFound(const Model::Configs::HeroConfig* heroSquadInfo) : HeroSquadInfo(heroSquadInfo) {}
    // Not owned: only the pointer is copied, so the row must outlive anyone who keeps the event.
    const Model::Configs::HeroConfig* HeroSquadInfo;
};

class EventHeroNewStatusChanged final : public Ember::ClassEvent {
public:
    EventHeroNewStatusChanged(const Model::Configs::HeroConfig* heroConfig, bool isNew)
        : HeroConfig(heroConfig), IsNew(isNew) {}
    const Model::Configs::HeroConfig* HeroConfig;
    bool IsNew;
};

// Null for an active key without row.
class EventHeroActivated final : public Ember::ClassEvent {
public:
    explicit EventHeroActivated(const Model::Configs::HeroConfig* heroConfig) : HeroConfig(heroConfig) {}
    const Model::Configs::HeroConfig* HeroConfig;
};

// A type of its own rather than a flag on the activation event, so the two can be told apart by
// type alone.
class EventHeroDeactivated final : public Ember::ClassEvent {
public:
    explicit EventHeroDeactivated(const Model::Configs::HeroConfig* heroConfig) : HeroConfig(heroConfig) {}
    const Model::Configs::HeroConfig* HeroConfig;
};

// Carries an index and no hero; a listener that needs the hero must look it up.
class EventHeroPositionChanged final : public Ember::ClassEvent {
public:
    explicit EventHeroPositionChanged(int32_t positionIndex) : PositionIndex(positionIndex) {}
    int32_t PositionIndex;
};

// Holds both values, so the gain is a subtraction: 30 to 45 means 15. The previous value comes
// first, and as both are int32_t the compiler can't catch a swap.
class EventHeroProgressChanged final : public Ember::ClassEvent {
public:
    EventHeroProgressChanged(int32_t prevProgress, int32_t progress,
                             const Model::Configs::HeroConfig* heroConfig)
        : PrevProgress(prevProgress), Progress(progress), HeroConfig(heroConfig) {}
    int32_t PrevProgress;
    int32_t Progress;
    const Model::Configs::HeroConfig* HeroConfig;
};

// Here the hero is the first argument, unlike in the progress event. The two levels need not be
// neighbours: 3 and 5 fit in one event.
class EventHeroUpgraded final : public Ember::ClassEvent {
public:
    EventHeroUpgraded(const Model::Configs::HeroConfig* heroConfig, int32_t prevLevel, int32_t level)
        : HeroConfig(heroConfig), PrevLevel(prevLevel), Level(level) {}
    const Model::Configs::HeroConfig* HeroConfig;
    int32_t PrevLevel;
    int32_t Level;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventHeroFound, "Meta.Managers.EventHeroFound")
EMBER_TYPE_NAME(Meta::Managers::EventHeroNewStatusChanged, "Meta.Managers.EventHeroNewStatusChanged")
EMBER_TYPE_NAME(Meta::Managers::EventHeroActivated, "Meta.Managers.EventHeroActivated")
EMBER_TYPE_NAME(Meta::Managers::EventHeroDeactivated, "Meta.Managers.EventHeroDeactivated")
EMBER_TYPE_NAME(Meta::Managers::EventHeroPositionChanged, "Meta.Managers.EventHeroPositionChanged")
EMBER_TYPE_NAME(Meta::Managers::EventHeroProgressChanged, "Meta.Managers.EventHeroProgressChanged")
EMBER_TYPE_NAME(Meta::Managers::EventHeroUpgraded, "Meta.Managers.EventHeroUpgraded")
