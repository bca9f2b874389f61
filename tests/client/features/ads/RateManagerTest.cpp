/*
 * Drives a RateManager through simulated 0.1 s frames and checks when it opens the rating popup
 * and how it runs the in-app review flow. The manager gets two callbacks from the fixture: one
 * reports the current screen and page from where_, the other counts openings and notes their time.
 * A test moves the player by assigning where_, sends a request and runs frames. Review calls go to
 * a recorder that is installed for the test, and the earlier service is put back afterwards.
 */
#include "client/features/ads/RateManager.h"

#include <gtest/gtest.h>

#include "client/core/CentralizedTimerService.h"
#include "platform/sdk/RecordingServices.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

class RateManagerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Install returns the service it replaces. Keeping it lets TearDown restore it, even after
        // a test has installed other recorders of its own.
        previousReview_ = Platform::InAppReview::Install(review_);
        CentralizedTimerService::Instance();
    }
    void TearDown() override {
        Platform::InAppReview::Install(previousReview_);
        HeadlessEngineFixture::TearDown();
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Frames of 0.1 s until the popup opened; its real time since start-up, or -1.
    float RunUntilOpened(int maxFrames = 100) {
        // Stops at the frame that opens the popup. The default of 100 frames gives it ten seconds;
        // after that the result is -1, which fails a check for a time of at least 0.
        for (int i = 0; i < maxFrames && opened_ == 0; ++i) RunFrames(1, 0.1);
        return opened_ > 0 ? openedAt_ : -1.0f;
    }

    std::pair<ScreenIdentifier, PageIdentifier> where_{ScreenIdentifier::Game, PageIdentifier::Main};
    int opened_ = 0;
    float openedAt_ = -1.0f;
    // Both callbacks capture this and read or write the members when called, so a later change of
    // where_ is seen. The members they use are declared above and so are initialised before the
    // manager.
    RateManager manager_{[this] { return where_; },
                         [this] {
                             ++opened_;
                             openedAt_ = Platform::Time::RealtimeSinceStartup();
                         }};
    std::shared_ptr<Platform::RecordingInAppReview> review_ = std::make_shared<Platform::RecordingInAppReview>();
    std::shared_ptr<Platform::IInAppReview> previousReview_;
};

TEST_F(RateManagerTest, ARequestDuringABattleWaitsForTheLobbysMainPage) {
    manager_.RequestRateUs();
    RunFrames(50, 0.1);  // five seconds in battle, then the lobby's arena page
    where_ = {ScreenIdentifier::Menu, PageIdentifier::Arena};
    RunFrames(20, 0.1);
    EXPECT_EQ(opened_, 0);
    where_ = {ScreenIdentifier::Menu, PageIdentifier::Main};
    const float arrived = Platform::Time::RealtimeSinceStartup();
    const float at = RunUntilOpened();
    ASSERT_GE(at, 0.0f);
    // The conditions are checked once a second, so arrival is noticed within one second; 0.05 is
    // slack, half a frame.
    EXPECT_LE(at - arrived, 1.05f);
    RunFrames(30, 0.1);
    EXPECT_EQ(opened_, 1);  // the check ended itself
}

TEST_F(RateManagerTest, ARequestOnTheMainPageOpensAtTheFirstTickOneSecondLater) {
    where_ = {ScreenIdentifier::Menu, PageIdentifier::Main};
    const float start = Platform::Time::RealtimeSinceStartup();
    manager_.RequestRateUs();
    // Paused game time does not hold it back.
    Platform::Time::SetTimeScale(0.0f);
    const float at = RunUntilOpened();
    Platform::Time::SetTimeScale(1.0f);
    // Accepts 0.95 to 1.25 s: one second until the tick, give or take the 0.1 s frames.
    EXPECT_NEAR(at - start, 1.1f, 0.15f);
}

TEST_F(RateManagerTest, ASecondRequestIsRefusedByTheTimersAndTheFirstCheckGoesOn) {
    manager_.RequestRateUs();
    RunFrames(2, 0.1);
    manager_.RequestRateUs();
    EXPECT_TRUE(Logged("entryId= RateManager_CheckRateUsConditions"));
    where_ = {ScreenIdentifier::Menu, PageIdentifier::Main};
    RunUntilOpened();
    RunFrames(30, 0.1);
    EXPECT_EQ(opened_, 1);
}

TEST_F(RateManagerTest, TheReviewFlowLaunchesOnlyAfterARequestWithoutError) {
    manager_.RateApp();
    EXPECT_TRUE(Logged("RateManager.RateApp"));
    EXPECT_TRUE(Logged("!!! RateManager.AskUserForReview Start"));
    EXPECT_TRUE(Logged("!!! RateManager.AskUserForReview End"));
    // Two calls are the request and then the launch. The failing recorder below stops after the
    // first.
    EXPECT_EQ(review_->Calls().size(), 2u);

    auto failing = std::make_shared<Platform::RecordingInAppReview>();
    failing->SetRequestErrorCode(7);
    Platform::InAppReview::Install(failing);
    manager_.RateApp();
    EXPECT_TRUE(Logged("The review flow request failed with error code 7"));
    EXPECT_EQ(failing->Calls(), (std::vector<Platform::SdkCall>{{"RequestReviewFlow", {}}}));

    auto launchFails = std::make_shared<Platform::RecordingInAppReview>();
    launchFails->SetLaunchErrorCode(3);
    Platform::InAppReview::Install(launchFails);
    manager_.RateApp();
    EXPECT_TRUE(Logged("The review flow launch failed with error code 3"));
}

}  // namespace
}  // namespace Client
