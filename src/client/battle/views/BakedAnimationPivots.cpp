/*
 * Defines the defaulted constructor and destructor of the baked pivot tables.
 */
#include "client/battle/views/BakedAnimationPivots.h"

namespace Client {

BakedAnimationPivots::BakedAnimationPivots() = default;
BakedAnimationPivots::~BakedAnimationPivots() = default;

}  // namespace Client
