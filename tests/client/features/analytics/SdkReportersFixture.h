#pragma once
// The analytics pipeline (consent given) with fresh SDK stand-ins: ads, social network, app
// analytics, attribution and the ANR watchdog, device preferences in the test's folder, and
// the process-wide reporters' state reset.

#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "client/core/EngineTaskPump.h"
#include "platform/DevicePreferences.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/RecordingServices.h"

namespace Client::Testing {

class SdkReportersFixture : public AnalyticsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Names of the calls of a recorder, in order.
    template <typename Recorder>
    static std::vector<std::string> Names(const Recorder& recorder) {
        std::vector<std::string> names;
        for (const auto& call : recorder.Calls()) names.push_back(call.Name);
        return names;
    }
    std::vector<Platform::SdkCall> CallsNamed(const std::vector<Platform::SdkCall>& calls, const std::string& name) const;

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Platform::RecordingAdsService> ads_;
    std::shared_ptr<Platform::RecordingSocialNetwork> social_ = std::make_shared<Platform::RecordingSocialNetwork>();
    std::shared_ptr<Platform::RecordingAppAnalytics> app_ = std::make_shared<Platform::RecordingAppAnalytics>();
    std::shared_ptr<Platform::RecordingAttribution> attribution_ = std::make_shared<Platform::RecordingAttribution>();
    std::shared_ptr<Platform::RecordingAnrTracking> anr_ = std::make_shared<Platform::RecordingAnrTracking>();
    std::shared_ptr<Platform::IPreferences> preferences_;

private:
    std::shared_ptr<Platform::IAdsService> previousAds_;
    std::shared_ptr<Platform::ISocialNetwork> previousSocial_;
    std::shared_ptr<Platform::IAppAnalytics> previousApp_;
    std::shared_ptr<Platform::IAttribution> previousAttribution_;
    std::shared_ptr<Platform::IAnrTracking> previousAnr_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
};

}  // namespace Client::Testing
