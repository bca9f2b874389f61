// The consent window on a fresh device in Arabic: its dump against a golden, and the accept
// tapped through the input stand-in reaching the ad SDK.

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "ConsentFixture.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/consent/ConsentOutcomes.h"
#include "client/features/consent/GDPRWindowController.h"
#include "client/features/consent/UserConsentManager.h"
#include "platform/DevicePreferences.h"
#include "platform/app/NativeLocale.h"
#include "platform/sdk/AdsService.h"
#include "platform/ui/UiDump.h"
#include "support/Golden.h"

namespace Client::Consent {
namespace {

// The dump's lines of the nodes at these paths.
std::string Lines(const std::string& dump, std::initializer_list<std::string_view> paths) {
    std::string picked;
    size_t start = 0;
    while (start < dump.size()) {
        size_t end = dump.find('\n', start);
        if (end == std::string::npos) end = dump.size();
        const std::string_view line(dump.data() + start, end - start);
        for (auto path : paths) {
            if (line.starts_with(std::string(path) + " [")) picked += std::string(line) + "\n";
        }
        start = end + 1;
    }
    return picked;
}

// The lower-left corner of the node's dumped rect, moved in a little.
Platform::Vector2 InsideCorner(const std::string& line) {
    const size_t at = line.find("rect=") + 5;
    float x = 0.0f;
    float y = 0.0f;
    std::sscanf(line.c_str() + at, "%f,%f", &x, &y);
    return {x + 20.0f, y + 20.0f};
}

Tasks::Task<void> PassOnWhenDone(Tasks::Task<ConsentOutcome> flow, IAnalyticsConsent::Answer* answer) {
    ConsentOutcome outcome = co_await flow;
    // The caller knows that its platform step asked nothing.
    outcome.PlatformStepApplied = false;
    PassConsentOutcome(outcome, [answer](IAnalyticsConsent::Answer a) { *answer = a; });
}

class ConsentWindowSceneTest : public ConsentFixture {
protected:
    void SetUp() override {
        ConsentFixture::SetUp();
        SetDeviceLocale("ar", "");
        ads_ = std::make_shared<Platform::RecordingAdsService>(engine_, Platform::PlatformSettings{});
        previousAds_ = Platform::AdsService::Install(ads_);
        MetricsWrapper::Instance().Reset();
    }
    void TearDown() override {
        MetricsWrapper::Instance().Reset();
        Platform::AdsService::Install(previousAds_);
        ConsentFixture::TearDown();
    }

    std::shared_ptr<Platform::RecordingAdsService> ads_;

private:
    std::shared_ptr<Platform::IAdsService> previousAds_;
};

TEST_F(ConsentWindowSceneTest, AnArabicDeviceSeesTheShapedWindowAndItsAcceptReachesTheAdSdk) {
    auto answer = IAnalyticsConsent::Answer::Pending;
    // The platform's check does not apply on this device.
    auto flow = UserConsentManager::Instance().HandleGdpr(ConsentHandlers::Empty(), nullptr, [] {
        return Tasks::FromResult(ConsentStatus::Unknown);
    });
    auto passed = PassOnWhenDone(flow, &answer);
    RunFrames(2);
    ASSERT_NE(UserConsentManager::Instance().Window(), nullptr);
    const std::string dump = Platform::UiDump::Text();
    const std::string texts = Lines(dump, {"GDPRWindow/Safe/Header", "GDPRWindow/Safe/Scroll/Body", "GDPRWindow/Safe/Accept/Caption"});
    TestSupport::ExpectMatchesGolden("data/tests/consent/arabic_window.txt", texts);
    // The header keeps its Eastern Arabic digits.
    EXPECT_NE(texts.find("٢٠١٨"), std::string::npos) << texts;

    const std::string accept = Lines(dump, {"GDPRWindow/Safe/Accept"});
    ASSERT_FALSE(accept.empty()) << dump;
    Tap(InsideCorner(accept));
    RunFrames(2);
    EXPECT_EQ(UserConsentManager::Instance().Window(), nullptr);
    ASSERT_TRUE(passed.IsCompleted());
    EXPECT_EQ(answer, IAnalyticsConsent::Answer::Given);
    ASSERT_EQ(ads_->Calls().size(), 1U);
    EXPECT_EQ(ads_->Calls()[0], (Platform::SdkCall{"SetHasUserConsent", {{"given", true}}}));
    EXPECT_EQ(Platform::Preferences::Current()->GetString("cons"), "1");
}

}  // namespace
}  // namespace Client::Consent
