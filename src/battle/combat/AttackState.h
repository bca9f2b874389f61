#pragma once
// The phases of one attack or ability of a unit.

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/kernel/EnumNames.h"

namespace Battle {

enum class AttackState : int32_t {
    None = 0,
    HasTarget = 1,
    PreAttack = 2,
    PostAttack = 3,
    CoolDown = 4,
    Hold = 5,
};

// Whether a swinging special state keeps its unit from turning.
enum class RotationMode : int32_t {
    RotateToDefaultTarget = 0,
    FreezeIfAttacking = 1,
};

template <>
struct EnumNameTable<AttackState> {
    static constexpr std::array<std::string_view, 6> Names{"None",       "HasTarget", "PreAttack",
                                                           "PostAttack", "CoolDown",  "Hold"};
};

}  // namespace Battle
