#pragma once
// The side a battlefield-wide effect addresses, relative to the side that applies it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/kernel/EnumNames.h"

namespace Battle {

enum class UnitsGroupSide : int32_t {
    Everyone = 0,
    Ally = 1,
    Enemy = 2,
};

template <>
struct EnumNameTable<UnitsGroupSide> {
    static constexpr std::array<std::string_view, 3> Names = {"Everyone", "Ally", "Enemy"};
};

struct UnitsGroupSideExtensions {
    // Exact and case-sensitive: "ally" and "enemy"; anything else, absent included, is everyone.
    static UnitsGroupSide Parse(const std::optional<std::string>& unitSideConfig) {
        if (!unitSideConfig) {
            return UnitsGroupSide::Everyone;
        }
        if (*unitSideConfig == "ally") {
            return UnitsGroupSide::Ally;
        }
        if (*unitSideConfig == "enemy") {
            return UnitsGroupSide::Enemy;
        }
        return UnitsGroupSide::Everyone;
    }
};

}  // namespace Battle
