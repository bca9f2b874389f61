#pragma once
// Moves, holds, stops, teleports and turns battle units through their steering agents.

#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class Unit;

class IMoveService : public virtual IService {
public:
    // Toward the unit's move position, or holding or stopped; then the unit turns. A unit that
    // cannot move is stopped and not turned. setMovementAnimation is for the views.
    virtual void Move(Unit& unit, bool setMovementAnimation) = 0;
    // Approach position, or hold when within the unit's minimum attack distance of a target
    // of targetRadius there.
    virtual void MoveTo(Unit& unit, FixMath::F64Vec3 position, FixMath::F64 targetRadius,
                        bool setMovementAnimation) = 0;
    // The point in the unit's own frame.
    virtual FixMath::F64Vec3 InverseTransformPoint(Unit& unit, FixMath::F64Vec3 point) = 0;
    virtual void LookAt(Unit& unit, FixMath::F64Vec3 point) = 0;
    // Destination and flags stay as they are.
    virtual void Stop(Unit& unit) = 0;
    virtual void Teleport(Unit& unit, FixMath::F64Vec3 position) = 0;
    virtual void SetChargeMode(Unit& unit, bool isChargeEnabled) = 0;
    virtual bool CanMove(Unit& unit) = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IMoveService, "Battle.IMoveService")
