#pragma once

#include <tuple>

namespace Meta::Modes {

// Placeholder for a boss fight season: written as an empty object, members ignored on reading, until its
// owner gives it its fields.
struct BossFightSaveData {
    friend bool operator==(const BossFightSaveData&, const BossFightSaveData&) = default;
    static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace Meta::Modes
