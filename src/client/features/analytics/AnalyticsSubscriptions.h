#pragma once
// The analytics manager's handler table and what it reads of the UI: registered into the
// manager by the composition root, so core knows nothing of the feature.

#include <functional>
#include <vector>

#include "client/core/AnalyticsManager.h"
#include "services/IServiceLocator.h"

namespace Client::Analytics {

// The 24 groups, then the 17 single handlers, in the order Initialize subscribes them. The
// event rows of each come with their domain; where two take one event, table order holds.
// Without a locator the domain rows subscribe nothing.
std::vector<AnalyticsManager::Subscription> SubscriptionTable(
    AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator* locator = nullptr);

// The table, the top overlay's registered type name for the screen name, and the game-loaded
// and window-opening handlers. The domain handlers read their services from locator; a new
// registration drops the handlers of the previous one.
void RegisterAnalyticsFeature(AnalyticsManager& manager,
                              Meta::Core::ServiceLocation::IServiceLocator* locator = nullptr);

// What the "SubscribeClans" row runs: the clan reports live with the clan feature, which this
// one cannot reach, so the composition root sets it. Empty (the default) subscribes nothing.
void SetClanReportsSubscriber(std::function<void()> subscribe);

}  // namespace Client::Analytics
