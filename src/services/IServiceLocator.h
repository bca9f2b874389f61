#pragma once
// The registry every meta, battle and client service is registered in and resolved from.
// Services are built on first resolution and then offered Initialize(locator).
//
// Every registered object derives from IService, virtually, so that one object can implement
// several service interfaces and still be one IService; typed resolution tests with
// dynamic_cast (remembered per class, see base/RememberedCast.h).

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>

#include "base/Exceptions.h"
#include "base/RememberedCast.h"
#include "base/TypeKey.h"
#include "base/TypeName.h"

namespace Meta::Core::ServiceLocation {

class IServiceLocator;

// Common polymorphic base of everything the locator holds.
class IService {
public:
    virtual ~IService() = default;
};

// Receives the locator once, when the service is first resolved.
class IServiceLocation : public virtual IService {
public:
    virtual void Initialize(IServiceLocator& serviceLocator) = 0;
};

// The second start-up phase; the locator never calls it.
class IServiceLocationInitialize : public virtual IService {
public:
    virtual void InitializeSystem() = 0;
};

// Called when the locator is torn down.
class IServiceLocationTear : public virtual IService {
public:
    virtual void TearDown() = 0;
};

// A service type's run-time identity and its declared full name.
class ServiceType {
public:
    template <class T>
    static ServiceType Of() {
        return ServiceType(Ember::TypeKey::Of<T>(), Ember::TypeName<T>());
    }

    std::type_index Index() const { return key_.Index(); }
    const Ember::TypeKey& Key() const { return key_; }
    const std::string& FullName() const { return *fullName_; }

    friend bool operator==(const ServiceType& a, const ServiceType& b) { return a.key_ == b.key_; }

private:
    ServiceType(Ember::TypeKey key, const std::string& fullName) : key_(key), fullName_(&fullName) {}

    Ember::TypeKey key_;
    const std::string* fullName_;
};

using ServiceConstructor = std::function<std::shared_ptr<IService>()>;

class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // The service under T, or empty when the registered object is not a T.
    template <class T>
    std::shared_ptr<T> GetInstance() {
        return As<T>(GetInstance(ServiceType::Of<T>()));
    }

    virtual std::shared_ptr<IService> GetInstance(const ServiceType& type) = 0;

    // The innermost, undecorated service under T in this locator itself, or empty when it is not a T.
    template <class T>
    std::shared_ptr<T> GetInstanceUnwrapped() {
        return As<T>(GetInstanceUnwrapped(ServiceType::Of<T>()));
    }

    virtual std::shared_ptr<IService> GetInstanceUnwrapped(const ServiceType& type) = 0;

    // T built by its constructor without arguments on first resolution.
    template <class T>
    void Register() {
        RegisterConstructor(ServiceType::Of<T>(), &ConstructDefault<T>);
    }

    // An existing instance; its Initialize runs on its first resolution, never if it is never resolved.
    template <class T>
    void Register(std::shared_ptr<T> instance) {
        AssertService<T>();
        if (instance == nullptr) {
            throw Ember::ArgumentNullException("instance");
        }
        RegisterInstance(ServiceType::Of<T>(), std::move(instance));
    }

    // A function that builds the service on first resolution. It must not resolve T itself:
    // nothing is stored until it returns, so it would be called again without end.
    template <class T>
    void Register(std::function<std::shared_ptr<T>()> constructor) {
        RegisterConstructor(ServiceType::Of<T>(), Erase<T>(std::move(constructor)));
    }

    // Makes TInterface resolve to the very entry registered under T (one instance, one
    // Initialize). Replaces an earlier mapping of TInterface without a check.
    template <class TInterface, class T>
    void RegisterInterface() {
        static_assert(std::is_base_of_v<TInterface, T>, "T must implement TInterface");
        RegisterInterface(ServiceType::Of<TInterface>(), ServiceType::Of<T>());
    }

    // Decorates the entry under T with a service built by the function; the decorator reaches
    // the decorated service through GetInstanceUnwrapped<T>() in its Initialize.
    template <class T>
    void Wrap(std::function<std::shared_ptr<T>()> constructor) {
        Wrap(ServiceType::Of<T>(), Erase<T>(std::move(constructor)));
    }

    // Register<T>() unless T is registered already.
    template <class T>
    void TryRegister() {
        TryRegister(ServiceType::Of<T>(), &ConstructDefault<T>);
    }

    virtual void RegisterConstructor(const ServiceType& type, ServiceConstructor constructor) = 0;
    virtual void RegisterInstance(const ServiceType& type, std::shared_ptr<IService> instance) = 0;
    virtual void RegisterInterface(const ServiceType& interfaceType, const ServiceType& type) = 0;
    virtual void Wrap(const ServiceType& type, ServiceConstructor constructor) = 0;
    virtual void TryRegister(const ServiceType& type, ServiceConstructor constructor) = 0;

private:
    // std::dynamic_pointer_cast's result: the same object under T, or empty.
    template <class T>
    static std::shared_ptr<T> As(std::shared_ptr<IService> service) {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, IService>) {
            return service;
        } else {
            T* typed = Ember::RememberedCast<T>(service.get());
            return typed != nullptr ? std::shared_ptr<T>(std::move(service), typed) : nullptr;
        }
    }

    template <class T>
    static void AssertService() {
        static_assert(std::is_base_of_v<IService, T>, "services derive from IService (virtually)");
    }

    // One function per T, shared by every registration of T.
    template <class T>
    static std::shared_ptr<IService> ConstructDefault() {
        AssertService<T>();
        return std::make_shared<T>();
    }

    template <class T>
    static ServiceConstructor Erase(std::function<std::shared_ptr<T>()> constructor) {
        AssertService<T>();
        if (!constructor) {
            throw Ember::ArgumentNullException("constructor");
        }
        return [constructor = std::move(constructor)]() -> std::shared_ptr<IService> { return constructor(); };
    }
};

}  // namespace Meta::Core::ServiceLocation
