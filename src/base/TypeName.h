#pragma once
// Names of types for messages and logger channels. A type states its namespace-qualified
// name once, as a member: static constexpr std::string_view TypeName = "Client.ServiceBus";
// Names never come from typeid, whose text differs between compilers.

#include <concepts>
#include <string_view>

namespace Ember {

template <typename T>
concept NamedType = requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

// "Client.ServiceBus".
template <NamedType T>
constexpr std::string_view FullTypeName() {
    return T::TypeName;
}

// The name without namespace or enclosing type: "ServiceBus"; generic arguments are kept
// ("Outer.Box<Client.Item>" gives "Box<Client.Item>").
constexpr std::string_view ShortTypeName(std::string_view fullName) {
    const auto generic = fullName.find('<');
    const auto head = fullName.substr(0, generic);
    const auto dot = head.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

template <NamedType T>
constexpr std::string_view ShortTypeName() {
    return ShortTypeName(FullTypeName<T>());
}

}  // namespace Ember
