#pragma once
// The battle's formation grid: 7 by 7 cells of 3 metres in each side's army frame, numbered
// row by row; cell 24 is the frame's origin. So far only the cell geometry that needs no
// service.

#include <cstdint>

#include "battle/core/Services.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Gameplay::Army {

class CellManager : public virtual ::Battle::IServiceLocation {
public:
    static constexpr int32_t BattlefieldCellsCount = 49;
    static constexpr int32_t BattlefieldSideCellsCount = 7;
    static constexpr int32_t CellSize = 3;
    static constexpr int32_t ZeroCellOffsetX = 3;
    static constexpr int32_t ZeroCellOffsetZ = 3;

    void Initialize(::Battle::IServiceLocator& /*locator*/) override {}

    // The cell's centre in its side's army frame: ((column - 3) × 3, 0, (3 - row) × 3).
    FixMath::F64Vec3 GetCellCenterPositionLocal(int32_t cellIndex) const {
        const int32_t row = cellIndex / BattlefieldSideCellsCount;
        const int32_t column = cellIndex % BattlefieldSideCellsCount;
        return FixMath::F64Vec3(FixMath::F64(column - ZeroCellOffsetX), FixMath::F64::Zero,
                                FixMath::F64(ZeroCellOffsetZ - row)) *
               FixMath::F64(CellSize);
    }
};

}  // namespace Gameplay::Army

EMBER_TYPE_NAME(Gameplay::Army::CellManager, "Gameplay.Army.CellManager")
