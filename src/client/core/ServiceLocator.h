#pragma once

#include "client/core/SingletonMandatory.h"
#include "services/ServiceLocatorCore.h"

namespace Client {

// The program-wide locator under the client's own name: ServiceLocator::Instance() is
// SingletonMandatory<ServiceLocatorCore>::Instance(), a plain ServiceLocatorCore. Nothing
// constructs a ServiceLocator.
class ServiceLocator : public SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore> {};

}  // namespace Client
