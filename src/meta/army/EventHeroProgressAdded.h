#pragma once
// Published when hero shards were granted.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class HeroConfig;
}

namespace Meta::Managers {

class EventHeroProgressAdded final : public Ember::ClassEvent {
public:
    EventHeroProgressAdded(const Model::Configs::HeroConfig* heroConfig, int32_t shards, int32_t level)
        : HeroConfig(heroConfig), Shards(shards), Level(level) {}

    const Model::Configs::HeroConfig* HeroConfig;
    int32_t Shards;
    // The hero's level after the grant; 1 for a newly found hero.
    int32_t Level;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventHeroProgressAdded, "Meta.Managers.EventHeroProgressAdded")
