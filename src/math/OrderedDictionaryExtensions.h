#pragma once
// Helpers over the ordered dictionary.

#include "math/OrderedDictionary.h"

namespace Battle::Utils::OrderedCollections::OrderedDictionaryExtensions {

// A new map from each value to its key, in the source's order. A value that occurs twice
// fails with the duplicate-key error, an absent one with the null-argument error.
template <class TKey, class TValue>
OrderedDictionary<TValue, TKey> Inverse(const OrderedDictionary<TKey, TValue>& source) {
    OrderedDictionary<TValue, TKey> result(source.Count());
    for (const auto& [key, value] : source) {
        result.Add(value, key);
    }
    return result;
}

}  // namespace Battle::Utils::OrderedCollections::OrderedDictionaryExtensions
