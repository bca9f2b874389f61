#pragma once
// The meta core's service locator and logger as the battle code names them.

#include "base/TypeName.h"
#include "services/ILogger.h"
#include "services/IServiceLocator.h"

namespace Battle {

using Meta::Core::ServiceLocation::IService;
using Meta::Core::ServiceLocation::IServiceLocation;
using Meta::Core::ServiceLocation::IServiceLocationTear;
using Meta::Core::ServiceLocation::IServiceLocator;
using Meta::Managers::ILogger;

}  // namespace Battle
