/*
 * Checks how the manager turns the platform's sign-in and server-access answers into its own
 * statuses, user data and token responses. The fixture ties a recording sign-in service and a task
 * pump to one headless engine, and hands that service to the manager. Tests script the service
 * first, start a call, then run frames until the answer or a timeout completes the task. What the
 * manager reports hangs on the outcome stored in it, whether that came by the start-up path, an
 * error status or a manual sign-in.
 */
#include "client/core/GameServicesManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "platform/sdk/SignInService.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

class GameServicesManagerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        signIn_ = std::make_shared<Platform::RecordingSignInService>(engine_, Platform::PlatformSettings{});
        signIn_->SetPlayer("player-42", "Rowan");
        manager_ = std::make_shared<GameServicesManager>(signIn_);
    }
    // Released in the reverse of their creation: the manager goes before the service it was given,
    // and the pump goes while the base fixture is still up.
    void TearDown() override {
        manager_.reset();
        signIn_.reset();
        pump_.reset();
        HeadlessEngineFixture::TearDown();
    }

    // The platform's own sign-in with its answer, and the outcome stored as start-up stores it.
    void SignIn(Platform::SignInResult result, GameServicesStatus status) {
        signIn_->SetSignInResult(result);
        signIn_->SignIn(nullptr);
        // The sign-in is given a frame to finish before the outcome is stored, so GetUserId and
        // GetUserName have a signed-in player to read.
        RunFrames(1);
        manager_->InitializeWithGameServicesStatus({status, ""});
    }

    // Runs frames until the task completes or maxFrames have passed. A task still open fails the
    // test and yields an empty response instead of having its result read, so the caller can go on
    // to its own checks.
    ServerTokenResponse Token(int maxFrames) {
        auto task = manager_->GetServerToken(false);
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : ServerTokenResponse{};
    }

    // Counts the recorded server-access calls by name, which lets a test prove that the platform
    // was not asked at all.
    int Requests() const {
        int count = 0;
        for (const auto& call : signIn_->Calls()) count += call.Name == "RequestServerSideAccess" ? 1 : 0;
        return count;
    }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Platform::RecordingSignInService> signIn_;
    std::shared_ptr<GameServicesManager> manager_;
};

TEST_F(GameServicesManagerTest, BeforeAnyOutcomeThereIsNoResult) {
    // Filled in beforehand to show that a false return leaves the caller's text as it was.
    GameServicesSignInResult result{GameServicesStatus::Canceled, "untouched"};
    EXPECT_FALSE(manager_->TryGetSignInResult(result));
    EXPECT_EQ(result.Error, "untouched");
    EXPECT_EQ(manager_->GetUserId(), "");
    EXPECT_FALSE(manager_->GetCheckAuthData().has_value());
}

TEST_F(GameServicesManagerTest, WithoutASuccessfulSignInNothingIsAskedOfThePlatform) {
    for (auto status : {GameServicesStatus::Canceled, GameServicesStatus::InternalError}) {
        // The platform says Success in both rounds while the stored status does not. The manager
        // has to go by the stored one, so the empty user data and the refused token below can't
        // come from the platform's answer.
        SignIn(Platform::SignInResult::Success, status);
        GameServicesSignInResult result;
        ASSERT_TRUE(manager_->TryGetSignInResult(result));
        EXPECT_EQ(result.Status, status);
        EXPECT_EQ(manager_->GetUserId(), "");
        EXPECT_EQ(manager_->GetUserName(), "");
        EXPECT_FALSE(manager_->GetCheckAuthData().has_value());
        auto task = manager_->GetServerToken(true);
        // No frame has run since the call, so the refusal must come back as a task that is already
        // complete.
        ASSERT_TRUE(task.IsCompleted()) << "answers at once";
        const auto response = task.Result();
        EXPECT_EQ(response.Token, "");
        EXPECT_EQ(response.ResponseCode, ServerTokenResponseCode::NotAuthenticated);
        EXPECT_EQ(response.Error, "Can't get server key when not signed in");
        EXPECT_EQ(Requests(), 0);
    }
}

