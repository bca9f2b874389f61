#pragma once
// The locator: a registry keyed by service type, walked (TearDown) in first-registered order.

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "math/OrderedDictionary.h"
#include "services/IServiceLocator.h"

namespace Meta::Core::ServiceLocation {

class ServiceLocatorCore final : public IServiceLocator {
public:
    // One registration: built from Constructor on first use, or registered as an instance.
    // One entry may sit under several keys (RegisterInterface) and then serves them all.
    class ServiceLocatorEntry {
    public:
        static std::shared_ptr<ServiceLocatorEntry> CreateForConstructor(ServiceConstructor constructor);
        static std::shared_ptr<ServiceLocatorEntry> CreateForInstance(std::shared_ptr<IService> instance);

        // Stores the instance and marks it initialised before Initialize runs, so a resolution
        // from inside Initialize returns the same object at once. A constructor that throws
        // stores nothing; an Initialize that throws leaves the entry initialised.
        std::shared_ptr<IService> GetInstance(IServiceLocator& serviceLocator);
        std::shared_ptr<IService> GetInstanceUnwrapped(IServiceLocator& serviceLocator);

        // This entry's own built instance only; the locator walks the wrapped chain.
        void TearDown();

        ServiceConstructor Constructor;
        std::shared_ptr<IService> InstancedEntry;
        bool IsInitialized = false;
        // Owned by another locator, which built and initialised it: never initialised or torn
        // down here.
        bool IsBorrowed = false;
        std::shared_ptr<ServiceLocatorEntry> WrappedEntry;
    };

    ServiceLocatorCore() = default;
    ServiceLocatorCore(const ServiceLocatorCore&) = delete;
    ServiceLocatorCore& operator=(const ServiceLocatorCore&) = delete;

    using IServiceLocator::GetInstance;
    using IServiceLocator::GetInstanceUnwrapped;
    using IServiceLocator::RegisterInterface;
    using IServiceLocator::TryRegister;
    using IServiceLocator::Wrap;

    std::shared_ptr<IService> GetInstance(const ServiceType& type) override;
    std::shared_ptr<IService> GetInstanceUnwrapped(const ServiceType& type) override;
    void RegisterConstructor(const ServiceType& type, ServiceConstructor constructor) override;
    void RegisterInstance(const ServiceType& type, std::shared_ptr<IService> instance) override;
    void RegisterInterface(const ServiceType& interfaceType, const ServiceType& type) override;
    void Wrap(const ServiceType& type, ServiceConstructor constructor) override;
    void TryRegister(const ServiceType& type, ServiceConstructor constructor) override;

    // T as owner resolves it when first asked here, already initialised there.
    template <class T>
    void RegisterFrom(IServiceLocator& owner) {
        RegisterFrom(ServiceType::Of<T>(), owner);
    }
    void RegisterFrom(const ServiceType& type, IServiceLocator& owner);

    // A function that resolves T on this locator every time it is called.
    template <class T>
    std::function<std::shared_ptr<T>()> ValueFactory() {
        return [this] { return GetInstance<T>(); };
    }

    // Tears down every built service, keys in first-added order, a decorator before the
    // service it decorates, each service once. Builds nothing; the parent is not touched.
    void TearDown();

    // Asked for what this locator lacks; nullptr removes it. Not owned: it must outlive this one.
    void SetParent(IServiceLocator* serviceLocator) { parentLocator_ = serviceLocator; }

    // TearDown, then forget every registration; the parent stays.
    void Wipe();

    // Told of every registration call as it is made, by the name of the call ("RegisterConstructor",
    // "RegisterInstance", "RegisterInterface", "Wrap", "TryRegister"); target is the implementing
    // type of RegisterInterface, else nullptr. Lets a test hold a composition root to its order.
    using RegistrationObserver =
        std::function<void(std::string_view call, const ServiceType& type, const ServiceType* target)>;
    void SetRegistrationObserver(RegistrationObserver observer) { registrationObserver_ = std::move(observer); }

    Battle::Utils::OrderedCollections::OrderedDictionary<Ember::TypeKey, std::shared_ptr<ServiceLocatorEntry>>
        Instances;

private:
    void AddEntry(const ServiceType& type, std::shared_ptr<ServiceLocatorEntry> entry);
    void Observe(std::string_view call, const ServiceType& type, const ServiceType* target = nullptr) const {
        if (registrationObserver_) {
            registrationObserver_(call, type, target);
        }
    }

    IServiceLocator* parentLocator_ = nullptr;
    RegistrationObserver registrationObserver_;
};

}  // namespace Meta::Core::ServiceLocation
