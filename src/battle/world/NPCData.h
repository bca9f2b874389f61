#pragma once
// What the targeting jobs know of one unit that looks for targets.

#include <cstdint>

namespace Battle {

struct NPCData {
    NPCData() = default;
    NPCData(bool needsTarget, int32_t characterIndex, int32_t groupsMask)
        : needsTarget(needsTarget), characterIndex(characterIndex), groupsMask(groupsMask) {}

    // The unit wants a new target this step.
    bool needsTarget = false;
    // The unit's index in the unit registry.
    int32_t characterIndex = 0;
    // The bits of the groups it may target.
    int32_t groupsMask = 0;
};

}  // namespace Battle
