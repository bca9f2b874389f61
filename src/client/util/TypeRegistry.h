#pragma once
// What the program declares about its own types, for the type extensions: C++ has no
// reflection, so each type that tools look up is registered once with its names, module, base
// type, interfaces, public constructors, constants and attributes. Types compare by identity.
//
//   TypeRegistry::Shared().Register<Sword>("Game").Base<Weapon>().Implements<IDrop>()
//       .Constructor<>().Constant("MaxLevel", 10).Attribute(std::make_shared<Tag>());

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"

namespace Client::Reflection {

// Base of every attribute a type can carry.
class Attribute {
public:
    virtual ~Attribute() = default;
};

class TypeInfo;

struct ConstantInfo {
    std::string Name;
    std::any Value;  // empty: null
};

struct ConstructorInfo {
    size_t ParameterCount = 0;
    // Set for the parameterless one: a new instance as std::shared_ptr of the registered type.
    std::function<std::any()> Invoke;
};

class TypeInfo {
public:
    std::string_view FullName() const { return fullName_; }
    std::string_view Name() const { return Ember::ShortTypeName(fullName_); }
    const std::string& Module() const { return module_; }
    const TypeInfo* BaseType() const { return baseType_; }
    // Declared ones, then those of the base type and of the interfaces themselves.
    const std::vector<const TypeInfo*>& Interfaces() const { return interfaces_; }
    bool IsAbstract() const { return isAbstract_; }
    bool IsInterface() const { return isInterface_; }
    const std::vector<ConstructorInfo>& Constructors() const { return constructors_; }
    const std::vector<ConstantInfo>& Constants() const { return constants_; }
    const std::vector<std::shared_ptr<const Attribute>>& Attributes() const { return attributes_; }

    bool HasInterface(const TypeInfo& type) const;
    // This type is other, one of its base types or one of its interfaces.
    bool IsAssignableFrom(const TypeInfo& other) const;

    // An instance of this type (a shared pointer in a std::any) as a shared pointer to T, which
    // must be this type or one of its registered base types or interfaces; else empty.
    template <class T>
    std::shared_ptr<T> Cast(const std::any& instance) const {
        if (const auto* exact = std::any_cast<std::shared_ptr<T>>(&instance)) {
            return *exact;
        }
        for (const auto& up : upcasts_) {
            if (auto cast = up.To->Cast<T>(up.Convert(instance))) {
                return cast;
            }
        }
        return nullptr;
    }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeRegistration;

    struct Upcast {
        const TypeInfo* To;
        std::function<std::any(const std::any&)> Convert;
    };

    std::string fullName_;
    std::string module_;
    const TypeInfo* baseType_ = nullptr;
    std::vector<const TypeInfo*> interfaces_;
    bool isAbstract_ = false;
    bool isInterface_ = false;
    std::vector<ConstructorInfo> constructors_;
    std::vector<ConstantInfo> constants_;
    std::vector<std::shared_ptr<const Attribute>> attributes_;
    std::vector<Upcast> upcasts_;
};

class TypeRegistry;

// Fills one type's entry; the bases and interfaces named must be registered before.
template <class T>
class TypeRegistration {
public:
    TypeRegistration(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    template <class B>
    TypeRegistration& Base();
    template <class I>
    TypeRegistration& Implements();
    TypeRegistration& Abstract() {
        info_.isAbstract_ = true;
        return *this;
    }
    TypeRegistration& Interface() {
        info_.isInterface_ = info_.isAbstract_ = true;
        return *this;
    }
    template <class... Args>
    TypeRegistration& Constructor() {
        ConstructorInfo constructor{sizeof...(Args), {}};
        if constexpr (sizeof...(Args) == 0) {
            static_assert(std::is_default_constructible_v<T>, "no parameterless constructor to call");
            constructor.Invoke = [] { return std::any(std::make_shared<T>()); };
        } else {
            static_assert(std::is_constructible_v<T, Args...>, "no such constructor");
        }
        info_.constructors_.push_back(std::move(constructor));
        return *this;
    }
    TypeRegistration& Constant(std::string name, std::any value) {
        info_.constants_.push_back({std::move(name), std::move(value)});
        return *this;
    }
    TypeRegistration& Attribute(std::shared_ptr<const Reflection::Attribute> attribute) {
        info_.attributes_.push_back(std::move(attribute));
        return *this;
    }
    const TypeInfo& Info() const { return info_; }

private:
    void AddInterface(const TypeInfo& type) {
        for (const auto* known : info_.interfaces_) {
            if (known == &type) {
                return;
            }
        }
        info_.interfaces_.push_back(&type);
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
public:
    // The program's registry.
    static TypeRegistry& Shared();

    // One entry per type for the process; registering a type again gives its entry back unchanged
    // in module, names and flags, adding what the new registration adds.
    template <class T>
        requires Ember::HasTypeName<T>
    TypeRegistration<T> Register(std::string module) {
        std::lock_guard lock(mutex_);
        auto& slot = byType_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<TypeInfo>();
            slot->fullName_ = Ember::TypeName<T>();
            slot->module_ = std::move(module);
            slot->isAbstract_ = std::is_abstract_v<T>;
            AddToModule(*slot);
        }
        return TypeRegistration<T>(*this, *slot);
    }

    // The entry of a registered type, or null.
    template <class T>
    const TypeInfo* Find() const {
        std::lock_guard lock(mutex_);
        auto found = byType_.find(std::type_index(typeid(T)));
        return found == byType_.end() ? nullptr : found->second.get();
    }
    // The entry of a registered type; KeyNotFoundException naming it when it is not.
    template <class T>
    const TypeInfo& Of() const {
        if (const auto* info = Find<T>()) {
            return *info;
        }
        throw Ember::KeyNotFoundException(Ember::Format("The type {0} is not registered", Ember::TypeName<T>()));
    }

    // Module names in registration order, and the types of one module in registration order.
    std::vector<std::string> Modules() const;
    std::vector<const TypeInfo*> TypesOf(std::string_view module) const;

private:
    void AddToModule(const TypeInfo& info);

    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::vector<std::pair<std::string, std::vector<const TypeInfo*>>> modules_;
};

template <class T>
template <class B>
TypeRegistration<T>& TypeRegistration<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "not a base type");
    const TypeInfo& base = registry_.template Of<B>();
    info_.baseType_ = &base;
    for (const auto* inherited : base.Interfaces()) {
        AddInterface(*inherited);
    }
    info_.upcasts_.push_back({&base, [](const std::any& instance) {
                                  return std::any(std::static_pointer_cast<B>(std::any_cast<std::shared_ptr<T>>(instance)));
                              }});
    return *this;
}

template <class T>
template <class I>
TypeRegistration<T>& TypeRegistration<T>::Implements() {
    static_assert(std::is_base_of_v<I, T>, "not an interface of the type");
    const TypeInfo& type = registry_.template Of<I>();
    AddInterface(type);
    for (const auto* inherited : type.Interfaces()) {
        AddInterface(*inherited);
    }
    info_.upcasts_.push_back({&type, [](const std::any& instance) {
                                  return std::any(std::static_pointer_cast<I>(std::any_cast<std::shared_ptr<T>>(instance)));
                              }});
    return *this;
}

}  // namespace Client::Reflection
