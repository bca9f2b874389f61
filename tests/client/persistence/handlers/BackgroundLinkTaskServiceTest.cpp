// The background account link against a loopback auth server, the sign-in stand-in and the
// analytics recorder, driven frame by frame as the lobby root drives it.

#include "client/persistence/handlers/BackgroundLinkTaskServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "HandlerTexts.h"
#include "client/config/Globals.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/GameServicesManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/net/AuthManager.h"
#include "client/net/LoopbackClientFixture.h"
#include "platform/Analytics.h"
#include "platform/DevicePreferences.h"
#include "platform/sdk/SignInService.h"
#include "platform/storage/CredentialStore.h"
#include "platform/time/Time.h"
#include "services/ServiceLocatorCore.h"

#include "support/AnalyticsFields.h"

namespace Client {
namespace {

using Reply = StandIns::LoopbackServer::Reply;
using Parameters = MetricsWrapper::Parameters;

constexpr const char* LinkPath = "/auth/v1/glowfort/link";
constexpr const char* AuthCode = "server-auth-code-77";

std::string AuthReply(const std::string& code) {
    return R"({"headers":{"responseCode":")" + code + R"(","retryAfter":0},"body":{}})";
}

// Answers every server token request with the reply it was given.
class FixedGameServices : public GameServicesManager {
public:
    explicit FixedGameServices(ServerTokenResponse reply) : reply_(std::move(reply)) {}
    Tasks::Task<ServerTokenResponse> GetServerToken(bool) override { return Tasks::FromResult(reply_); }

private:
    ServerTokenResponse reply_;
};

class BackgroundLinkTaskServiceTest : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        // Events reach the SDK only once consent is given.
        Client::MetricsWrapper::Instance().SetConsent(std::make_shared<Client::FixedAnalyticsConsent>(
            Client::IAnalyticsConsent::Answer::Given));
        previousPreferences_ = Platform::Preferences::Install(
            std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json"));
        previousStore_ = Platform::CredentialStore::Install(
            std::make_shared<Platform::FileCredentialStore>(TempDir() / "credentials.json"));
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        Tests::WriteFile(TempDir() / "package" / "configs" / "folder.txt", "configs");
        Tests::WriteArchive(TempDir() / "package" / "configs" / "configs.zip", Tests::HandlerTextData());
        Globals::Instance().Commit("configs");
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);

        signIn_ = std::make_shared<Platform::RecordingSignInService>(engine_, Platform::PlatformSettings{});
        signIn_->SetServerAuthCode(AuthCode, 1);
        previousSignIn_ = Platform::SignInService::Install(signIn_);
        signIn_->SignIn(nullptr);
        RunFrames(2);
        ASSERT_TRUE(signIn_->IsSignedIn());
        UseGameServices(std::make_shared<GameServicesManager>());
    }
    void TearDown() override {
        Client::MetricsWrapper::Instance().Reset();
        service_.reset();
        locator_.reset();
        pump_.reset();
        Platform::SignInService::Install(previousSignIn_);
        Platform::Analytics::Install(previousAnalytics_);
        Platform::Preferences::Install(previousPreferences_);
        Platform::CredentialStore::Install(previousStore_);
        LoopbackClientFixture::TearDown();
    }

    // A fresh locator with these game services and a new auth client, and a service over it.
    // Start-up stored the sign-in's outcome in the game services.
    void UseGameServices(std::shared_ptr<GameServicesManager> gameServices, bool signedIn = true) {
        gameServices_ = std::move(gameServices);
        gameServices_->InitializeWithGameServicesStatus(
            {signedIn ? GameServicesStatus::Success : GameServicesStatus::Canceled, ""});
        Net::AuthServiceSettings settings;
        settings.AuthUrl = server_.Url("/auth/");
        settings.HandshakeUrl = server_.Url("/hs");
        auth_ = std::make_shared<Net::AuthManager>(
            std::make_shared<Net::AuthRequestManager>([settings] { return settings; }));
        service_.reset();
        locator_ = std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        locator_->Register<GameServicesManager>(gameServices_);
        locator_->Register<Net::AuthManager>(auth_);
        service_ = std::make_unique<BackgroundGPLinkTaskService>(locator_.get());
    }

    // Frames, each followed by the lobby root's update, until the run ended and was checked.
    void RunLink() {
        service_->RunBackgroundLinkTask();
        RunUntil([this] {
            service_->UpdateService();
            return !service_->PendingRoutine() || service_->PendingRoutine()->IsCompleted();
        });
        service_->UpdateService();
    }

