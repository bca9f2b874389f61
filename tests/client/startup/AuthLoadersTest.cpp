// The sign-in rows: the handshake's reply evaluation and hand-off, the registration's choice of
// auth data, and the developer override of the API address.

#include "client/startup/AuthLoaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../net/LoopbackClientFixture.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/net/NetworkExceptions.h"
#include "meta/core/ISettingsLookup.h"
#include "platform/DevicePreferences.h"
#include "platform/storage/CredentialStore.h"

namespace Client::Startup {
namespace {

using Net::AuthHandshakeResponse;

// Checks sign-in at three levels: the evaluation of handshake replies, the list of hand-off steps,
// and complete loaders run frame by frame against the loopback server. The loaders share an
// AuthorizationContext, where registration leaves the handshake token. Their services come from
// the one ServiceLocator instance, which the fixture wipes before and after each test, while
// preferences and credentials go to files in a temporary directory. MapSettings supplies settings
// from a fixed list. Run turns a loader's failure into a value, and Caught checks such a failure
// by type.
class MapSettings final : public Meta::Managers::ISettingsLookup {
public:
    explicit MapSettings(std::vector<std::pair<std::string, std::string>> values) : values_(std::move(values)) {}
    // Scans in list order, so the first of two equal names wins. An unknown name gives nullopt,
    // which differs from a name whose value is empty.
    std::optional<std::string> Find(const std::string& name) const override {
        for (const auto& [key, value] : values_) {
            if (key == name) return value;
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

// Fills the fields that the different outcomes read, whatever the code, so the code alone decides
// which outcome a test gets. LogId is left unset because its presence changes the result.
AuthHandshakeResponse Reply(int32_t code) {
    AuthHandshakeResponse reply;
    reply.ResponseCode = code;
    reply.Error = "boom";
    reply.UserId = "u-9";
    reply.ConfigsUrl = "https://configs.example.com/v7";
    return reply;
}

// Gives null both when nothing is thrown and when another type is thrown; the second case also
// records a test failure with the text of that exception. The returned pointer keeps the exception
// alive for a closer look.
template <class T>
std::exception_ptr Caught(const std::function<void()>& call) {
    try {
        call();
    } catch (const T&) {
        return std::current_exception();
    } catch (...) {
        ADD_FAILURE() << "another failure: " << Ember::ExceptionText(std::current_exception());
    }
    return nullptr;
}

// Code 200 would pass without the LogId. With it, evaluation throws an aggregate of two exceptions
// that carry the same message: the handshake failure first, then the server response with its code
// and LogId.
TEST(HandshakeEvaluationTest, ALogIdIsAFailureWhateverTheCode) {
    auto reply = Reply(200);
    reply.LogId = "L-77";
    const auto error = Caught<Ember::AggregateException>([&] { HandshakeLoader::EvaluateResponse(reply); });
    ASSERT_NE(error, nullptr);
    try {
        std::rethrow_exception(error);
    } catch (const Ember::AggregateException& aggregate) {
        ASSERT_EQ(aggregate.InnerExceptions().size(), 2u);
        const std::string message = "HandshakeLoader Request failed, got LogId, error details: boom L-77";
        try {
            std::rethrow_exception(aggregate.InnerExceptions()[0]);
        } catch (const HandshakeException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        try {
            std::rethrow_exception(aggregate.InnerExceptions()[1]);
        } catch (const ServerResponseException& e) {
            EXPECT_EQ(e.Code(), 200);
            EXPECT_EQ(e.LogId(), std::optional<std::string>("L-77"));
            EXPECT_EQ(e.ErrorMessage(), std::optional<std::string>(message));
        }
    }
}

TEST(HandshakeEvaluationTest, EachCodeIsItsOutcome) {
    EXPECT_NO_THROW(HandshakeLoader::EvaluateResponse(Reply(200)));
    try {
        HandshakeLoader::EvaluateResponse(Reply(417));
        FAIL();
    } catch (const PlayerIsBannedException& e) {
        EXPECT_EQ(e.UserId, "u-9");
    }
    EXPECT_THROW(HandshakeLoader::EvaluateResponse(Reply(426)), ApplicationVersionOutdatedException);
    try {
        HandshakeLoader::EvaluateResponse(Reply(427));
        FAIL();
    } catch (const ConfigsVersionOutdatedException& e) {
        EXPECT_EQ(e.ReloadingPath, "https://configs.example.com/v7");
    }
    try {
        HandshakeLoader::EvaluateResponse(Reply(428));
        FAIL();
    } catch (const ApplicationVersionDowngradeProhibitedException& e) {
        EXPECT_EQ(e.UserId, "u-9");
    }
    // The duration is the end of maintenance minus the server's current time, here 0 and 90. An
    // end equal to the current time still counts as maintenance and is not let through.
    for (const int64_t till : {int64_t{1'800'000'000}, int64_t{1'800'000'090}}) {
        auto reply = Reply(503);
        reply.CurrentTimeStamp = 1'800'000'000;
        reply.MaintenanceTill = till;
        try {
            HandshakeLoader::EvaluateResponse(reply);
            FAIL();
        } catch (const MaintenanceException& e) {
            EXPECT_EQ(e.MaintenanceDuration, till - 1'800'000'000);
        }
    }
    // 500 has no outcome of its own, so it falls to the general failure, which names the code and
    // the server's error text.
    try {
        HandshakeLoader::EvaluateResponse(Reply(500));
        FAIL();
    } catch (const HandshakeException& e) {
        EXPECT_EQ(std::string(e.what()), "HandshakeLoader Request failed, unknown responseCode: 500, error details: boom");
    }
}

TEST(HandshakeHandOffTest, TheElevenStepsInTheirOrder) {
    std::vector<std::string> names;
    // The names are compared as a sequence, so moving a step fails this test just as adding or
    // removing one does.
    for (const auto& step : HandshakeLoader::DefaultHandOff()) names.emplace_back(step.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"CloudTimeManager", "PvpRegionManager", "ServerRequestManager",
                                               "GameServerRequestManager", "ClanServerRequestManager",
                                               "ChatListeningService", "AuthInfoManager", "AuthFlagsService",
                                               "GoogleCmpService", "AnalyticsStatDataEnhancerService",
                                               "EventHandshakeResponse"}));
}

class SignInLoadersTest : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        // The engine is started before the wipe and the registrations, so the services below are
        // created with it already running.
        StartEngine(Platform::WebRequestMode::LockStep);
        ServiceLocator::Instance().Wipe();
        // Install returns what was there before; it is kept so that TearDown can restore it, and
        // the same goes for the credential store below.
        previousPreferences_ = Platform::Preferences::Install(
            std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json"));
        previousStore_ = Platform::CredentialStore::Install(
            std::make_shared<Platform::FileCredentialStore>(TempDir() / "credentials.json"));
        // Both addresses must be set before the registrations below, because the address policy is
        // built from HandshakeUrl right there.
        settings_.AuthUrl = server_.Url("/auth/");
        settings_.HandshakeUrl = server_.Url("/hs");
        // The lambda returns a copy of settings_ at the time of the call and captures the fixture,
        // so it must not be called after the fixture is gone.
        auto source = [this] { return settings_; };
        auto& locator = ServiceLocator::Instance();
        locator.Register<Meta::Managers::ISettingsLookup>(std::make_shared<MapSettings>(
            std::vector<std::pair<std::string, std::string>>{{"auth.LocalTokenSalt", "SALT-T"}}));
        locator.Register<Net::AuthRequestManager>(std::make_shared<Net::AuthRequestManager>(source));
        locator.Register<Net::AuthManager>(
            std::make_shared<Net::AuthManager>(locator.GetInstance<Net::AuthRequestManager>()));
        auto handshakeRequests = std::make_shared<Net::AuthHandshakeRequestManager>(source);
        locator.Register<Net::AuthHandshakeManager>(std::make_shared<Net::AuthHandshakeManager>(
            handshakeRequests, Net::ServiceAddressPolicy({settings_.HandshakeUrl}, "")));
        locator.Register<GameServicesManager>();
    }
    void TearDown() override {
        // The services go first, while the preferences and the credential store they were used
        // with are still installed.
        ServiceLocator::Instance().Wipe();
        Platform::Preferences::Install(previousPreferences_);
        Platform::CredentialStore::Install(previousStore_);
        LoopbackClientFixture::TearDown();
    }

    // Frames until the loader completes or fails; its failure is returned.
    std::exception_ptr Run(ILoader& loader) {
        // Begin stands outside the try, so a failure there reaches the test directly; what Process
        // throws is returned. Running out of the 500 rounds also returns null, but the check after
        // the loop has then recorded a failure.
        loader.Begin();
        for (int i = 0; i < 500 && !loader.IsComplete(); ++i) {
            try {
                loader.Process();
            } catch (...) {
                return std::current_exception();
            }
            RunFrames(1);
        }
        EXPECT_TRUE(loader.IsComplete());
        return nullptr;
    }

    Net::AuthServiceSettings settings_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Platform::ICredentialStore> previousStore_;
};

TEST_F(SignInLoadersTest, RegistrationUsesTheContextThenTheStoredTokenThenTheLocalOne) {
    auto context = std::make_shared<AuthorizationContext>();
    AuthorizationLoader loader(context);
    // Nothing is stored and the context is empty, so the local token is the last resort. It is
    // derived from the settings, not drawn at random: GenerateToken with the same lookup gives the
    // same 24 characters again.
    EXPECT_EQ(loader.PrepareAuthData()->LoginType(), "local_token");
    const auto local = std::dynamic_pointer_cast<const Net::LocalTokenAuthData>(loader.PrepareAuthData());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Token.size(), 24u);
    EXPECT_EQ(local->Token, AuthorizationLoader::GenerateToken(
                                ServiceLocator::Instance().GetInstance<Meta::Managers::ISettingsLookup>().get()));

    // A stored token now outranks the local one, and the auth data set in the context further down
    // outranks both. The sources are added from weakest to strongest, so each step shows one
    // overtaking the last.
    Net::AuthManager::WriteAccessToken("stored-access");
    EXPECT_EQ(loader.PrepareAuthData()->LoginType(), "access_token");

    context->AuthData = std::make_shared<Net::AndroidGooglePlayAuthData>("code-1");
    EXPECT_EQ(loader.PrepareAuthData()->LoginType(), "google_play");
}

TEST_F(SignInLoadersTest, ASuccessfulRegistrationFillsTheContextAndKeepsTheAccessToken) {
    // The reply carries two tokens with different fates: "token" goes into the context for the
    // handshake, and "accessToken" is stored, where a later registration would find it.
    server_.Route("POST", "/auth/v1/glowfort/register",
                  {.Body = R"({"headers":{"responseCode":"authSuccess","retryAfter":0},"body":)"
                           R"({"token":"hs-1","accessToken":"acc-2","needLink":false}})"});
    auto context = std::make_shared<AuthorizationContext>();
    AuthorizationLoader loader(context);
    ASSERT_EQ(Run(loader), nullptr);
    EXPECT_EQ(context->HandshakeToken, "hs-1");
    EXPECT_EQ(Net::AuthManager::ReadAccessToken(), "acc-2");
    // One request: the loader never restarts a registration.
    EXPECT_EQ(Received("/auth/v1/glowfort/register").size(), 1u);
}

TEST_F(SignInLoadersTest, AHandshakeReplyGoesThroughTheHandOffAfterItsEvaluation) {
    server_.Route("POST", "/hs", {.Body = R"({"responseCode":200,"token":"g-1","currentTimeStamp":5})"});
    auto context = std::make_shared<AuthorizationContext>();
    context->HandshakeToken = "hs-1";
    std::vector<std::string> reached;
    HandshakeLoader::HandOff handOff;
    for (const auto& step : HandshakeLoader::DefaultHandOff()) {
        // The real step names are kept but the actions are replaced by ones that note the name and
        // the reply's token. The name is captured by value because the handOff list outlives the
        // loop's step, while reached is declared earlier and can be captured by reference.
        handOff.push_back({step.Name, [&reached, name = step.Name](auto&, const AuthHandshakeResponse& reply) {
                               reached.push_back(std::string(name) + ":" + reply.Token.value_or(""));
                           }});
    }
    HandshakeLoader loader(context, handOff);
    ASSERT_EQ(Run(loader), nullptr);
    ASSERT_EQ(reached.size(), 11u);
    EXPECT_EQ(reached.front(), "CloudTimeManager:g-1");
    EXPECT_EQ(reached.back(), "EventHandshakeResponse:g-1");

    // Code 426 makes the evaluation throw before the first step runs, so an outdated client's
    // reply is handed to no service and the list stays empty.
    server_.Route("POST", "/hs", {.Body = R"({"responseCode":426})"});
    reached.clear();
    HandshakeLoader outdated(context, handOff);
    const auto error = Run(outdated);
    EXPECT_NE(Caught<ApplicationVersionOutdatedException>([&] { std::rethrow_exception(error); }), nullptr);
    EXPECT_TRUE(reached.empty());
}

TEST(HandshakeHandOffTest, TheConsentStepTellsThePlatformFormWhetherItsCheckApplies) {
    for (const bool flag : {true, false}) {
        Meta::Core::ServiceLocation::ServiceLocatorCore locator;
        auto cmp = std::make_shared<GoogleCmpService>();
        locator.Register<GoogleCmpService>(cmp);
        Net::AuthHandshakeResponse reply;
        reply.CheckGoogleCmp = flag;
        // Just the consent step is applied, since this locator holds no other service for the
        // remaining steps to work on.
        for (const auto& step : HandshakeLoader::DefaultHandOff()) {
            if (step.Name == std::string("GoogleCmpService")) step.Apply(locator, reply);
        }
        EXPECT_EQ(cmp->CheckApplies(), flag);
    }
}

TEST_F(SignInLoadersTest, TheApiOverrideTakesTheSettingsAddressesOnly) {
    auto& locator = ServiceLocator::Instance();
    // SetUp has already registered a lookup that knows only the salt, so the locator is emptied
    // before this test brings its own settings.
    locator.Wipe();
    locator.Register<Meta::Managers::ISettingsLookup>(std::make_shared<MapSettings>(
        std::vector<std::pair<std::string, std::string>>{
            {"credentials.AuthUrl", "https://auth.example.com/"},
            {"network.AllowedServiceHosts", "api1.example.com:443 api2.example.com:443 api3.example.com:443"},
            {"auth.ApiUrlOverrides",
             "https://api1.example.com/v1, https://api2.example.com/v1, https://api3.example.com/v1, "
             "https://elsewhere.example.org/v1"}}));
    // Variant 0 keeps the address passed in, and 1 to 4 pick from the comma-separated override
    // list counted from one, so 3 gives the third address.
    EXPECT_EQ(ApiUrlOverrider::GetUrl("https://given.example.com/v3", 0), "https://given.example.com/v3");
    EXPECT_EQ(ApiUrlOverrider::GetUrl("x", 1), "https://api1.example.com/v1");
    EXPECT_EQ(ApiUrlOverrider::GetUrl("x", 3), "https://api3.example.com/v1");
    // An address the transport would refuse gets no token.
    EXPECT_THROW(ApiUrlOverrider::GetUrl("x", 4), Ember::ArgumentException);
    // The list has four entries, so 5 lies just past its end and -1 just before 0. Both are range
    // errors, unlike 4, which exists but names a host outside the allowed list.
    for (const int32_t variant : {-1, 5}) {
        EXPECT_THROW(ApiUrlOverrider::GetUrl("x", variant), Ember::ArgumentOutOfRangeException);
    }
}

TEST_F(SignInLoadersTest, ACancelledRequestFailsItsLoaderAsACancellation) {
    auto context = std::make_shared<AuthorizationContext>();
    Tasks::TaskCompletionSource<AuthHandshakeResponse> handshake;
    // The task is cancelled before the loader begins. The request function passed to the loader
    // returns this task in place of a real exchange, so the server plays no part.
    handshake.SetCanceled();
    HandshakeLoader handshakeLoader(context, {}, [&handshake](const std::string&) { return handshake.GetTask(); });
    try {
        std::rethrow_exception(Run(handshakeLoader));
    } catch (const Ember::TaskCanceledException& e) {
        EXPECT_EQ(std::string(e.what()), "HandshakeLoader canceled");
    }

    Tasks::TaskCompletionSource<Net::RegisterSuccessResponse> registration;
    registration.SetCanceled();
    // The source is captured by reference and declared before the loader, so it is still there
    // whenever the loader asks for its task.
    AuthorizationLoader authorization(context, [&registration](Net::AuthDataPtr) { return registration.GetTask(); });
    const auto error = Run(authorization);
    EXPECT_NE(Caught<Ember::TaskCanceledException>([&] { std::rethrow_exception(error); }), nullptr);
    // The cancellation must also leave a console line with the loader's failure prefix, in
    // addition to reaching the caller as an exception.
    bool logged = false;
    for (const auto& line : Engine().ConsoleLines()) {
        logged = logged || line.Text.starts_with("AuthorizationLoader failed, exception: ");
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Client::Startup
