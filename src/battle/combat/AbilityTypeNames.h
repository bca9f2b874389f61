#pragma once
// Declared names of the ability row classes, for the messages of the wiring tables' misses.

#include <string_view>

#include "config/battle/IAbility.h"

namespace Battle {

// The row's class name ("Model.Configs.AbilityShadowBlinkConfig"); "Model.Configs.IAbility"
// for a class not listed.
std::string_view AbilityTypeName(const ::Model::Configs::IAbility& ability);

}  // namespace Battle