    std::vector<Parameters> LogicErrors() const {
        std::vector<Parameters> out;
        for (const auto& event : analytics_->Events()) {
            if (event.Name == "logic_error") out.push_back(TestSupport::CallerFields(event));
        }
        return out;
    }
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> out;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Text.find("Background task service caused Exception") != std::string::npos) {
                out.push_back(line.Text);
            }
        }
        return out;
    }
    std::string AllOutput() const {
        std::string out;
        for (const auto& line : engine_->ConsoleLines()) out += line.Text + "\n";
        for (const auto& line : engine_->Trace().Lines()) out += line.Text + "\n";
        for (const auto& event : analytics_->Events()) {
            for (const auto& [name, value] : TestSupport::CallerFields(event)) out += name + "=" + value.value_or("") + "\n";
        }
        return out;
    }

    std::shared_ptr<Platform::RecordingAnalytics> analytics_ = std::make_shared<Platform::RecordingAnalytics>();
    std::shared_ptr<Platform::RecordingSignInService> signIn_;
    std::shared_ptr<GameServicesManager> gameServices_;
    std::shared_ptr<Net::AuthManager> auth_;
    std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_;
    std::unique_ptr<BackgroundGPLinkTaskService> service_;

private:
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Platform::ICredentialStore> previousStore_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Platform::ISignInService> previousSignIn_;
};

