#pragma once
// Values kept per dynamic type, for look-ups on every unit's step. A type is found by the
// address of its type information first; an address not seen yet (one type can have several
// across shared libraries) goes through the type index once. A find may remember an address,
// so the cache is for one thread. A battle knows a few dozen types at most: flat lists with
// room made up front, so a type's first use mid-battle allocates nothing.

#include <cstddef>
#include <deque>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Battle {

template <class V>
class TypeKeyedCache {
public:
    TypeKeyedCache() { byAddress_.reserve(kAddressRoom); }

    // The value kept for the type, or null.
    const V* Find(const std::type_info& type) {
        for (const auto& [address, value] : byAddress_) {
            if (address == &type) {
                return value;
            }
        }
        const V* kept = FindByType(std::type_index(type));
        if (kept != nullptr) {
            byAddress_.emplace_back(&type, kept);
        }
        return kept;
    }

    // Keeps the value for a type not kept yet (a kept one stays) and returns the kept one.
    const V& Add(const std::type_info& type, V value) {
        const std::type_index key(type);
        const V* kept = FindByType(key);
        if (kept == nullptr) {
            // A deque never moves what it holds, so the address of a value stays.
            kept = &byType_.emplace_back(key, std::move(value)).second;
        }
        if (!KnowsAddress(type)) {
            byAddress_.emplace_back(&type, kept);
        }
        return *kept;
    }

private:
    static constexpr std::size_t kAddressRoom = 32;

    bool KnowsAddress(const std::type_info& type) const {
        for (const auto& entry : byAddress_) {
            if (entry.first == &type) {
                return true;
            }
        }
        return false;
    }

    const V* FindByType(std::type_index key) const {
        for (const auto& [type, value] : byType_) {
            if (type == key) {
                return &value;
            }
        }
        return nullptr;
    }

    std::deque<std::pair<std::type_index, V>> byType_;
    std::vector<std::pair<const std::type_info*, const V*>> byAddress_;
};

}  // namespace Battle
