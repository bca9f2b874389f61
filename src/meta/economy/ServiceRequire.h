/*
 * Fetches a service from the locator and throws an exception naming the requested type when there
 * is none, so callers can use the returned pointer without a null check.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers::Detail {

// A collaborator the service cannot work without.
template <class T>
std::shared_ptr<T> Require(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    std::shared_ptr<T> service = serviceLocator.GetInstance<T>();
    if (service == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no " + Ember::TypeName<T>() + ".");
    }
    return service;
}

}  // namespace Meta::Managers::Detail
