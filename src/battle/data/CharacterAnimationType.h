/*
 * Numbers the animation kinds from 0 without gaps and lists their names in the same order, so a
 * value doubles as an index into the names.
 */
#pragma once
// The kinds of animation a unit has timings for.

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/core/EnumNames.h"

namespace Battle {

// The Ulta kinds are not adjacent (3, 9, 11, 17, 18): Ulta plus one is Victory, not Ulta2.
enum class CharacterAnimationType : int32_t {
    Idle = 0,
    Run = 1,
    Attack = 2,
    Ulta = 3,
    Victory = 4,
    Death = 5,
    Menu = 6,
    MenuIdle = 7,
    MinerWalk = 8,
    Ulta2 = 9,
    WaitBattle = 10,
    Ulta3 = 11,
    Attack2 = 12,
    Fly = 13,
    Float = 14,
    Spawn = 15,
    DeathIdle = 16,
    Ulta4 = 17,
    Ulta5 = 18,
};

template <>
struct EnumNameTable<CharacterAnimationType> {
    // Position must equal the enum value, as Names[9] is "Ulta2"; a new kind extends both lists
    // and the array size.
    static constexpr std::array<std::string_view, 19> Names{
        "Idle",     "Run",       "Attack",    "Ulta",       "Victory", "Death",   "Menu",
        "MenuIdle", "MinerWalk", "Ulta2",     "WaitBattle", "Ulta3",   "Attack2", "Fly",
        "Float",    "Spawn",     "DeathIdle", "Ulta4",      "Ulta5"};
};

}  // namespace Battle
