#include "client/features/analytics/AdRevenueWrappers.h"

#include <boost/json.hpp>

#include "client/core/LogManager.h"
#include "platform/DevicePreferences.h"

namespace Client {
namespace {

bool socialnetInitialized = false;
bool cloudbaseInitialized = false;
std::vector<double>& Buffer() {
    static std::vector<double> buffer;
    return buffer;
}

}  // namespace

void AnalyticsWrapperSocialnet::Initialize() { socialnetInitialized = true; }

bool AnalyticsWrapperSocialnet::IsInitialized() { return socialnetInitialized; }

void AnalyticsWrapperSocialnet::LoadSnEventsBuffer() {
    auto& buffer = Buffer();
    buffer.clear();
    auto preferences = Platform::Preferences::Current();
    if (!preferences->HasKey(BufferKey)) return;
    const std::string text = preferences->GetString(BufferKey);
    boost::system::error_code error;
    const auto json = boost::json::parse(text, error);
    if (error || !json.is_array()) return;
    for (const auto& entry : json.as_array()) {
        if (!entry.is_object()) continue;
        const auto* revenue = entry.as_object().if_contains("Revenue");
        if (revenue == nullptr || !revenue->is_number()) continue;
        buffer.push_back(revenue->to_number<double>());
    }
}

const std::vector<double>& AnalyticsWrapperSocialnet::SnPurchaseEvents() { return Buffer(); }

void AnalyticsWrapperSocialnet::Reset() {
    socialnetInitialized = false;
    Buffer().clear();
}

void AnalyticsWrapperCloudbase::Initialize() {
    if (cloudbaseInitialized) return;
    cloudbaseInitialized = true;
    LogManager::GetLogger("AnalyticsWrapperCloudbase")->Info("AnalyticsWrapperCloudbase Initialize");
}

bool AnalyticsWrapperCloudbase::IsInitialized() { return cloudbaseInitialized; }

void AnalyticsWrapperCloudbase::Reset() { cloudbaseInitialized = false; }

}  // namespace Client
