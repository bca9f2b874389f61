#pragma once
// Values kept per dynamic type, for look-ups on every unit's step. Hashing a type index
// hashes the type's name, so a type is found by the address of its type information first;
// an address not seen yet (one type can have several across shared libraries) goes through
// the type index once. A find may remember an address, so the cache is for one thread.

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace Battle {

template <class V>
class TypeKeyedCache {
public:
    // The value kept for the type, or null.
    const V* Find(const std::type_info& type) {
        if (const auto known = byAddress_.find(&type); known != byAddress_.end()) {
            return known->second;
        }
        const auto it = byType_.find(std::type_index(type));
        if (it == byType_.end()) {
            return nullptr;
        }
        byAddress_.emplace(&type, &it->second);
        return &it->second;
    }

    // Keeps the value for a type not kept yet (a kept one stays) and returns the kept one.
    const V& Add(const std::type_info& type, V value) {
        // The map's nodes stay where they are, so the address of a value does too.
        const V& kept = byType_.try_emplace(std::type_index(type), std::move(value)).first->second;
        byAddress_.emplace(&type, &kept);
        return kept;
    }

private:
    std::unordered_map<std::type_index, V> byType_;
    std::unordered_map<const std::type_info*, const V*> byAddress_;
};

}  // namespace Battle
