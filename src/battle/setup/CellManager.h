#pragma once
// The battle's formation grid: 7 by 7 cells of 3 metres in each side's army frame, numbered
// row by row; cell 24 is the frame's origin and -1 stands for a point outside the grid. Which
// cells the player has opened is the meta-game's business: those queries pass straight to
// its cell manager, looked up only when asked, so a headless battle never needs one.

#include <cstdint>
#include <memory>

#include "battle/kernel/Services.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "records/army/BattlefieldSize.h"
#include "services/LazyService.h"

namespace Battle {
class ILocation;
class IMetaCellManager;
}  // namespace Battle

namespace Gameplay::Army {

class CellManager : public virtual ::Battle::IServiceLocation {
public:
    static constexpr int32_t BattlefieldCellsCount = 49;
    static constexpr int32_t BattlefieldSideCellsCount = 7;
    static constexpr int32_t CellSize = 3;
    static constexpr int32_t ZeroCellOffsetX = 3;
    static constexpr int32_t ZeroCellOffsetZ = 3;

    void Initialize(::Battle::IServiceLocator& locator) override;

    // The cell's centre in its side's army frame: ((column - 3) × 3, 0, (3 - row) × 3).
    static FixMath::F64Vec3 GetCellCenterPositionLocal(int32_t cellIndex) {
        const int32_t row = cellIndex / BattlefieldSideCellsCount;
        const int32_t column = cellIndex % BattlefieldSideCellsCount;
        return FixMath::F64Vec3(FixMath::F64(column - ZeroCellOffsetX), FixMath::F64::Zero,
                                FixMath::F64(ZeroCellOffsetZ - row)) *
               FixMath::F64(CellSize);
    }
    // The battlefield position of the cell's centre for the side.
    FixMath::F64Vec3 GetCellCenterPosition(::Battle::CharacterGroup group, int32_t cellIndex) const;

    // The cell at army-frame coordinates (x across, y toward the enemy), or -1.
    static int32_t GetCellByPosition(FixMath::F64 x, FixMath::F64 y);
    // The cell of the side's grid under a battlefield position, or -1.
    int32_t GetCellByPosition(::Battle::CharacterGroup group, FixMath::F64Vec3 position) const;

    bool IsCellAvailable(int32_t cellIndex) const;
    ::Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() const;
    ::Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() const;

private:
    ::Battle::IMetaCellManager& MetaCellManager() const;
    ::Battle::ILocation& Location() const;

    std::unique_ptr<Meta::Core::ServiceLocation::LazyService<::Battle::IMetaCellManager>> cellManager_;
    // Looked up on first use: the hero points need only the local geometry.
    std::unique_ptr<Meta::Core::ServiceLocation::LazyService<::Battle::ILocation>> locationService_;
    mutable std::shared_ptr<::Battle::ILocation> location_;
};

}  // namespace Gameplay::Army

EMBER_TYPE_NAME(Gameplay::Army::CellManager, "Gameplay.Army.CellManager")
