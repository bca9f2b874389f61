#pragma once
// A service that the client can do without: the locator's entry, or null when none is
// registered under the type.

#include <memory>

#include "base/Exceptions.h"
#include "services/IServiceLocator.h"

namespace Client {

template <class T>
std::shared_ptr<T> FindService(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    try {
        return locator.GetInstance<T>();
    } catch (const Ember::Exception&) {
        return nullptr;
    }
}

}  // namespace Client
