#pragma once
// The battle's location as the battle services ask for it.

#include <string>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class ILocation : public virtual IService {
public:
    // The battlefield position of an offset in the side's army frame.
    virtual FixMath::F64Vec3 GetWorldPosition(CharacterGroup group, FixMath::F64Vec3 offset) const = 0;
    // The offset in the side's army frame of a battlefield position.
    virtual FixMath::F64Vec3 GetOffset(CharacterGroup group, FixMath::F64Vec3 worldPosition) const = 0;
    // A random point of a random area of the group named by the attack type; aoeRadius does
    // not change the result.
    virtual FixMath::F64Vec3 GetRandomPositionMoveTo(const std::string& attackType, FixMath::F64 aoeRadius) = 0;
    // Whether the point lies in an area of the group named by the attack type.
    virtual bool IsPointInSomeArea(FixMath::F64Vec3 point, const std::string& attackType) const = 0;
    // A random point of a random area of the group "Away".
    virtual FixMath::F64Vec3 GetRandomPositionAwayMoveTo() = 0;
    // Within the flag bounds, edges included; y is ignored.
    virtual bool IsPointWithinBounds(FixMath::F64Vec3 point) const = 0;
    // The point with x and z clamped into the flag bounds, y kept.
    virtual FixMath::F64Vec3 GetClosestPointToFlagBounds(FixMath::F64Vec3 point) const = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ILocation, "Battle.ILocation")
