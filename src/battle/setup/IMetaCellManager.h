#pragma once
// The meta-game's formation grid as the battle asks for it: which cells the player has opened
// and how large the field is. The client's cell manager implements this and registers it, so
// the battle links no meta service; a headless battle never asks.

#include <cstdint>

#include "battle/kernel/Services.h"
#include "records/army/BattlefieldSize.h"

namespace Battle {

class IMetaCellManager : public virtual IService {
public:
    virtual bool IsCellAvailable(int32_t cellIndex) = 0;
    virtual ::Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() = 0;
    virtual ::Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IMetaCellManager, "Battle.IMetaCellManager")
