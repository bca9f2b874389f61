#pragma once
// The ring-sector areas of a boss location, in named groups: where units of an attack type
// fight the boss, where they run away to, where they are pulled and where puddles fall.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/JsonSerializer.h"

namespace Battle {

// A ring sector on the ground plane around Position: radii RadiusStart to
// RadiusStart + RadiusLength, angles DegreesFrom to DegreesTo about the up axis from Direction.
struct BossUnitsSphereAreaSharedData {
    BossUnitsSphereAreaSharedData() = default;
    BossUnitsSphereAreaSharedData(FixMath::F64 radiusStart, FixMath::F64 radiusLength, FixMath::F64 degreesFrom,
                                  FixMath::F64 degreesTo, FixMath::F64Vec3 direction, FixMath::F64Vec3 position)
        : RadiusStart(radiusStart),
          RadiusLength(radiusLength),
          DegreesFrom(degreesFrom),
          DegreesTo(degreesTo),
          Direction(direction),
          Position(position) {}
    explicit BossUnitsSphereAreaSharedData(FixMath::F64Vec3 position) : Position(position) {}

    FixMath::F64 RadiusStart = FixMath::F64::Zero;
    FixMath::F64 RadiusLength = FixMath::F64::Zero;
    FixMath::F64 DegreesFrom = FixMath::F64::Zero;
    FixMath::F64 DegreesTo = FixMath::F64::Zero;
    FixMath::F64Vec3 Direction = FixMath::F64Vec3::Zero();
    FixMath::F64Vec3 Position = FixMath::F64Vec3::Zero();

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using Self = BossUnitsSphereAreaSharedData;
        return std::make_tuple(Member("RadiusStart", &Self::RadiusStart), Member("RadiusLength", &Self::RadiusLength),
                               Member("DegreesFrom", &Self::DegreesFrom), Member("DegreesTo", &Self::DegreesTo),
                               Member("Direction", &Self::Direction), Member("Position", &Self::Position));
    }
};

struct BossUnitsSphereAreaSharedDataGroup {
    static constexpr std::string_view Away = "Away";
    static constexpr std::string_view Pull = "Pull";
    static constexpr std::string_view Puddle = "Puddle";

    std::string GroupName;
    std::vector<BossUnitsSphereAreaSharedData> Areas;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("GroupName", &BossUnitsSphereAreaSharedDataGroup::GroupName),
                               Member("Areas", &BossUnitsSphereAreaSharedDataGroup::Areas));
    }
};

}  // namespace Battle