TEST_F(GameServicesManagerTest, SignedInThePlatformsAnswerIsTheResult) {
    SignIn(Platform::SignInResult::Success, GameServicesStatus::Success);
    EXPECT_EQ(manager_->GetUserId(), "player-42");
    EXPECT_EQ(manager_->GetUserName(), "Rowan");
    EXPECT_EQ(manager_->GetCheckAuthData(), (GameServicesCheckAuthData{"player-42"}));

    signIn_->SetServerAuthCode("code-1", 2);
    auto response = Token(10);
    EXPECT_EQ(response.ResponseCode, ServerTokenResponseCode::Success);
    EXPECT_EQ(response.Token, "code-1");

    struct Case {
        Platform::ServerSideAccessCode code;
        ServerTokenResponseCode expected;
    };
    for (const Case& c : {Case{Platform::ServerSideAccessCode::WebClientNull, ServerTokenResponseCode::WebClientNull},
                          Case{Platform::ServerSideAccessCode::InternalError, ServerTokenResponseCode::InternalError}}) {
        // From here the service fails instead of handing out "code-1". The old code must not show
        // up in the response, and the platform's text is passed on as Error.
        signIn_->SetServerSideAccessFailure(c.code, "why");
        response = Token(10);
        EXPECT_EQ(response.ResponseCode, c.expected);
        EXPECT_EQ(response.Token, "");
        EXPECT_EQ(response.Error, "why");
    }
}

TEST_F(GameServicesManagerTest, APlatformThatNeverAnswersTimesOutAfterFifteenSecondsOfRealTime) {
    SignIn(Platform::SignInResult::Success, GameServicesStatus::Success);
    // A delay of -1 makes the service never answer, which leaves the manager's own timeout as the
    // one way for the task to end.
    signIn_->SetServerAuthCode("late", -1);
    const double start = Platform::Time::RealtimeSinceStartupAsDouble();
    auto task = manager_->GetServerToken(false);
    while (!task.IsCompleted() && Platform::Time::RealtimeSinceStartupAsDouble() - start < 20.0) RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    const double waited = Platform::Time::RealtimeSinceStartupAsDouble() - start;
    // The frames are short, so the timeout may be noticed a little after 15 s but not by more than
    // 0.1 s. The 20 s limit in the loop keeps a missing timeout from running for ever.
    EXPECT_GT(waited, 15.0);
    EXPECT_LT(waited, 15.1);
    EXPECT_EQ(task.Result().ResponseCode, ServerTokenResponseCode::Timeout);
    EXPECT_EQ(task.Result().Error, "Timeout");
}

TEST_F(GameServicesManagerTest, ALateAnswerIsDropped) {
    SignIn(Platform::SignInResult::Success, GameServicesStatus::Success);
    signIn_->SetServerAuthCode("late", 800);  // 16 s at 0.02 s a frame
    auto task = manager_->GetServerToken(false);
    // 900 frames are 18 s: the timeout falls at 15 s, the answer at 16 s, and the rest gives that
    // answer time to change the finished task if it could.
    RunFrames(900);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().ResponseCode, ServerTokenResponseCode::Timeout);
    EXPECT_EQ(task.Result().Token, "");
}

TEST_F(GameServicesManagerTest, ErrorStatusAndManualSignInReplaceTheOutcome) {
    manager_->InitializeWithErrorStatus("InvalidLinkSignature");
    GameServicesSignInResult result;
    ASSERT_TRUE(manager_->TryGetSignInResult(result));
    EXPECT_EQ(result, (GameServicesSignInResult{GameServicesStatus::InternalError, "InvalidLinkSignature"}));

    // The callback must be heard exactly once, and the stored outcome must change with it: Success
    // takes the place of the InternalError set above.
    std::vector<GameServicesSignInResult> heard;
    signIn_->SetSignInResult(Platform::SignInResult::Success);
    manager_->ManuallyAuthenticate([&](const GameServicesSignInResult& r) { heard.push_back(r); });
    RunFrames(2);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].Status, GameServicesStatus::Success);
    ASSERT_TRUE(manager_->TryGetSignInResult(result));
    EXPECT_EQ(result.Status, GameServicesStatus::Success);
    EXPECT_EQ(manager_->GetUserId(), "player-42");
}

}  // namespace
}  // namespace Client
