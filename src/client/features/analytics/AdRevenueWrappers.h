#pragma once
// The ad-revenue wrappers of the social network and of the app analytics service, once per
// process. The paid-impression hooks come with the ads feature, which brings the ad SDK's
// revenue callbacks; until then they only keep their state.

#include <cstddef>
#include <vector>

namespace Client {

class AnalyticsWrapperSocialnet {
public:
    static constexpr const char* BufferKey = "SN_Ads_Revenue_Buffer";

    static void Initialize();
    static bool IsInitialized();
    // Reads the impressions kept since the last purchase event; missing, empty or unreadable
    // text gives none.
    static void LoadSnEventsBuffer();
    static const std::vector<double>& SnPurchaseEvents();
    // Tests start a fresh process this way.
    static void Reset();
};

class AnalyticsWrapperCloudbase {
public:
    static void Initialize();
    static bool IsInitialized();
    static void Reset();
};

}  // namespace Client
