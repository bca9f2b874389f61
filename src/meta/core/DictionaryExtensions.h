#pragma once
// Map helpers shared by the meta features, the battle and the client. They work on the
// standard maps and on the insertion-ordered dictionary alike.

#include <functional>
#include <type_traits>
#include <utility>

#include "base/Exceptions.h"
#include "math/OrderedDictionary.h"

namespace Meta::Utils::Collections {

namespace Detail {

template <class Map>
struct MappedType {
    using type = typename Map::mapped_type;
};
template <class K, class V>
struct MappedType<Battle::Utils::OrderedCollections::OrderedDictionary<K, V>> {
    using type = V;
};
template <class Map>
using MappedTypeT = typename MappedType<std::remove_const_t<Map>>::type;

template <class Map, class Key>
auto* FindValue(Map& map, const Key& key) {
    if constexpr (requires { map.ContainsKey(key); }) {
        return map.ContainsKey(key) ? &map.Item(key) : nullptr;
    } else {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
}

template <class Map, class Key, class Value>
void Store(Map& map, const Key& key, Value&& value) {
    if constexpr (requires { map.SetItem(key, std::forward<Value>(value)); }) {
        map.SetItem(key, std::forward<Value>(value));
    } else {
        map.insert_or_assign(key, std::forward<Value>(value));
    }
}

}  // namespace Detail

struct DictionaryExtensions {
    // Takes the value present in the target and the incoming one, in this order.
    template <class TValue>
    using MergeDictionaryConflictSolverDelegate = std::function<TValue(const TValue& present, const TValue& incoming)>;

    // Adds the source's pairs in its order; on an equal key the target's value stays, or the rule's
    // result is stored. Returns the target itself. A failing rule leaves the pairs merged before it.
    template <class Target, class Source, class TValue = Detail::MappedTypeT<Target>>
    static Target* Merge(Target* target, const Source* source,
                         const MergeDictionaryConflictSolverDelegate<TValue>& conflictSolver = {}) {
        if (source == nullptr) {
            return target;
        }
        for (const auto& [key, incoming] : *source) {
            if (target == nullptr) {
                throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
            }
            if (auto* present = Detail::FindValue(*target, key)) {
                if (conflictSolver) {
                    TValue solved = conflictSolver(*present, incoming);
                    Detail::Store(*target, key, std::move(solved));
                }
            } else {
                Detail::Store(*target, key, incoming);
            }
        }
        return target;
    }

    // The value under the key, default-constructed and stored on first use.
    template <class Map, class Key>
    static auto& GetOrCreate(Map& map, const Key& key) {
        if (auto* present = Detail::FindValue(map, key)) {
            return *present;
        }
        Detail::Store(map, key, Detail::MappedTypeT<Map>{});
        return *Detail::FindValue(map, key);
    }

    // Structured bindings do the same: auto [key, value] = pair.
    template <class K, class V>
    static void Deconstruct(const std::pair<K, V>& pair, K& key, V& value) {
        key = pair.first;
        value = pair.second;
    }
};

}  // namespace Meta::Utils::Collections
