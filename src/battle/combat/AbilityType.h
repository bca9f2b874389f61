#pragma once
// The key of the ability wiring tables: an ability row's class or interface, with its declared
// name (for messages) and a test of whether a row is one. Equal when the type is the same.

#include <cstddef>
#include <functional>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "config/battle/IAbility.h"

namespace Battle {

class AbilityType {
public:
    template <class T>
    static AbilityType Of(std::string_view name) {
        // The name's hash, worked out once: every battle builds its wiring tables from these keys.
        static const std::size_t hash = std::type_index(typeid(T)).hash_code();
        return AbilityType(typeid(T), hash, name, [](const ::Model::Configs::IAbility& ability) {
            return dynamic_cast<const T*>(&ability) != nullptr;
        });
    }

    // The exact class of a row, for lookups; it carries no name and matches nothing.
    static AbilityType OfRow(const ::Model::Configs::IAbility& ability) {
        const std::type_index index(typeid(ability));
        return AbilityType(index, index.hash_code(), {}, nullptr);
    }

    std::type_index Index() const { return index_; }
    // The type index's hash.
    std::size_t Hash() const { return hash_; }
    std::string_view Name() const { return name_; }

    // The row's class is this type or derives from it.
    bool IsAssignableFrom(const ::Model::Configs::IAbility& ability) const {
        return isInstance_ != nullptr && isInstance_(ability);
    }

    friend bool operator==(const AbilityType& a, const AbilityType& b) { return a.index_ == b.index_; }

private:
    using IsInstance = bool (*)(const ::Model::Configs::IAbility&);
    AbilityType(std::type_index index, std::size_t hash, std::string_view name, IsInstance isInstance)
        : index_(index), hash_(hash), name_(name), isInstance_(isInstance) {}

    std::type_index index_;
    std::size_t hash_;
    std::string_view name_;
    IsInstance isInstance_;
};

}  // namespace Battle

template <>
struct std::hash<Battle::AbilityType> {
    std::size_t operator()(const Battle::AbilityType& type) const noexcept {
        return type.Hash();
    }
};
