#pragma once
// The kinds of animation a unit has timings for. Declared here, below the battle, since
// ability rows name one by its text ("AnimationType") and parse it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Model::Configs {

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

// The names of the values, in value order from 0.
inline constexpr std::array<std::string_view, 19> CharacterAnimationTypeNames{
    "Idle",     "Run",       "Attack",    "Ulta",       "Victory", "Death",   "Menu",
    "MenuIdle", "MinerWalk", "Ulta2",     "WaitBattle", "Ulta3",   "Attack2", "Fly",
    "Float",    "Spawn",     "DeathIdle", "Ulta4",      "Ulta5"};

// The value named exactly `name` (case included); false for any other text, numbers too.
constexpr bool TryParseCharacterAnimationType(std::string_view name, CharacterAnimationType& value) {
    for (std::size_t i = 0; i < CharacterAnimationTypeNames.size(); ++i) {
        if (CharacterAnimationTypeNames[i] == name) {
            value = static_cast<CharacterAnimationType>(i);
            return true;
        }
    }
    return false;
}

}  // namespace Model::Configs
