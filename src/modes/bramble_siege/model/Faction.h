#pragma once
#include <cstdint>

namespace BrambleSiege::Gameplay::Data {

// The side a tower or unit belongs to; level documents store the number.
enum class Faction : int32_t {
    Self = 0,
    Neutral = 1,
    Enemy = 2,
};

// The lane of a unit inside its wave; views offset the unit sideways by it.
enum class UnitPositionOffset : int32_t {
    Middle = 0,
    Left = 1,
    Right = 2,
};

// The battle's course; Battlefield::State names it too.
enum class BattlefieldState : int32_t {
    Battle = 0,
    Lose = 1,
    Win = 2,
};

// Units have one kind so far; a unit's type is always 0.
enum class UnitType : int32_t {};

}  // namespace BrambleSiege::Gameplay::Data
