/*
 * Shared set-up, clean-up and readers for ad tests. SetUp swaps the global analytics and ad
 * services for recorders and opens the metrics wrapper, so a test can drive ads and then read back
 * what was reported. TearDown undoes those global changes, because they would otherwise reach the
 * next test. The readers turn recorded events, SDK calls and console lines into values that are
 * easy to compare.
 */
#include "AdsFixture.h"

#include <boost/json.hpp>

#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"

namespace Client::Testing {

void AdsFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    // The base set-up runs first because the pump and the ad recorder both take engine_.
    pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    analytics_ = std::make_shared<Platform::RecordingAnalytics>();
    // Install returns the service it replaces, which is kept so that TearDown can put it back.
    previousAnalytics_ = Platform::Analytics::Install(analytics_);
    MetricsWrapper::Instance().Reset();
    MetricsWrapper::Instance().Activate({.ApiKey = "key"});
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    MetricsWrapper::Instance().ConsentAnswered();
    ads_ = std::make_shared<Platform::RecordingAdsService>(engine_, Platform::PlatformSettings{});
    previousAds_ = Platform::AdsService::Install(ads_);
    ServiceBus::Instance().Subscribe<EventAdsWatched>(this, &AdsFixture::OnWatched);
}

void AdsFixture::TearDown() {
    ServiceBus::Instance().Unsubscribe<EventAdsWatched>(this, &AdsFixture::OnWatched);
    ServiceLocator::Instance().Wipe();
    Platform::AdsService::Install(previousAds_);
    ads_.reset();
    MetricsWrapper::Instance().Reset();
    Platform::Analytics::Install(previousAnalytics_);
    // Pending tasks run while the pump and the engine still exist; after the next two lines they
    // would not.
    Tasks::TaskScheduler::Main().RunPending();
    pump_.reset();
    HeadlessEngineFixture::TearDown();
}

std::vector<std::string> AdsFixture::AdEvents() const {
    std::vector<std::string> events;
    const auto all = analytics_->JsonEvents();
    // Starts at the mark left by MarkEvents, so with a mark of 2 the events 0 and 1 are left out.
    for (size_t i = eventsFrom_; i < all.size(); ++i) {
        const auto& event = all[i];
        // With position 0, rfind can match only at the start, so this is a prefix test.
        if (event.Name.rfind("video_ads_", 0) != 0) continue;
        const auto json = boost::json::parse(event.Json).as_object();
        events.push_back(event.Name + " " + std::string(json.at("result").as_string()));
    }
    return events;
}

std::vector<std::string> AdsFixture::AdEventJson() const {
    std::vector<std::string> texts;
    for (const auto& event : analytics_->JsonEvents()) {
        if (event.Name.rfind("video_ads_", 0) != 0) continue;
        auto json = boost::json::parse(event.Json).as_object();
        boost::json::object caller;
        for (const auto& member : json) {
            const std::string key(member.key());
            // These fields depend on the device and the clock, so they are dropped to let tests
            // compare against fixed texts.
            if (key == "device_id" || key == "client_time" || key == "client_uxtimestamp") continue;
            caller[key] = member.value();
        }
        texts.push_back(boost::json::serialize(caller));
    }
    return texts;
}

bool AdsFixture::Logged(const std::string& text) const {
    for (const auto& line : engine_->ConsoleLines()) {
        if (line.Text.find(text) != std::string::npos) return true;
    }
    return false;
}

size_t AdsFixture::CountCalls(const std::string& name, const std::string& format) const {
    size_t count = 0;
    for (const auto& call : ads_->Calls()) {
        if (call.Name != name) continue;
        const auto* kind = call.Arguments.if_contains("format");
        // A call without a format argument is not counted.
        if (kind != nullptr && kind->as_string() == format) ++count;
    }
    return count;
}

}  // namespace Client::Testing
