/*
 * Keeps at most one entry per service key and turns a key into a service on demand. The
 * registration calls report to the observer and then put an entry into Instances; GetInstance
 * looks the entry up, lets it build and initialise its service on first request, and turns to the
 * parent for keys it lacks. Wrapping links a new entry in front of the old one, and the unwrapped
 * lookup and TearDown follow that chain.
 */
#include "services/ServiceLocatorCore.h"

#include <unordered_set>
#include <utility>

#include "base/Format.h"

namespace Meta::Core::ServiceLocation {

namespace {

// Being noreturn lets GetInstance end on this call without a return value.
[[noreturn]] void ThrowNotRegistered(const ServiceType& type) {
    throw Ember::Exception(Ember::Format("{0} not registered!", type.FullName()));
}

}  // namespace

std::shared_ptr<ServiceLocatorCore::ServiceLocatorEntry> ServiceLocatorCore::ServiceLocatorEntry::CreateForConstructor(
    ServiceConstructor constructor) {
    if (!constructor) {
        throw Ember::ArgumentNullException("constructor");
    }
    auto entry = std::make_shared<ServiceLocatorEntry>();
    entry->Constructor = std::move(constructor);
    return entry;
}

std::shared_ptr<ServiceLocatorCore::ServiceLocatorEntry> ServiceLocatorCore::ServiceLocatorEntry::CreateForInstance(
    std::shared_ptr<IService> instance) {
    if (instance == nullptr) {
        throw Ember::ArgumentNullException("instance");
    }
    auto entry = std::make_shared<ServiceLocatorEntry>();
    entry->InstancedEntry = std::move(instance);
    return entry;
}

std::shared_ptr<IService> ServiceLocatorCore::ServiceLocatorEntry::GetInstance(IServiceLocator& serviceLocator) {
    if (InstancedEntry == nullptr) {
        InstancedEntry = Constructor();
    }
    // Ready-made instances pass through here too: CreateForInstance leaves IsInitialized false, so
    // such a service gets its Initialize on the first request, not at registration.
    if (!IsInitialized) {
        IsInitialized = true;
        // Held here so the service outlives its own Initialize whatever that does to the locator.
        std::shared_ptr<IService> instance = InstancedEntry;
        // A composition meets a few hundred service classes in turn.
        if (auto* location = Ember::RememberedCast<IServiceLocation, 512>(instance.get())) {
            location->Initialize(serviceLocator);
        }
        return instance;
    }
    return InstancedEntry;
}

// Goes to the innermost entry, not one layer down: with A wrapped by B and then by C, GetInstance
// gives C and this gives A.
std::shared_ptr<IService> ServiceLocatorCore::ServiceLocatorEntry::GetInstanceUnwrapped(IServiceLocator& serviceLocator) {
    ServiceLocatorEntry* entry = this;
    while (entry->WrappedEntry != nullptr) {
        entry = entry->WrappedEntry.get();
    }
    return entry->GetInstance(serviceLocator);
}

void ServiceLocatorCore::ServiceLocatorEntry::TearDown() {
    if (IsBorrowed) return;
    if (auto* tear = Ember::RememberedCast<IServiceLocationTear, 512>(InstancedEntry.get())) {
        tear->TearDown();
    }
}

std::shared_ptr<IService> ServiceLocatorCore::GetInstance(const ServiceType& type) {
    std::shared_ptr<ServiceLocatorEntry> entry;
    // The local shared_ptr keeps the entry alive while its constructor and Initialize run, even if
    // they replace the registration.
    if (Instances.TryGetValue(type.Key(), entry)) {
        return entry->GetInstance(*this);
    }
    if (parentLocator_ != nullptr) {
        return parentLocator_->GetInstance(type);
    }
    ThrowNotRegistered(type);
}

std::shared_ptr<IService> ServiceLocatorCore::GetInstanceUnwrapped(const ServiceType& type) {
    std::shared_ptr<ServiceLocatorEntry> entry;
    // Unlike GetInstance, this does not ask the parent: the type must be registered here.
    if (!Instances.TryGetValue(type.Key(), entry)) {
        ThrowNotRegistered(type);
    }
    return entry->GetInstanceUnwrapped(*this);
}

void ServiceLocatorCore::AddEntry(const ServiceType& type, std::shared_ptr<ServiceLocatorEntry> entry) {
    if (Instances.ContainsKey(type.Key())) {
        throw Ember::Exception(Ember::Format(
            "{0} is already presented in container. Can't allow more than one instance factory!", type.FullName()));
    }
    Instances.Add(type.Key(), std::move(entry));
}

void ServiceLocatorCore::RegisterConstructor(const ServiceType& type, ServiceConstructor constructor) {
    // Reported before AddEntry, so the observer also hears of a duplicate that then throws.
    Observe("RegisterConstructor", type);
    AddEntry(type, ServiceLocatorEntry::CreateForConstructor(std::move(constructor)));
}

void ServiceLocatorCore::RegisterInstance(const ServiceType& type, std::shared_ptr<IService> instance) {
    Observe("RegisterInstance", type);
    AddEntry(type, ServiceLocatorEntry::CreateForInstance(std::move(instance)));
}

void ServiceLocatorCore::RegisterFrom(const ServiceType& type, IServiceLocator& owner) {
    Observe("RegisterFrom", type);
    // The lambda holds owner by reference, so owner must still exist at the first request; after
    // that the entry keeps the result.
    auto entry = ServiceLocatorEntry::CreateForConstructor([&owner, type] { return owner.GetInstance(type); });
    // Makes the entry's GetInstance skip Initialize, which would otherwise run with this locator.
    entry->IsInitialized = true;
    entry->IsBorrowed = true;
    AddEntry(type, std::move(entry));
}

void ServiceLocatorCore::RegisterInterface(const ServiceType& interfaceType, const ServiceType& type) {
    Observe("RegisterInterface", interfaceType, &type);
    std::shared_ptr<ServiceLocatorEntry> entry = Instances.Item(type.Key());
    // Replaces whatever the interface key held, without the duplicate check of AddEntry. The entry
    // is shared, but a later Wrap of one key leaves the other on the unwrapped entry.
    Instances.SetItem(interfaceType.Key(), entry);
}

void ServiceLocatorCore::Wrap(const ServiceType& type, ServiceConstructor constructor) {
    Observe("Wrap", type);
    std::shared_ptr<ServiceLocatorEntry> wrapped;
    if (!Instances.TryGetValue(type.Key(), wrapped)) {
        ThrowNotRegistered(type);
    }
    auto entry = ServiceLocatorEntry::CreateForConstructor(std::move(constructor));
    // The old entry stays owned by the new one, so the decorated service remains reachable once
    // its key is overwritten.
    entry->WrappedEntry = std::move(wrapped);
    Instances.SetItem(type.Key(), std::move(entry));
}

void ServiceLocatorCore::TryRegister(const ServiceType& type, ServiceConstructor constructor) {
    Observe("TryRegister", type);
    // Looks only at this locator, so a type the parent has is still registered here. When absent,
    // the observer hears TryRegister and then RegisterConstructor.
    if (!Instances.ContainsKey(type.Key())) {
        RegisterConstructor(type, std::move(constructor));
    }
}

void ServiceLocatorCore::TearDown() {
    // An entry under several keys, or also wrapped by another, is torn down once.
    std::unordered_set<const ServiceLocatorEntry*> done;
    for (auto [key, outermost] : Instances) {
        for (ServiceLocatorEntry* entry = outermost.get(); entry != nullptr; entry = entry->WrappedEntry.get()) {
            if (done.insert(entry).second) {
                entry->TearDown();
            }
        }
    }
}

void ServiceLocatorCore::Wipe() {
    // Must come before Clear, which drops the entries TearDown walks.
    TearDown();
    Instances.Clear();
}

}  // namespace Meta::Core::ServiceLocation
