#pragma once
#include <cstdint>

namespace Meta::Army {

// What kind of unit a squad is made of.
enum class SquadType : int32_t {
    NONE = -1,
    HERO = 0,
    TROOP = 1,
    BOSS = 2,
};

}  // namespace Meta::Army
