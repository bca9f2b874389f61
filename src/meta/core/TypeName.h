#pragma once
// Declared full names of types, for messages ("{0} not registered!") and anything stored or
// sent. Never typeid().name(): that differs between compilers and is mangled.
//
// A plain type declares its name once, at global scope, next to the type:
//     EMBER_TYPE_NAME(Meta::Core::Bus::DummyBusPublisher, "Meta.Core.Bus.DummyBusPublisher")
// A class template specialises TypeNameOf partially and includes its arguments' names:
//     template <class T> struct Meta::Core::TypeNameOf<Meta::Utils::MetaUIClickAction<T>> {
//         static std::string Get() { return "Meta.Utils.MetaUIClickAction<" + Meta::Core::TypeName<T>() + ">"; }
//     };

#include <string>

namespace Meta::Core {

// No primary definition: a type without a declared name does not compile where one is needed.
template <class T>
struct TypeNameOf;

// Namespace-qualified name with generic arguments, built once per type.
template <class T>
const std::string& TypeName() {
    static const std::string name = TypeNameOf<T>::Get();
    return name;
}

}  // namespace Meta::Core

#define EMBER_TYPE_NAME(Type, Name)                  \
    template <>                                      \
    struct Meta::Core::TypeNameOf<Type> {            \
        static std::string Get() { return (Name); }  \
    };
