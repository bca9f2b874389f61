#pragma once
// The battle's location as the battle services ask for it.

#include <string>

#include "battle/core/Services.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class ILocation : public virtual IService {
public:
    // A random point of a random area of the group named by the attack type; aoeRadius does
    // not change the result.
    virtual FixMath::F64Vec3 GetRandomPositionMoveTo(const std::string& attackType, FixMath::F64 aoeRadius) = 0;
    // Whether the point lies in an area of the group named by the attack type.
    virtual bool IsPointInSomeArea(FixMath::F64Vec3 point, const std::string& attackType) const = 0;
    // A random point of a random area of the group "Away".
    virtual FixMath::F64Vec3 GetRandomPositionAwayMoveTo() = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ILocation, "Battle.ILocation")
