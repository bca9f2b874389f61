#pragma once
// Lookups over the registered types (TypeRegistry): constants, implementations, inheritors,
// the base-type chain, attributes and creation through a parameterless constructor. The scans
// walk every module's types each time; nothing is cached.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/util/TypeRegistry.h"

namespace Client {

class TypeExtensions {
public:
    using TypeInfo = Reflection::TypeInfo;
    using Types = std::vector<const TypeInfo*>;

    // The type's constants, then its base types', in declaration order.
    static std::vector<const Reflection::ConstantInfo*> GetConstants(const TypeInfo& source);
    // Their values as T; a null value stays none, a value of another type fails with
    // InvalidCastException.
    template <class T>
    static std::vector<std::optional<T>> GetConstantsValues(const TypeInfo& source) {
        std::vector<std::optional<T>> values;
        for (const auto* constant : GetConstants(source)) {
            if (!constant->Value.has_value()) {
                values.emplace_back();
            } else if (const auto* value = std::any_cast<T>(&constant->Value)) {
                values.emplace_back(*value);
            } else {
                throw Ember::InvalidCastException(
                    Ember::Format("Unable to cast the constant {0} of {1}", constant->Name, source.Name()));
            }
        }
        return values;
    }

    // Concrete types (neither abstract nor interfaces) whose interfaces include baseType.
    static Types GetImplementations(const TypeInfo& baseType);
    static Types GetImplementations(const TypeInfo& baseType, const std::string& module);
    // Concrete types baseType is assignable from (a concrete baseType lists itself).
    static Types GetInheritors(const TypeInfo& baseType);
    static Types GetInheritors(const TypeInfo& baseType, const std::string& module);
    // Every type other than baseType that baseType is assignable from.
    static Types GetDerivedTypes(const TypeInfo& baseType);
    static Types GetDerivedTypes(const TypeInfo& baseType, const std::string& module);
    // Every type whose interfaces include baseType, abstract ones and interfaces too.
    static Types GetInterfaceTypes(const TypeInfo& baseType);
    static Types GetInterfaceTypes(const TypeInfo& baseType, const std::string& module);

    // The type, its base type and so on up; an interface yields itself alone.
    static Types GetInheritanceHierarchy(const TypeInfo& type);

    // The first attribute of type T (or derived from it) on the type, with inherit also on its
    // base types; null when there is none.
    template <class T>
    static std::shared_ptr<const T> GetAttribute(const TypeInfo& type, bool inherit) {
        for (const TypeInfo* current = &type; current != nullptr; current = inherit ? current->BaseType() : nullptr) {
            for (const auto& attribute : current->Attributes()) {
                if (auto typed = std::dynamic_pointer_cast<const T>(attribute)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    // No public constructor takes parameters (also true when there are none).
    static bool SelectParameterlessConstructors(const TypeInfo& type);

    // A new instance by the first parameterless constructor, as T: ArgumentException when there
    // is none, InvalidCastException when the instance is no T.
    template <class T>
    static std::shared_ptr<T> CreateParameterlessInstance(const TypeInfo& type) {
        for (const auto& constructor : type.Constructors()) {
            if (constructor.ParameterCount == 0 && constructor.Invoke) {
                auto instance = type.Cast<T>(constructor.Invoke());
                if (!instance) {
                    throw Ember::InvalidCastException(
                        Ember::Format("Unable to cast an instance of {0} to {1}", type.Name(), Ember::TypeName<T>()));
                }
                return instance;
            }
        }
        throw Ember::ArgumentException(
            Ember::Format("Cannot instantiate `{0}`: no parameterless constructors", type.Name()));
    }
};

}  // namespace Client
