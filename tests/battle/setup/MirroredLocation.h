#pragma once
// A location for the army tests: the player's frame sits 10 m behind the centre, the enemy's
// 10 m ahead and turned half round, so its x and z run the other way.

#include <string>

#include "battle/navigation/ILocation.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle::TestKit {

class MirroredLocation final : public ILocation {
public:
    FixMath::F64Vec3 GetWorldPosition(CharacterGroup group, FixMath::F64Vec3 offset) const override {
        using FixMath::F64;
        return group == CharacterGroup::Player ? FixMath::F64Vec3(offset.X(), offset.Y(), offset.Z() - F64(10))
                                               : FixMath::F64Vec3(-offset.X(), offset.Y(), F64(10) - offset.Z());
    }
    FixMath::F64Vec3 GetOffset(CharacterGroup group, FixMath::F64Vec3 worldPosition) const override {
        using FixMath::F64;
        return group == CharacterGroup::Player
                   ? FixMath::F64Vec3(worldPosition.X(), worldPosition.Y(), worldPosition.Z() + F64(10))
                   : FixMath::F64Vec3(-worldPosition.X(), worldPosition.Y(), F64(10) - worldPosition.Z());
    }
    FixMath::F64Vec3 GetRandomPositionMoveTo(const std::string&, FixMath::F64) override { return {}; }
    bool IsPointInSomeArea(FixMath::F64Vec3, const std::string&) const override { return false; }
    FixMath::F64Vec3 GetRandomPositionAwayMoveTo() override { return {}; }
    bool IsPointWithinBounds(FixMath::F64Vec3) const override { return true; }
    FixMath::F64Vec3 GetClosestPointToFlagBounds(FixMath::F64Vec3 point) const override { return point; }
};

}  // namespace Battle::TestKit
