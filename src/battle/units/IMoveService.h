#pragma once
// Moves and stops battle units through their steering agents.

#include "battle/core/Services.h"

namespace Battle {

class Unit;

class IMoveService : public virtual IService {
public:
    virtual void Stop(Unit& unit) = 0;
    // Toward the unit's move position; setMovementAnimation lets it show the movement animation.
    virtual void Move(Unit& unit, bool setMovementAnimation) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IMoveService, "Battle.IMoveService")
