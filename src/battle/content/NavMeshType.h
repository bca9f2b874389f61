#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/kernel/EnumNames.h"

namespace Battle {

// The kind of a location's navigation rectangle; only Normal steers the crowd.
enum class NavMeshType : int32_t {
    Normal = 0,
    Fly = 1,
};

template <>
struct EnumNameTable<NavMeshType> {
    static constexpr std::array<std::string_view, 2> Names = {"Normal", "Fly"};
};

}  // namespace Battle
