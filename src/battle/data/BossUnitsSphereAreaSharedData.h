#pragma once
// The ring-sector areas of a boss location, in named groups: where units of an attack type
// fight the boss, where they run away to, where they are pulled and where puddles fall.

#include <string>
#include <string_view>
#include <vector>

#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

// A ring sector on the ground plane around Position: radii RadiusStart to
// RadiusStart + RadiusLength, angles DegreesFrom to DegreesTo about the up axis from Direction.
struct BossUnitsSphereAreaSharedData {
    FixMath::F64 RadiusStart = FixMath::F64::Zero;
    FixMath::F64 RadiusLength = FixMath::F64::Zero;
    FixMath::F64 DegreesFrom = FixMath::F64::Zero;
    FixMath::F64 DegreesTo = FixMath::F64::Zero;
    FixMath::F64Vec3 Direction = FixMath::F64Vec3::Zero();
    FixMath::F64Vec3 Position = FixMath::F64Vec3::Zero();
};

struct BossUnitsSphereAreaSharedDataGroup {
    static constexpr std::string_view Away = "Away";
    static constexpr std::string_view Pull = "Pull";
    static constexpr std::string_view Puddle = "Puddle";

    std::string GroupName;
    std::vector<BossUnitsSphereAreaSharedData> Areas;
};

}  // namespace Battle
