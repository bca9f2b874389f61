#pragma once
// Removes the elements of a list or a dictionary that match a condition, without removing from
// the collection while walking it.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"

namespace Client {

namespace Detail {

template <class C, class K>
concept RemovableByKey = requires(C& c, const K& key) {
    typename C::mapped_type;
    c.erase(key);
} || requires(C& c, const K& key) {
    c.Remove(key);
    c.ContainsKey(key);
};

template <class C>
concept SequenceList = requires(C& c) {
    c.erase(c.begin());
    c.insert(c.end(), *c.begin());
    typename C::value_type;
} && !requires { typename C::key_type; };

}  // namespace Detail

class SafeRemoveCollection {
public:
    // List form: walks from the last index down, so the elements that stay keep their order and
    // each element is tested once.
    template <class T, class KeyExtractor, class Predicate>
    static void Remove(std::vector<T>& list, KeyExtractor&& /*keyExtractor*/, Predicate&& predicate) {
        for (size_t i = list.size(); i-- > 0;) {
            if (predicate(list[i])) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    // General form: collects the keys of the matching elements in one walk, then removes them in
    // that order, by key from a dictionary or by value (the first equal element) from a list.
    // Any other collection fails after the walk, unchanged. The key list is one per key type,
    // reused by every call: main thread only, not re-entrant for one key type.
    template <class Collection, class KeyExtractor, class Predicate>
    static void Remove(Collection& source, KeyExtractor&& keyExtractor, Predicate&& predicate) {
        using Element = std::ranges::range_value_t<Collection>;
        using TKey = std::remove_cvref_t<std::invoke_result_t<KeyExtractor&, const Element&>>;
        std::vector<TKey>& keys = Cache<TKey>();
        keys.clear();
        for (const auto& element : source) {
            if (predicate(element)) {
                keys.push_back(keyExtractor(element));
            }
        }
        if constexpr (Detail::RemovableByKey<Collection, TKey>) {
            for (const auto& key : keys) {
                if constexpr (requires { source.Remove(key); }) {
                    source.Remove(key);
                } else {
                    source.erase(key);
                }
            }
        } else if constexpr (Detail::SequenceList<Collection>) {
            for (const auto& key : keys) {
                auto found = std::find(source.begin(), source.end(), key);
                if (found != source.end()) {
                    source.erase(found);
                }
            }
        } else {
            static_assert(Ember::HasTypeName<Collection>, "the failure names the collection's type");
            throw Ember::NotImplementedException(
                Ember::Format("Type of collection is not supported: {0}", Ember::TypeName<Collection>()));
        }
    }

    // The reusable key list of one key type; made on first use, kept for the process.
    template <class TKey>
    static std::vector<TKey>& Cache() {
        static std::vector<TKey> keys;
        return keys;
    }
};

}  // namespace Client
