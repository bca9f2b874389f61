#pragma once
// The kinds of animation a unit has timings for. The enumeration is the config library's
// (ability rows parse it), with its names for the battle's name table.

#include <array>
#include <string_view>

#include "battle/kernel/EnumNames.h"
#include "config/battle/CharacterAnimationType.h"

namespace Battle {

using CharacterAnimationType = ::Model::Configs::CharacterAnimationType;

template <>
struct EnumNameTable<CharacterAnimationType> {
    static constexpr std::array<std::string_view, 19> Names = ::Model::Configs::CharacterAnimationTypeNames;
};

}  // namespace Battle
