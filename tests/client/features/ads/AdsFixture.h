#pragma once
// A headless engine with the task pump, the analytics pipeline over a recorder (consent given),
// a scripted ad SDK and a listener of EventAdsWatched.

#include <memory>
#include <string>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "client/core/events/AdEvents.h"
#include "platform/Analytics.h"
#include "platform/sdk/AdsService.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Testing {

class AdsFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // "name result" of every ad event so far ("video_ads_started start").
    std::vector<std::string> AdEvents() const;
    // The JSON texts of the ad events, less the common fields.
    std::vector<std::string> AdEventJson() const;
    bool Logged(const std::string& text) const;
    // Later reads of the ad events start after the events so far.
    void MarkEvents() { eventsFrom_ = analytics_->JsonEvents().size(); }
    size_t CountCalls(const std::string& name, const std::string& format) const;
    // Frames of dt until the predicate holds, at most maxFrames.
    template <typename Predicate>
    void RunUntil(Predicate predicate, int maxFrames = 500, double dt = 0.02) {
        for (int i = 0; i < maxFrames && !predicate(); ++i) RunFrames(1, dt);
    }

    void OnWatched(const EventAdsWatched& event) { watched_.push_back(event.Placement()); }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Platform::RecordingAdsService> ads_;
    std::shared_ptr<Platform::IAdsService> previousAds_;
    std::vector<std::string> watched_;
    size_t eventsFrom_ = 0;
};

}  // namespace Client::Testing