TEST_F(BackgroundLinkTaskServiceTest, LinkRepliesAndWhatEachReports) {
    const Parameters none;
    struct Case {
        std::string Name;
        StandIns::LoopbackServer::Reply Reply;
        std::vector<Parameters> Events;
    };
    const std::vector<Case> cases = {
        {"success", {.Body = AuthReply("linkSuccess")}, {}},
        {"conflict",
         {.Body = AuthReply("linkConflict")},
         {{{"code", "a105"}, {"message", "LinkLinkConflictResponse"}}, none}},
        {"user not found",
         {.Body = AuthReply("userNotFound")},
         {{{"code", "a108"}, {"message", "LinkUserNotFoundResponse"}}, none}},
        {"http 500", {.Status = 500, .Body = "oops"}, {none, none}},
        {"dropped connection", {.DropConnection = true}, {none, none}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        server_.Route("POST", LinkPath, c.Reply);
        UseGameServices(std::make_shared<GameServicesManager>());
        const auto eventsBefore = LogicErrors().size();
        const auto linesBefore = ErrorLines().size();
        const auto requestsBefore = Received(LinkPath).size();
        RunLink();
        const auto events = LogicErrors();
        EXPECT_EQ(std::vector<Parameters>(events.begin() + static_cast<std::ptrdiff_t>(eventsBefore), events.end()),
                  c.Events);
        const bool failed = !c.Events.empty();
        EXPECT_EQ(ErrorLines().size(), linesBefore + (failed ? 2U : 0U));  // the aggregate, then its inner error
        EXPECT_EQ(service_->PendingRoutine().has_value(), !failed);         // a success stays, unchecked

        const auto sent = Received(LinkPath);
        ASSERT_EQ(sent.size(), requestsBefore + 1);
        const auto body = boost::json::parse(sent.back().Body).as_object();
        EXPECT_EQ(body.at("authData").at("LoginType"), "local_token");
        EXPECT_EQ(body.at("authData").at("Token").as_string(), Net::AuthorizationLoader::GenerateToken());
        EXPECT_EQ(body.at("linkAuthData").at("LoginType"), "google_play");
        EXPECT_EQ(body.at("linkAuthData").at("AuthCode"), AuthCode);
    }
    EXPECT_EQ(AllOutput().find(AuthCode), std::string::npos);
}

TEST_F(BackgroundLinkTaskServiceTest, AStoredAccessTokenIsTheIdentityAndStaysOutOfLogs) {
    Net::AuthManager::WriteAccessToken("stored-access-5");
    server_.Route("POST", LinkPath, {.Body = AuthReply("invalidRequest")});
    RunLink();
    const auto sent = Received(LinkPath);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(boost::json::parse(sent[0].Body).at("authData"),
              boost::json::parse(R"({"Token":"stored-access-5","LoginType":"access_token","Vendor":101})"));
    EXPECT_EQ(LogicErrors(), (std::vector<Parameters>{{{"code", "a103"}, {"message", "LinkInvalidRequestResponse"}},
                                                      Parameters{}}));
    const std::string out = AllOutput();
    EXPECT_EQ(out.find("stored-access-5"), std::string::npos);
    EXPECT_EQ(out.find(AuthCode), std::string::npos);
}

TEST_F(BackgroundLinkTaskServiceTest, NoServerTokenWithinFifteenSecondsFailsTheRunAndTheNextCheckReportsIt) {
    signIn_->SetServerAuthCode(AuthCode, -1);  // never answers
    const float start = Platform::Time::RealtimeSinceStartup();
    service_->RunBackgroundLinkTask();
    for (int i = 0; i < 2000 && !service_->PendingRoutine()->IsCompleted(); ++i) RunFrames(1);
    ASSERT_TRUE(service_->PendingRoutine()->IsFaulted());
    EXPECT_GE(Platform::Time::RealtimeSinceStartup() - start, 15.0F);
    EXPECT_LT(Platform::Time::RealtimeSinceStartup() - start, 15.1F);
    EXPECT_THROW(service_->PendingRoutine()->Result(), Startup::GooglePlayServerTokenException);
    EXPECT_TRUE(LogicErrors().empty());

    service_->UpdateService();
    EXPECT_EQ(LogicErrors(), (std::vector<Parameters>{{}, {}}));
    ASSERT_EQ(ErrorLines().size(), 2U);
    EXPECT_THAT(ErrorLines()[1], ::testing::HasSubstr("GooglePlayServerTokenException"));
    EXPECT_THAT(ErrorLines()[1], ::testing::HasSubstr("[g101]"));
    EXPECT_FALSE(service_->PendingRoutine().has_value());
    EXPECT_TRUE(Received(LinkPath).empty());
}

TEST_F(BackgroundLinkTaskServiceTest, NotSignedInRecordsTheManualSignInFailure) {
    auto notSignedIn = std::make_shared<Platform::RecordingSignInService>(engine_, Platform::PlatformSettings{});
    UseGameServices(std::make_shared<GameServicesManager>(notSignedIn), false);
    service_->RunBackgroundLinkTask();
    ASSERT_TRUE(service_->PendingRoutine()->IsFaulted());
    EXPECT_THROW(service_->PendingRoutine()->Result(), Startup::GooglePlayServerTokenException);
    ASSERT_TRUE(gameServices_->IsInitialized());
    EXPECT_EQ(gameServices_->SignInResult()->Status, GameServicesStatus::InternalError);
    EXPECT_EQ(gameServices_->SignInResult()->Error, "ManualNotAuth");
    service_->UpdateService();
    EXPECT_EQ(LogicErrors(), (std::vector<Parameters>{{}, {}}));
}

TEST_F(BackgroundLinkTaskServiceTest, AMissingWebClientIdReportsThreeEvents) {
    UseGameServices(std::make_shared<FixedGameServices>(
        ServerTokenResponse{"", ServerTokenResponseCode::WebClientNull, "no web client id"}));
    service_->RunBackgroundLinkTask();
    ASSERT_TRUE(service_->PendingRoutine()->IsFaulted());
    try {
        service_->PendingRoutine()->Result();
        ADD_FAILURE();
    } catch (const Startup::GooglePlayWebClientException& e) {
        EXPECT_STREQ(e.what(), "Google Play Web Client Exception : no web client id");
    }
    EXPECT_EQ(LogicErrors(), (std::vector<Parameters>{{{"code", "g102"}, {"message", "no web client id"}}}));
    service_->UpdateService();
    EXPECT_EQ(LogicErrors(), (std::vector<Parameters>{
                                 {{"code", "g102"}, {"message", "no web client id"}}, Parameters{}, Parameters{}}));
    service_->UpdateService();  // dropped: nothing more
    EXPECT_EQ(LogicErrors().size(), 3U);
}

TEST_F(BackgroundLinkTaskServiceTest, ASecondRunForgetsTheFirstAndTheGameCenterTwinDoesNothing) {
    server_.Route("POST", LinkPath, {.Body = AuthReply("linkSuccess")});
    signIn_->SetServerAuthCode(AuthCode, -1);
    service_->RunBackgroundLinkTask();
    const auto first = *service_->PendingRoutine();
    signIn_->SetServerAuthCode(AuthCode, 1);
    RunLink();
    EXPECT_FALSE(*service_->PendingRoutine() == first);
    EXPECT_TRUE(service_->PendingRoutine()->IsCompletedSuccessfully());
    for (int i = 0; i < 800 && !first.IsCompleted(); ++i) {
        RunFrames(1);
        service_->UpdateService();
    }
    EXPECT_TRUE(first.IsFaulted());  // timed out, unchecked
    EXPECT_TRUE(LogicErrors().empty());
    EXPECT_EQ(Received(LinkPath).size(), 1U);

    BackgroundGameCenterLinkTaskService gameCenter;
    gameCenter.RunBackgroundLinkTask();
    RunFrames(5);
    gameCenter.UpdateService();
    EXPECT_FALSE(gameCenter.PendingRoutine().has_value());
    EXPECT_EQ(server_.Requests().size(), 1U);
    EXPECT_TRUE(analytics_->Events().empty());
}

}  // namespace
}  // namespace Client
