#pragma once
// Deferred lookup of a service: resolves on every read and caches nothing, so services that
// use a dependency often keep it in a field filled in Initialize instead.

#include <memory>

#include "services/IServiceLocator.h"

namespace Meta::Core::ServiceLocation {

template <class T>
class LazyService {
public:
    explicit LazyService(IServiceLocator& serviceLocator) : serviceLocator_(&serviceLocator) {}

    std::shared_ptr<T> Instance() const { return serviceLocator_->GetInstance<T>(); }

private:
    IServiceLocator* serviceLocator_;
};

}  // namespace Meta::Core::ServiceLocation

namespace Meta::Extensions::ServiceLocatorExtensions {

template <class T>
Core::ServiceLocation::LazyService<T> GetLazy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    return Core::ServiceLocation::LazyService<T>(serviceLocator);
}

}  // namespace Meta::Extensions::ServiceLocatorExtensions
