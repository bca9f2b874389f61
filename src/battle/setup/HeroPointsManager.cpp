/*
 * Places a hero around a side's formation area by working out the area's centre and half extents,
 * then stepping away along one axis. Only the player's side reads the battlefield size and the
 * cell manager, so Initialize must run before a player lookup.
 */
#include "battle/setup/HeroPointsManager.h"

#include "base/Exceptions.h"
#include "battle/setup/CellManager.h"

namespace Battle::Model::LocationManager {

using FixMath::F64;
using FixMath::F64Vec3;

void HeroPointsManager::Initialize(::Battle::IServiceLocator& locator) {
    cellManager_ = locator.GetInstance<::Gameplay::Army::CellManager>();
}

F64Vec3 HeroPointsManager::GetHeroPointBattlefieldOffset(int32_t pointId, ::Battle::CharacterGroup group,
                                                         const ::Meta::Managers::BattlefieldSize& size) const {
    int32_t width = 7;
    int32_t height = 7;
    F64Vec3 centre = F64Vec3::Zero();
    if (group == ::Battle::CharacterGroup::Player) {
        const auto& cells = size.CellIndices();
        if (cells.empty()) {
            throw Ember::ArgumentException("The battlefield size has no cells", "size");
        }
        // The centre is the midpoint of the first and last listed cells, so the list has to begin
        // and end at opposite corners of the area.
        const F64Vec3 first = cellManager_->GetCellCenterPositionLocal(cells.front());
        const F64Vec3 last = cellManager_->GetCellCenterPositionLocal(cells.back());
        centre = first + (last - first) / F64(2);
        width = size.Size().x;
        height = size.Size().y;
    }
    // The division is in fixed point, so an odd count keeps its half: 7 gives 3.5 * 3 + 2 = 12.5.
    const F64 xOffset = F64(width) / F64(2) * 3 + PointOffsetMeters();
    const F64 zOffset = F64(height) / F64(2) * 3 + PointOffsetMeters();
    switch (pointId) {
        case 2:
            return centre - F64Vec3(xOffset, F64::Zero, F64::Zero);
        case 1:
            return centre - F64Vec3(F64::Zero, F64::Zero, zOffset);
        default:
            return centre + F64Vec3(xOffset, F64::Zero, F64::Zero);
    }
}

}  // namespace Battle::Model::LocationManager
