#pragma once
// The open area of the 7-column formation grid: Position is its first column (x) and row (y),
// Size its width and height in cells. Immutable; the meta cell manager builds it from the
// army field rows and the battle reads it.

#include <cstdint>
#include <vector>

#include "records/core/Point.h"
#include "records/core/Range.h"

namespace Meta::Managers {

class BattlefieldSize {
public:
    BattlefieldSize(const Utils::Point& position, const Utils::Point& size)
        : position_(position.x, position.y), size_(size.x, size.y) {
        xRange_.Start = position.x;
        xRange_.End = position.x + size.x - 1;
        yRange_.Start = position.y;
        yRange_.End = position.y + size.y - 1;
        for (int32_t row = yRange_.Start; row <= yRange_.End; ++row) {
            for (int32_t column = xRange_.Start; column <= xRange_.End; ++column) {
                cellIndices_.push_back(row * 7 + column);
            }
        }
    }

    const Utils::Point& Position() const { return position_; }
    const Utils::Point& Size() const { return size_; }
    const Utils::IntRange& XRange() const { return xRange_; }
    const Utils::IntRange& YRange() const { return yRange_; }
    // Row × 7 + column of every cell of the area, rows ascending, columns ascending in a row.
    const std::vector<int32_t>& CellIndices() const { return cellIndices_; }

private:
    Utils::Point position_;
    Utils::Point size_;
    Utils::IntRange xRange_;
    Utils::IntRange yRange_;
    std::vector<int32_t> cellIndices_;
};

}  // namespace Meta::Managers
