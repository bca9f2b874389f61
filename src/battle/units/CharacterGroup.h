/*
 * Names the two sides of a battle and gives each one's opponent through Invert.
 */
#pragma once

#include <cstdint>

namespace Battle {

enum class CharacterGroup : int32_t {
    Player = 0,
    Enemy = 1,
};

constexpr CharacterGroup Invert(CharacterGroup group) {
    return group == CharacterGroup::Player ? CharacterGroup::Enemy : CharacterGroup::Player;
}

}  // namespace Battle
