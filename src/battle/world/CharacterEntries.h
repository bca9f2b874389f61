#pragma once
// Lookups in the per-step lists whose entries carry a registry index.

#include <cstdint>
#include <vector>

namespace Battle {

// The first entry of the registry index, or null.
template <class T>
T* EntryOfCharacter(std::vector<T>& list, int32_t characterIndex) {
    for (auto& entry : list) {
        if (entry.characterIndex == characterIndex) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Battle
