#pragma once
// A unit's typed modifiers: by type, then by key, both in insertion order. A type's inner map,
// once made, stays for the unit's life, also when emptied.

#include <string>

#include "math/OrderedDictionary.h"
#include "records/army/Modifier.h"

namespace Battle {

using ModifierType = ::Meta::Army::ModifierType;
using Modifier = ::Meta::Army::Modifier;
using ModifiersByKey = Utils::OrderedCollections::OrderedDictionary<std::string, Modifier>;
using UnitModifierTable = Utils::OrderedCollections::OrderedDictionary<ModifierType, ModifiersByKey>;

}  // namespace Battle
