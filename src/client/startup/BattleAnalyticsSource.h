#pragma once
// The battle reports' reads over the locator's battle client and player services.

#include <memory>

#include "client/core/IBattleAnalyticsSource.h"
#include "services/IServiceLocator.h"

namespace Client::Startup {

std::shared_ptr<IBattleAnalyticsSource> MakeLocatorBattleAnalyticsSource(
    Meta::Core::ServiceLocation::IServiceLocator& locator);

}  // namespace Client::Startup
