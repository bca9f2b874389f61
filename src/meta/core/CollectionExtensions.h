/*
 * Adds to a collection only what it does not already hold, choosing at compile time between a type
 * with its own Contains and Add and a standard container.
 */
#pragma once

#include <algorithm>

namespace Meta::Utils::Collections {

struct CollectionExtensions {
    // Adds the element (a list appends it) unless the collection holds an equal one.
    template <class Collection, class T>
    static bool AddIfNotExists(Collection& collection, const T& element) {
        if constexpr (requires { collection.Contains(element); }) {
            if (collection.Contains(element)) {
                return false;
            }
            collection.Add(element);
        } else {
            // A linear search by operator==, even for a set, whose own ordering or hash is not
            // consulted here.
            if (std::find(collection.begin(), collection.end(), element) != collection.end()) {
                return false;
            }
            if constexpr (requires { collection.push_back(element); }) {
                collection.push_back(element);
            } else {
                collection.insert(element);
            }
        }
        return true;
    }
};

}  // namespace Meta::Utils::Collections
