/*
 * Converts between grid cells and battlefield positions, and forwards questions about opened cells
 * to the meta cell manager. Positions pass through the location, which maps a side's army frame to
 * the battlefield and back, while the grid arithmetic itself is static and needs no services.
 * Initialize only prepares the two lookups; each service is resolved when a query first needs it.
 */
#include "battle/setup/CellManager.h"

#include "base/Exceptions.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/IMetaCellManager.h"
#include "math/MathHelper.h"

namespace Gameplay::Army {

using FixMath::F64;
using FixMath::F64Vec3;

void CellManager::Initialize(::Battle::IServiceLocator& locator) {
    cellManager_ = std::make_unique<Meta::Core::ServiceLocation::LazyService<::Battle::IMetaCellManager>>(locator);
    locationService_ = std::make_unique<Meta::Core::ServiceLocation::LazyService<::Battle::ILocation>>(locator);
}

// The index is not checked here. The -1 of GetCellByPosition would give (-12, 0, 9), a point
// outside the grid, so callers must filter it out first.
F64Vec3 CellManager::GetCellCenterPosition(::Battle::CharacterGroup group, int32_t cellIndex) const {
    return Location().GetWorldPosition(group, GetCellCenterPositionLocal(cellIndex));
}

int32_t CellManager::GetCellByPosition(F64 x, F64 y) {
    // The raw value divided by the integer, then half up: -3.5 becomes -3.
    const int32_t column = ::Core::Utils::MathHelper::RoundToInt(x / CellSize) + ZeroCellOffsetX;
    // Rows count down as y grows, so row 0 is the one farthest toward the enemy.
    const int32_t row = ZeroCellOffsetZ - ::Core::Utils::MathHelper::RoundToInt(y / CellSize);
    // Both axes need their own check: column 7 of row 0 would otherwise pass as cell 7, the first
    // cell of row 1.
    if (column < 0 || column >= BattlefieldSideCellsCount || row < 0 || row >= BattlefieldSideCellsCount) {
        return -1;
    }
    return row * BattlefieldSideCellsCount + column;
}

// Height plays no part: only the offset's X and Z reach the grid.
int32_t CellManager::GetCellByPosition(::Battle::CharacterGroup group, F64Vec3 position) const {
    const F64Vec3 offset = Location().GetOffset(group, position);
    return GetCellByPosition(offset.X(), offset.Z());
}

bool CellManager::IsCellAvailable(int32_t cellIndex) const { return MetaCellManager().IsCellAvailable(cellIndex); }

::Meta::Managers::BattlefieldSize CellManager::GetCurrentBattlefieldSize() const {
    return MetaCellManager().GetCurrentBattlefieldSize();
}

::Meta::Managers::BattlefieldSize CellManager::GetMaxBattlefieldSize() const {
    return MetaCellManager().GetMaxBattlefieldSize();
}

::Battle::ILocation& CellManager::Location() const {
    // The location is kept after the first lookup, which is why the member is mutable.
    if (!location_) {
        if (!locationService_) {
            throw Ember::InvalidOperationException("The cell manager is not initialised.");
        }
        location_ = locationService_->Instance();
    }
    return *location_;
}

::Battle::IMetaCellManager& CellManager::MetaCellManager() const {
    if (!cellManager_) {
        throw Ember::InvalidOperationException("The cell manager is not initialised.");
    }
    return *cellManager_->Instance();
}

}  // namespace Gameplay::Army
