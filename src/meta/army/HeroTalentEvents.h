/*
 * Defines value events for a talent's new mark and its level, naming hero and talent by key. The
 * strings are taken by value and moved in, so an event owns its keys and depends on no config row.
 */
#pragma once
// The hero talents' change events.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers {

class EventHeroTalentNewStatusChanged final : public Ember::ClassEvent {
public:
    // Hero first, then talent: both are strings, so a swap would compile.
    EventHeroTalentNewStatusChanged(std::string heroId, std::string heroTalentId, bool isNew)
        : HeroId(std::move(heroId)), HeroTalentId(std::move(heroTalentId)), IsNew(isNew) {}
    std::string HeroId;
    std::string HeroTalentId;
    bool IsNew;
};

// Carries only the level reached, for example 3 after a raise from 2; the earlier level is not
// included.
class EventHeroTalentLevelChanged final : public Ember::ClassEvent {
public:
    EventHeroTalentLevelChanged(std::string heroId, std::string heroTalentId, int32_t currentTalentLevel)
        : HeroId(std::move(heroId)), HeroTalentId(std::move(heroTalentId)), CurrentTalentLevel(currentTalentLevel) {}
    std::string HeroId;
    std::string HeroTalentId;
    int32_t CurrentTalentLevel;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventHeroTalentNewStatusChanged, "Meta.Managers.EventHeroTalentNewStatusChanged")
EMBER_TYPE_NAME(Meta::Managers::EventHeroTalentLevelChanged, "Meta.Managers.EventHeroTalentLevelChanged")
