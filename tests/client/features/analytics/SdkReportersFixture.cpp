/*
 * Puts recording SDK services into process-wide slots for one test and gives the slots back
 * afterwards. SetUp keeps what each Install call returns, and TearDown installs those values again
 * in reverse order. The reporters hold static state of their own, so it is reset on both sides of
 * the test.
 */
#include "SdkReportersFixture.h"

#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/analytics/AnrDiagnostician.h"
#include "client/features/analytics/AttributionComponents.h"

namespace Client::Testing {

void SdkReportersFixture::SetUp() {
    AnalyticsFixture::SetUp();
    pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    ads_ = std::make_shared<Platform::RecordingAdsService>(engine_, Platform::PlatformSettings{});
    previousAds_ = Platform::AdsService::Install(ads_);
    previousSocial_ = Platform::SocialNetwork::Install(social_);
    previousApp_ = Platform::AppAnalytics::Install(app_);
    previousAttribution_ = Platform::Attribution::Install(attribution_);
    previousAnr_ = Platform::AnrTracking::Install(anr_);
    preferences_ = std::make_shared<Platform::JsonFilePreferences>(TempDir() / "persistent" / "preferences.json");
    previousPreferences_ = Platform::Preferences::Install(preferences_);
    AnalyticsWrapperSocialnet::Reset();
    AnalyticsWrapperCloudbase::Reset();
    ReferrixObject::Reset();
    AnrDiagnostician::SetInstance(nullptr);
}

void SdkReportersFixture::TearDown() {
    AnrDiagnostician::SetInstance(nullptr);
    AnalyticsWrapperSocialnet::Reset();
    AnalyticsWrapperCloudbase::Reset();
    ReferrixObject::Reset();
    ServiceLocator::Instance().Wipe();
    Platform::Preferences::Install(previousPreferences_);
    Platform::AnrTracking::Install(previousAnr_);
    Platform::Attribution::Install(previousAttribution_);
    Platform::AppAnalytics::Install(previousApp_);
    Platform::SocialNetwork::Install(previousSocial_);
    Platform::AdsService::Install(previousAds_);
    // The fixture drops its own reference once the previous ads service is back. The tasks still
    // pending then run while the pump exists, so work a test left queued ends here and not in the
    // next test.
    ads_.reset();
    Tasks::TaskScheduler::Main().RunPending();
    pump_.reset();
    AnalyticsFixture::TearDown();
}

// Copies the matching calls in their recorded order; the result is empty when no call has that
// exact name.
std::vector<Platform::SdkCall> SdkReportersFixture::CallsNamed(const std::vector<Platform::SdkCall>& calls,
                                                               const std::string& name) const {
    std::vector<Platform::SdkCall> found;
    for (const auto& call : calls) {
        if (call.Name == name) found.push_back(call);
    }
    return found;
}

}  // namespace Client::Testing
