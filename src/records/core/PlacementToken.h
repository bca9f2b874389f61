#pragma once
// Marks one delayed grant: the view applies the gain by the very object the grant was made
// with, so only its identity counts.

#include <memory>

namespace Meta::Core {

class PlacementToken final {};

using PlacementTokenPtr = std::shared_ptr<const PlacementToken>;

}  // namespace Meta::Core
