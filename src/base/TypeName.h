#pragma once
// Declared full names of types, for messages ("{0} not registered!"), logger channels and
// anything stored or sent. Never typeid().name(): that differs between compilers and is mangled.
//
// A type is named in one way only: TypeNameOf<T>, read through TypeName<T>() (the full name)
// and ShortTypeName<T>(). A class, or a nested class as Outer::Inner, declares its name once at
// global scope, right after its namespace closes and before anything uses it (a HasTypeName
// check made earlier fails and stays failed in that file):
//     EMBER_TYPE_NAME(Meta::Core::Bus::DummyBusPublisher, "Meta.Core.Bus.DummyBusPublisher")
// A class template specialises TypeNameOf partially and includes its arguments' names:
//     template <class T> struct Ember::TypeNameOf<Meta::Utils::MetaUIClickAction<T>> {
//         static std::string Get() { return "Meta.Utils.MetaUIClickAction<" + Ember::TypeName<T>() + ">"; }
//     };
// Names are built at run time, not constexpr; a std::string_view of TypeName<T>() stays valid
// until the program ends.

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

// T has a declared name.
template <class T>
concept HasTypeName = requires {
    { TypeNameOf<T>::Get() } -> std::convertible_to<std::string>;
};

// The name without namespace or enclosing type: "ServiceBus"; generic arguments are kept
// ("Outer.Box<Client.Item>" gives "Box<Client.Item>").
constexpr std::string_view ShortTypeName(std::string_view fullName) {
    const auto generic = fullName.find('<');
    const auto head = fullName.substr(0, generic);
    const auto dot = head.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

// A view of TypeName<T>(), which lives until the program ends.
template <HasTypeName T>
std::string_view ShortTypeName() {
    return ShortTypeName(TypeName<T>());
}

}  // namespace Ember

#define EMBER_TYPE_NAME(Type, Name)                  \
    template <>                                      \
    struct Ember::TypeNameOf<Type> {                 \
        static std::string Get() { return (Name); }  \
    };
