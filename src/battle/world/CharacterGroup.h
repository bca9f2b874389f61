/*
 * Two opposing sides, a flip between them and their printable names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/kernel/EnumNames.h"

namespace Battle {

enum class CharacterGroup : int32_t {
    Player = 0,
    Enemy = 1,
};

constexpr CharacterGroup Invert(CharacterGroup group) {
    return group == CharacterGroup::Player ? CharacterGroup::Enemy : CharacterGroup::Player;
}

template <>
struct EnumNameTable<CharacterGroup> {
    // Order follows the enumerator values: index 0 is Player, 1 is Enemy.
    static constexpr std::array<std::string_view, 2> Names = {"Player", "Enemy"};
};

}  // namespace Battle
