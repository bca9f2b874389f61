#pragma once
// The player's hero collection as the battle asks for it. The client's hero collection
// service implements this and registers it, so the battle links no meta service; a battle
// built from a record never asks.

#include "battle/kernel/Services.h"
#include "records/army/HeroCollectionBonusStruct.h"

namespace Battle {

class IHeroCollectionService : public virtual IService {
public:
    // The summed health and damage bonuses of every collected hero, in percent.
    virtual ::Meta::Army::HeroCollectionBonusStruct GetBonusAll() = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IHeroCollectionService, "Battle.IHeroCollectionService")
