#pragma once
// Marks a text member of an attack effect view as an ability key, so the editor can offer the
// known keys instead of free text. Nothing reads it while the game runs.

#include "client/util/TypeRegistry.h"

namespace Client {

class AbilityKeyAttribute final : public Reflection::Attribute {};

}  // namespace Client
