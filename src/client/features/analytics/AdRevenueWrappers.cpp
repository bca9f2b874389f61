/*
 * Two independent forwarders receive paid impressions through handlers registered with the ad SDK,
 * and each keeps its flag and handler ids in a process-wide state. The social network path logs an
 * app event per impression, adds the revenue to a buffer, turns a full buffer into one purchase
 * and then writes the buffer to the preferences. The app analytics path keeps no buffer and sends
 * two events for each impression it accepts. Initialize does not read the saved buffer:
 * LoadSnEventsBuffer has to run before the first tracked impression, or the save that follows
 * overwrites what an earlier run kept.
 */
#include "client/features/analytics/AdRevenueWrappers.h"

#include <algorithm>

#include <boost/json.hpp>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "platform/DevicePreferences.h"
#include "platform/sdk/RecordingServices.h"

namespace Client {
namespace {

constexpr const char* SocialnetPrefix = "<color=#ffffff>[AdRevenue - Socialnet]</color>";
constexpr const char* CloudbasePrefix = "<color=#ffffff>AnalyticsWrapperCloudbase</color>";

// The ids are kept because Unhook can remove a handler only by its id.
struct WrapperState {
    bool initialized = false;
    std::vector<int32_t> handlers;
};

WrapperState& Socialnet() {
    static WrapperState state;
    return state;
}

WrapperState& Cloudbase() {
    static WrapperState state;
    return state;
}

// The impressions not yet folded into a purchase, in order of arrival. SaveSnEventsBuffer copies
// them to the preferences.
std::vector<SnPurchaseEvent>& Buffer() {
    static std::vector<SnPurchaseEvent> buffer;
    return buffer;
}

const std::shared_ptr<ILog>& SocialnetLog() {
    static const auto logger = LogManager::GetLogger("AnalyticsWrapperSocialnet");
    return logger;
}

const std::shared_ptr<ILog>& CloudbaseLog() {
    static const auto logger = LogManager::GetLogger("AnalyticsWrapperCloudbase");
    return logger;
}

void Unhook(WrapperState& state) {
    // With nothing hooked, the ads service isn't even asked for.
    if (!state.handlers.empty()) {
        auto ads = Platform::AdsService::Current();
        for (const int32_t id : state.handlers) ads->RemovePaidImpressionHandler(id);
    }
    // Clears the flag together with the ids, so that Initialize can hook again.
    state = {};
}

}  // namespace

void AnalyticsWrapperSocialnet::Initialize() {
    auto& state = Socialnet();
    // A second hook would report every impression twice.
    if (state.initialized) return;
    state.initialized = true;
    auto ads = Platform::AdsService::Current();
    state.handlers.push_back(ads->AddPaidImpressionHandler(Platform::AdFormat::Interstitial, &TrackInterstitial));
    state.handlers.push_back(ads->AddPaidImpressionHandler(Platform::AdFormat::Rewarded, &TrackRewarded));
}

bool AnalyticsWrapperSocialnet::IsInitialized() { return Socialnet().initialized; }

void AnalyticsWrapperSocialnet::LoadSnEventsBuffer() {
    auto& buffer = Buffer();
    // Cleared first, so that loading twice replaces the events instead of doubling them, and each
    // early return below leaves an empty buffer.
    buffer.clear();
    auto preferences = Platform::Preferences::Current();
    const std::string text = preferences->GetString(BufferKey);
    if (text.empty()) return;
    boost::system::error_code error;
    // This overload reports bad text through the error code instead of throwing.
    const auto json = boost::json::parse(text, error);
    if (error) {
        SocialnetLog()->Warning(Ember::Format("{0} The kept impressions under {1} are not readable: {2}", SocialnetPrefix,
                                              BufferKey, error.message()));
        return;
    }
    if (!json.is_array()) return;
    for (const auto& entry : json.as_array()) {
        // Bad entries are skipped one by one: [{"Revenue":0.5},7,{"Revenue":"x"}] loads a single
        // event of 0.5.
        if (!entry.is_object()) continue;
        const auto* revenue = entry.as_object().if_contains("Revenue");
        if (revenue == nullptr || !revenue->is_number()) continue;
        // Converts integers too: a stored 1 is read as 1.0.
        buffer.push_back({revenue->to_number<double>()});
    }
}

// Overwrites the whole stored text. An empty buffer is written as [], which loads as no events.
void AnalyticsWrapperSocialnet::SaveSnEventsBuffer() {
    boost::json::array entries;
    for (const auto& event : Buffer()) entries.push_back(boost::json::object{{"Revenue", event.Revenue}});
    Platform::Preferences::Current()->SetString(BufferKey, boost::json::serialize(entries));
}

const std::vector<SnPurchaseEvent>& AnalyticsWrapperSocialnet::SnPurchaseEvents() { return Buffer(); }

// The two entry points differ only in the module name they pass on, which becomes the content type
// of the app event.
void AnalyticsWrapperSocialnet::TrackInterstitial(const Platform::AdImpression& impression) {
    TrackAdRevenueForSocialnet(impression.Revenue, "interstitial", impression.NetworkName);
}

void AnalyticsWrapperSocialnet::TrackRewarded(const Platform::AdImpression& impression) {
    TrackAdRevenueForSocialnet(impression.Revenue, "rewarded", impression.NetworkName);
}

void AnalyticsWrapperSocialnet::TrackAdRevenueForSocialnet(double revenue, const std::string& module,
                                                           const std::string& network) {
    using Sdk = Platform::ISocialNetwork;
    auto sdk = Platform::SocialNetwork::Current();
    // While the SDK is not initialized, an impression is neither logged nor buffered, so it
    // doesn't count towards a later purchase either.
    if (!sdk->IsInitialized()) return;
    // The floor applies to the app event only; the buffer takes the raw revenue. An impression of
    // 0.002 is logged as 0.01 but adds 0.002 to the purchase sum.
    const double value = std::max(revenue, MinimalRevenue);
    sdk->LogAppEvent("ad_revenue_max", static_cast<float>(value),
                     {{"value", value},
                      {Sdk::NumItemsParameter, 1},
                      {Sdk::CurrencyParameter, "USD"},
                      {Sdk::ContentTypeParameter, module},
                      {Sdk::ContentIdParameter, network}});
    SocialnetLog()->Info(Ember::Format("{0} Ad impression: module {1}, value {2}, revenue {3}, network {4}", SocialnetPrefix,
                                       module, value, revenue, network));
    auto& buffer = Buffer();
    buffer.push_back({revenue});
    // Checked after the push, so the current impression is part of the sum: with 19 pending, this
    // one makes 20 and triggers the purchase. Twenty impressions of 0.004 give one purchase of
    // 0.08.
    if (buffer.size() == static_cast<size_t>(SnPurchaseEventsBufferSize)) {
        double sum = 0.0;
        for (const auto& event : buffer) sum += event.Revenue;
        sdk->LogPurchase(static_cast<float>(sum), "USD",
                         {{Sdk::NumItemsParameter, SnPurchaseEventsBufferSize},
                          {Sdk::CurrencyParameter, "USD"},
                          {Sdk::ContentTypeParameter, "ad_revenue"}});
        // The module here is that of the impression that filled the buffer; the other nineteen may
        // have come from the other format.
        SocialnetLog()->Info(Ember::Format("{0} Purchase: module {1}, sum {2}, count {3}", SocialnetPrefix, module, sum,
                                           buffer.size()));
        // Cleared only after the log line above has read the size.
        buffer.clear();
    } else {
        SocialnetLog()->Info(Ember::Format("{0} Ad impressions collected: {1}. Buffer size is: {2}", SocialnetPrefix,
                                           buffer.size(), SnPurchaseEventsBufferSize));
    }
    // Runs after both branches. After a purchase it stores the empty list, so that a restart
    // doesn't sum the same impressions again; otherwise it keeps the new impression for the next
    // run.
    SaveSnEventsBuffer();
}

// Empties the buffer in memory only. The stored text stays, and LoadSnEventsBuffer can read it
// back.
void AnalyticsWrapperSocialnet::Reset() {
    Unhook(Socialnet());
    Buffer().clear();
}

void AnalyticsWrapperCloudbase::Initialize() {
    auto& state = Cloudbase();
    if (state.initialized) return;
    state.initialized = true;
    auto ads = Platform::AdsService::Current();
    for (const auto format : {Platform::AdFormat::Interstitial, Platform::AdFormat::Rewarded, Platform::AdFormat::Banner,
                              Platform::AdFormat::MRec}) {
        // One handler serves all four formats, since the event takes the format from the
        // impression itself.
        state.handlers.push_back(ads->AddPaidImpressionHandler(format, &OnAdRevenuePaidEvent));
    }
    CloudbaseLog()->Info(Ember::Format("{0} Initialize: the paid impressions are hooked", CloudbasePrefix));
}

bool AnalyticsWrapperCloudbase::IsInitialized() { return Cloudbase().initialized; }

void AnalyticsWrapperCloudbase::OnAdRevenuePaidEvent(const Platform::AdImpression& impression) {
    using Sdk = Platform::IAppAnalytics;
    CloudbaseLog()->Info(Ember::Format("{0} {1} {2}", CloudbasePrefix, "OnAdRevenuePaidEvent", impression.ToString()));
    // Only negative revenue is dropped, after the impression has been logged; zero is still
    // reported.
    if (impression.Revenue < 0.0) {
        CloudbaseLog()->Info(Ember::Format("{0} ignored", CloudbasePrefix));
        return;
    }
    auto sdk = Platform::AppAnalytics::Current();
    sdk->LogEvent(Sdk::AdImpressionEvent, {{Sdk::AdPlatformParameter, AdPlatformName},
                                           {Sdk::AdSourceParameter, impression.NetworkName},
                                           {Sdk::AdUnitNameParameter, impression.AdUnitIdentifier},
                                           {Sdk::AdFormatParameter, impression.AdFormat},
                                           {Sdk::ValueParameter, impression.Revenue},
                                           {Sdk::CurrencyParameter, "USD"}});
    // The same impression again as a purchase, under its own parameter names. Only this event
    // carries the placement, as "location".
    sdk->LogEvent(Sdk::PurchaseEvent, {{"adUnitIdentifier", impression.AdUnitIdentifier},
                                       {"currency", "USD"},
                                       {"networkName", impression.NetworkName},
                                       {"value", impression.Revenue},
                                       {"location", impression.Placement}});
}

// There is no buffer on this side, so removing the hooks and clearing the flag is the whole reset.
void AnalyticsWrapperCloudbase::Reset() { Unhook(Cloudbase()); }

}  // namespace Client
