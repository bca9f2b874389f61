#pragma once
// The three hero placement points of a side, as offsets in its army frame: beside and behind
// the open area of the formation grid.

#include <cstdint>
#include <memory>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "records/army/BattlefieldSize.h"

namespace Gameplay::Army {
class CellManager;
}

namespace Battle::Model::LocationManager {

class HeroPointsManager : public virtual ::Battle::IServiceLocation {
public:
    // How far beyond the grid's edge the points lie.
    static FixMath::F64 PointOffsetMeters() {
        static const FixMath::F64 value = FixMath::F64(2);
        return value;
    }

    void Initialize(::Battle::IServiceLocator& locator) override;

    // Point 2 left of the area, point 1 behind it, any other id right of it. The enemy side
    // always uses the whole 7 by 7 grid around its origin.
    FixMath::F64Vec3 GetHeroPointBattlefieldOffset(int32_t pointId, ::Battle::CharacterGroup group,
                                                   const ::Meta::Managers::BattlefieldSize& size) const;

private:
    std::shared_ptr<::Gameplay::Army::CellManager> cellManager_;
};

}  // namespace Battle::Model::LocationManager

EMBER_TYPE_NAME(Battle::Model::LocationManager::HeroPointsManager, "Battle.Model.LocationManager.HeroPointsManager")
