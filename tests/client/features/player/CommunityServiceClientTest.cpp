#include "client/features/player/CommunityServiceClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "config/IConfigManager.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "meta/economy/CommunityService.h"
#include "meta/progression/ContentManager.h"
#include "platform/Analytics.h"
#include "platform/app/DeviceServices.h"

namespace {

class CommunityServiceClientTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        device_ = std::make_shared<Platform::RecordingDeviceServices>(0);
        previousDevice_ = Platform::DeviceServices::Install(device_);
        flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
        previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        Client::MetricsWrapper::Instance().Reset();
        Client::MetricsWrapper::Instance().SetConsent(
            std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
        meta_->Register<Client::CommunityServiceClient>();
        client_ = &Get<Client::CommunityServiceClient>();
        Get<Meta::Managers::ContentManager>().Unlock(*client_->Content());
    }
    // Install returned the previous service each time, and these are put back in reverse order so
    // that later tests do not meet this fixture's recorders.
    void TearDown() override {
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        Client::ICurrencyFlyIn::Install(previousFlyIn_);
        Platform::DeviceServices::Install(previousDevice_);
        ClientMetaFixture::TearDown();
    }
    // The frame after the event lets work put off to the next update finish before the checks.
    void Pause(bool paused) {
        Client::EventApplicationPauseChanged event(paused);
        Client::ServiceBus::Instance().Publish(event);
        RunFrames(1);
    }

    std::shared_ptr<Platform::RecordingDeviceServices> device_;
    std::shared_ptr<Platform::IDeviceServices> previousDevice_;
    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_;
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    Client::CommunityServiceClient* client_ = nullptr;
    // The client is given only a pointer to this and passes it on when the player returns, so it
    // must live through the whole visit.
    Client::ClickDelayedRewardEmitSource emitSource_{{10.0f, 20.0f}};
};

TEST_F(CommunityServiceClientTest, AVisitOpensTheLinkReportsGrantsAndFliesTheRewardOnceThePlayerIsBack) {
    ASSERT_TRUE(client_->IsCommunityAvailable());
    // Taken before the visit, so commands from the set-up do not count.
    const size_t journal = JournalSize();
    client_->GoToCommunity(&emitSource_);
    RunFrames(1);

    const auto calls = device_->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Name, "OpenUrl");
    EXPECT_EQ(calls[0].Arguments, (std::vector<std::string>{"https://discord.emberthrone.invalid/community"}));
    ASSERT_EQ(analytics_->JsonEvents().size(), 1u);
    EXPECT_EQ(analytics_->JsonEvents()[0].Name, "discord_click_settings");
    EXPECT_NE(analytics_->JsonEvents()[0].Json.find(R"("screen":"popup")"), std::string::npos);
    EXPECT_EQ(JournalNames(journal), (std::vector<std::string>{"CommunityAddVisitRewardCommand"}));
    EXPECT_FALSE(client_->IsCommunityAvailable());

    // Going away and staying away plays nothing; coming back plays the fly-out once.
    Pause(true);
    EXPECT_TRUE(flyIn_->Calls.empty());
    Pause(false);
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Get<Meta::Managers::CommunityService>().Placement());
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, &emitSource_);
    // A resume with no new visit finds nothing left to play, so the count stays at one.
    Pause(false);
    EXPECT_EQ(flyIn_->Calls.size(), 1u);
}

}  // namespace
