#pragma once
// The key of the ability wiring tables: an ability row's class or interface, with its declared
// name (for messages) and a test of whether a row is one. Equal when the type is the same.

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "base/TypeKey.h"
#include "config/battle/IAbility.h"

namespace Battle {

class AbilityType {
public:
    template <class T>
    static AbilityType Of(std::string_view name) {
        // Its hash worked out once: every battle builds its wiring tables from these keys.
        return AbilityType(Ember::TypeKey::Of<T>(), name, [](const ::Model::Configs::IAbility& ability) {
            if constexpr (std::is_base_of_v<T, ::Model::Configs::IAbility>) {
                static_cast<void>(ability);
                return true;
            } else {
                return dynamic_cast<const T*>(&ability) != nullptr;
            }
        });
    }

    // The exact class of a row, for lookups; it carries no name and matches nothing.
    static AbilityType OfRow(const ::Model::Configs::IAbility& ability) {
        return AbilityType(Ember::TypeKey(typeid(ability)), {}, nullptr);
    }

    std::type_index Index() const { return key_.Index(); }
    std::size_t Hash() const { return key_.Hash(); }
    std::string_view Name() const { return name_; }

    // The row's class is this type or derives from it.
    bool IsAssignableFrom(const ::Model::Configs::IAbility& ability) const {
        return isInstance_ != nullptr && isInstance_(ability);
    }

    friend bool operator==(const AbilityType& a, const AbilityType& b) { return a.key_ == b.key_; }

private:
    using IsInstance = bool (*)(const ::Model::Configs::IAbility&);
    AbilityType(Ember::TypeKey key, std::string_view name, IsInstance isInstance)
        : key_(key), name_(name), isInstance_(isInstance) {}

    Ember::TypeKey key_;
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
