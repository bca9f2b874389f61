#pragma once
// List operations of the parallel jobs: presizing result lists before a job starts, and
// constant-time removal from unordered registries.

#include <cstddef>
#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace Battle::ListExtensions {

// Afterwards the list holds exactly `capacity` copies of `elem`.
template <class T>
void ClearAndResize(std::vector<T>& list, int capacity, const T& elem) {
    list.clear();
    auto size = capacity > 0 ? static_cast<size_t>(capacity) : 0;
    if (list.capacity() < size) {
        list.reserve(size);
    }
    list.insert(list.end(), size, elem);
}

// Overwrites element `index` with the last one and drops the last; the order changes.
template <class T>
void RemoveAtSwapBack(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        throw Ember::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    auto i = static_cast<size_t>(index);
    if (i != list.size() - 1) {
        list[i] = std::move(list.back());
    }
    list.pop_back();
}

}  // namespace Battle::ListExtensions
