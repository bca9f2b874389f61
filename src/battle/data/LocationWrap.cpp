/*
 * Answers position queries against the areas of the current location, which is held by shared
 * pointer and can be swapped between calls. Random positions go through one path: find the group,
 * insist that it has areas, pick one, then draw a point in it. Those need Initialize to have
 * supplied the random source first, while the containment test works without it.
 */
#include "battle/data/LocationWrap.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/core/BattleRandom.h"
#include "battle/data/BossUnitsSphereAreaMath.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

void LocationWrap::Initialize(IServiceLocator& locator) { _battleRandom = locator.GetInstance<BattleRandom>(); }

void LocationWrap::SetCurrentSharedData(std::string locationKey, std::shared_ptr<const LocationSharedData> data) {
    _locationKey = std::move(locationKey);
    _locationData = std::move(data);
}

// No location, an unknown group and a group with an empty area list all end in the same exception,
// so callers may index the areas without checking.
const BossUnitsSphereAreaSharedDataGroup& LocationWrap::GetNonEmptySphereGroup(const std::string& name) const {
    const BossUnitsSphereAreaSharedDataGroup* group =
        _locationData ? _locationData->GetSphereGroup(name) : nullptr;
    if (group == nullptr || group->Areas.empty()) {
        throw NoAreasError(name);
    }
    return *group;
}

Ember::GameDesignException LocationWrap::NoAreasError(const std::string& groupName) const {
    return Ember::GameDesignException(Ember::Format("Location {0} has no areas in group '{1}'", _locationKey, groupName));
}

F64Vec3 LocationWrap::GetRandomPositionInGroup(const std::string& name) {
    // The check for emptiness also keeps the modulo below from dividing by zero. With three areas,
    // a draw of 7 picks index 1.
    const auto& areas = GetNonEmptySphereGroup(name).Areas;
    // One draw even for a single area.
    auto index = static_cast<size_t>(_battleRandom->Next() % static_cast<int32_t>(areas.size()));
    return BossUnitsSphereAreaMath::GetRandomPointOnCircle(areas[index], *_battleRandom);
}

F64Vec3 LocationWrap::GetRandomPositionMoveTo(const std::string& attackType, F64 /*aoeRadius*/) {
    return GetRandomPositionInGroup(attackType);
}

F64Vec3 LocationWrap::GetRandomPositionAwayMoveTo() {
    return GetRandomPositionInGroup(std::string(BossUnitsSphereAreaSharedDataGroup::Away));
}

// Unlike the random queries, a missing location or group is an ordinary "no" here, not an error,
// and no random number is consumed.
bool LocationWrap::IsPointInSomeArea(F64Vec3 point, const std::string& attackType) const {
    const BossUnitsSphereAreaSharedDataGroup* group =
        _locationData ? _locationData->GetSphereGroup(attackType) : nullptr;
    if (group == nullptr) {
        return false;
    }
    // The first area that contains the point settles the answer, so overlapping areas do no harm.
    for (const auto& area : group->Areas) {
        if (BossUnitsSphereAreaMath::IsPointInArea(area, point)) {
            return true;
        }
    }
    return false;
}

}  // namespace Battle
