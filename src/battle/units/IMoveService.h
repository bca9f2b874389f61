#pragma once
// Moves battle units. So far only stopping is written.

#include "battle/core/Services.h"

namespace Battle {

class Unit;

class IMoveService : public virtual IService {
public:
    virtual void Stop(Unit& unit) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IMoveService, "Battle.IMoveService")
