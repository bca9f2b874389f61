#pragma once
// Shared battle data and crowd steering not written yet. Each is replaced by its
// own header when written; until then it does nothing.

#include <vector>

#include "battle/core/Placeholder.h"
#include "battle/data/NavigationSystem.h"
#include "battle/data/UnitRotator.h"
#include "math/F64.h"
#include "math/F64Vec2.h"

EMBER_PLACEHOLDER_SYSTEM(Battle, UnitsPositionUpdater, "Battle.UnitsPositionUpdater")
EMBER_PLACEHOLDER_SYSTEM(Battle, UndeadAoeSystem, "Battle.UndeadAoeSystem")
EMBER_PLACEHOLDER_SYSTEM(Battle, UndeadCloudSystem, "Battle.UndeadCloudSystem")

EMBER_PLACEHOLDER_SERVICE(Battle, BattleAutoTestHelper, "Battle.BattleAutoTestHelper")
EMBER_PLACEHOLDER_SERVICE(Battle, BattleAutoTestUnitModifierService, "Battle.BattleAutoTestUnitModifierService")
// The crowd-steering system of the step; Battle::NavigationSystem is the crowd simulation it
// drives. So far it hands out the crowd's agents, keeps the navigable rectangle and clamps
// points into it; the steering job comes with the crowd.
namespace Battle::Data {

class NavigationSystem : public ::Battle::BaseSystem {
public:
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override { return "Battle.Data.NavigationSystem"; }

    // A new enabled agent of the crowd (see Battle::NavigationSystem::createAgent).
    std::shared_ptr<::Battle::Agent> createAgent(FixMath::F64Vec2 position, FixMath::F64 neighborDist,
                                                 int32_t maxNeighbors, FixMath::F64 timeHorizon,
                                                 FixMath::F64 timeHorizonObst, FixMath::F64 radius,
                                                 FixMath::F64 maxSpeed, int32_t mask, FixMath::F64Vec2 velocity) {
        return crowd_.createAgent(position, neighborDist, maxNeighbors, timeHorizon, timeHorizonObst, radius,
                                  maxSpeed, mask, velocity);
    }
    void AddAgent(::Battle::Agent& agent) { crowd_.AddAgent(agent); }
    void removeAgent(::Battle::Agent& agent) { crowd_.removeAgent(agent); }
    ::Battle::NavigationSystem& Crowd() { return crowd_; }

    // Corners (-w/2, h/2), (w/2, h/2), (w/2, -h/2), (-w/2, -h/2), each plus the offset.
    void setAreaBounds(FixMath::F64 width, FixMath::F64 height, FixMath::F64 offsetX, FixMath::F64 offsetY) {
        FixMath::F64 left = FixMath::F64::FromRaw(-width.Raw / 2) + offsetX;
        FixMath::F64 right = FixMath::F64::FromRaw(width.Raw / 2) + offsetX;
        FixMath::F64 top = FixMath::F64::FromRaw(height.Raw / 2) + offsetY;
        FixMath::F64 bottom = FixMath::F64::FromRaw(-height.Raw / 2) + offsetY;
        bounds_ = {FixMath::F64Vec2(left, top), FixMath::F64Vec2(right, top), FixMath::F64Vec2(right, bottom),
                   FixMath::F64Vec2(left, bottom)};
    }
    void removeAreaBounds() { bounds_.clear(); }

    // The point clamped into the bounds; unchanged without bounds.
    FixMath::F64Vec2 ClampPosition(FixMath::F64Vec2 point) const {
        if (bounds_.empty()) {
            return point;
        }
        FixMath::F64 x = point.X();
        FixMath::F64 y = point.Y();
        if (x < bounds_[0].X()) x = bounds_[0].X();
        if (x > bounds_[1].X()) x = bounds_[1].X();
        if (y > bounds_[0].Y()) y = bounds_[0].Y();
        if (y < bounds_[3].Y()) y = bounds_[3].Y();
        return FixMath::F64Vec2(x, y);
    }

private:
    ::Battle::NavigationSystem crowd_;
    std::vector<FixMath::F64Vec2> bounds_;
};

}  // namespace Battle::Data

EMBER_TYPE_NAME(Battle::Data::NavigationSystem, "Battle.Data.NavigationSystem")
