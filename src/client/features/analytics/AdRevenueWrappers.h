#pragma once
// Paid ad impressions forwarded to the social network's app events (every 20 impressions also
// folded into one purchase, the pending ones kept in the device preferences) and to the app
// analytics service. Each hooks the ad SDK's callbacks once per process.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/sdk/AdsService.h"

namespace Client {

struct SnPurchaseEvent {
    double Revenue = 0.0;
    bool operator==(const SnPurchaseEvent&) const = default;
};

class AnalyticsWrapperSocialnet {
public:
    static constexpr const char* BufferKey = "SN_Ads_Revenue_Buffer";
    static constexpr int32_t SnPurchaseEventsBufferSize = 20;
    static constexpr double MinimalRevenue = 0.01;

    // Hooks the interstitial and rewarded paid impressions; once per process.
    static void Initialize();
    static bool IsInitialized();
    // Reads the impressions kept since the last purchase event; missing, empty or unreadable
    // text gives none (unreadable text with a warning).
    static void LoadSnEventsBuffer();
    static void SaveSnEventsBuffer();
    static const std::vector<SnPurchaseEvent>& SnPurchaseEvents();

    static void TrackInterstitial(const Platform::AdImpression& impression);
    static void TrackRewarded(const Platform::AdImpression& impression);
    static void TrackAdRevenueForSocialnet(double revenue, const std::string& module, const std::string& network);

    // Tests start a fresh process this way.
    static void Reset();
};

class AnalyticsWrapperCloudbase {
public:
    // The ad mediation vendor, as the app analytics service names the ad platform.
    static constexpr const char* AdPlatformName = "Ember Mediation";

    // Hooks the paid impressions of all four ad formats; once per process.
    static void Initialize();
    static bool IsInitialized();
    static void OnAdRevenuePaidEvent(const Platform::AdImpression& impression);
    static void Reset();
};

}  // namespace Client
