#pragma once
// The modifier kinds are plain records shared with the battle and the meta rules; the
// config rows name them here.
#include "records/army/ModifierType.h"

namespace Model::Configs {

using Meta::Army::ModifierType;
using Meta::Army::ModifierTypeNames;
using Meta::Army::ParseModifierType;
using Meta::Army::ToString;

}  // namespace Model::Configs
