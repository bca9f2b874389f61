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
        : _position(position.x, position.y), _size(size.x, size.y) {
        _xRange.Start = position.x;
        _xRange.End = position.x + size.x - 1;
        _yRange.Start = position.y;
        _yRange.End = position.y + size.y - 1;
        for (int32_t row = _yRange.Start; row <= _yRange.End; ++row) {
            for (int32_t column = _xRange.Start; column <= _xRange.End; ++column) {
                _cellIndices.push_back(row * 7 + column);
            }
        }
    }

    const Utils::Point& Position() const { return _position; }
    const Utils::Point& Size() const { return _size; }
    const Utils::IntRange& XRange() const { return _xRange; }
    const Utils::IntRange& YRange() const { return _yRange; }
    // Row × 7 + column of every cell of the area, rows ascending, columns ascending in a row.
    const std::vector<int32_t>& CellIndices() const { return _cellIndices; }

private:
    Utils::Point _position;
    Utils::Point _size;
    Utils::IntRange _xRange;
    Utils::IntRange _yRange;
    std::vector<int32_t> _cellIndices;
};

}  // namespace Meta::Managers
