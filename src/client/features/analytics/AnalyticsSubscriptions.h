#pragma once
// The analytics manager's handler table and what it reads of the UI: registered into the
// manager by the composition root, so core knows nothing of the feature.

#include <vector>

#include "client/core/AnalyticsManager.h"

namespace Client::Analytics {

// The 24 groups, then the 17 single handlers, in the order Initialize subscribes them. The
// event rows of each come with their domain; where two take one event, table order holds.
std::vector<AnalyticsManager::Subscription> SubscriptionTable(AnalyticsManager& manager);

// The table, the top overlay's registered type name for the screen name, and the game-loaded
// and window-opening handlers.
void RegisterAnalyticsFeature(AnalyticsManager& manager);

}  // namespace Client::Analytics
