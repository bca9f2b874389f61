#pragma once
// What the targeting jobs know of one unit that can be targeted.

#include <cstdint>

namespace Battle {

struct CharacterData {
    CharacterData() = default;
    CharacterData(int32_t characterIndex, int32_t groupsMask, bool canBeTargeted, int32_t attackersCount,
                  int32_t maxAttackersCount)
        : characterIndex(characterIndex),
          groupsMask(groupsMask),
          canBeTargeted(canBeTargeted),
          attackersCount(attackersCount),
          maxAttackersCount(maxAttackersCount) {}

    // The unit's index in the unit registry.
    int32_t characterIndex = 0;
    // The bit of the unit's own group.
    int32_t groupsMask = 0;
    bool canBeTargeted = false;
    // Assignments as a target since the count was last reset.
    int32_t attackersCount = 0;
    // Below 1: no limit.
    int32_t maxAttackersCount = 0;
};

}  // namespace Battle
