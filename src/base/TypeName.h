#pragma once
// Declared full names of types, for messages ("{0} not registered!"), logger channels and
// anything stored or sent. Never typeid().name(): that differs between compilers and is mangled.
//
// A plain type declares its name once, at global scope, next to the type:
//     EMBER_TYPE_NAME(Meta::Core::Bus::DummyBusPublisher, "Meta.Core.Bus.DummyBusPublisher")
// A class template specialises TypeNameOf partially and includes its arguments' names:
//     template <class T> struct Ember::TypeNameOf<Meta::Utils::MetaUIClickAction<T>> {
//         static std::string Get() { return "Meta.Utils.MetaUIClickAction<" + Ember::TypeName<T>() + ">"; }
//     };

#include <concepts>
#include <string>
#include <string_view>

namespace Ember {

// No primary definition: a type without a declared name does not compile where one is needed.
template <class T>
struct TypeNameOf;

// Namespace-qualified name with generic arguments, built once per type.
template <class T>
const std::string& TypeName() {
    static const std::string name = TypeNameOf<T>::Get();
    return name;
}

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

#define EMBER_TYPE_NAME(Type, Name)                  \
    template <>                                      \
    struct Ember::TypeNameOf<Type> {                 \
        static std::string Get() { return (Name); }  \
    };
