// The auth and handshake clients against loopback servers: what they post, how every kind of
// reply is read, the two clocks that space their requests, redirects, and what never reaches
// a log line. Also the stored access token and the local login token.

#include "client/net/AuthHandshake.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackClientFixture.h"
#include "base/Exceptions.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/AuthManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/util/SecurityHelper.h"
#include "meta/core/ISettingsLookup.h"
#include "platform/DevicePreferences.h"
#include "platform/PlatformSettings.h"
#include "platform/storage/CredentialStore.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "services/ServiceLocatorCore.h"
#include "standins/LoopbackServer.h"

namespace Client::Net {
namespace {

using namespace std::chrono_literals;
using Reply = StandIns::LoopbackServer::Reply;
using Tasks::Task;

// The body is pasted in as raw JSON, so it must already be valid. An empty logId leaves the member
// out altogether. AuthReply("linkSuccess") gives
// {"headers":{"responseCode":"linkSuccess","retryAfter":0},"body":{}}.
std::string AuthReply(const std::string& code, const std::string& body = "{}", int32_t retryAfter = 0,
                      const std::string& logId = "") {
    std::string headers = R"({"responseCode":")" + code + R"(","retryAfter":)" + std::to_string(retryAfter);
    if (!logId.empty()) {
        headers += R"(,"logId":")" + logId + "\"";
    }
    return R"({"headers":)" + headers + R"(},"body":)" + body + "}";
}

// The code is a number here, while auth replies carry a string. Extra members are appended as they
// stand and must begin with a comma, as in ,"token":"x".
std::string HandshakeReply(int32_t code, const std::string& extra = "") {
    return R"({"responseCode":)" + std::to_string(code) + extra + "}";
}

// Puts an auth client and a handshake client on two loopback servers, with preferences and
// credentials redirected to temporary files. Tests route replies, start a call, and drive frames
// until its task completes.
class AuthClientTest : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        // Install hands back the store that was active before, which TearDown puts back; without
        // that, later tests in the process would keep using files from this test's temporary
        // directory.
        previousPreferences_ = Platform::Preferences::Install(
            std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json"));
        previousStore_ = Platform::CredentialStore::Install(
            std::make_shared<Platform::FileCredentialStore>(TempDir() / "credentials.json"));
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        settings_.AuthUrl = server_.Url("/auth/");
        settings_.HandshakeUrl = server_.Url("/hs");
        settings_.ContentVersion = 42;
        // Returns a copy of settings_ as it stands at the moment of the call. It captures the
        // fixture, so the request managers must not call it after the fixture is gone.
        auto source = [this] { return settings_; };
        authRequests_ = std::make_shared<AuthRequestManager>(source);
        auth_ = std::make_shared<AuthManager>(authRequests_);
        handshakeRequests_ = std::make_shared<AuthHandshakeRequestManager>(source);
        // The handshake may go to the configured server and to second_. A further loopback server
        // is refused although it has the same IP address, because its port differs; paths on the
        // listed servers are free.
        handshake_ = std::make_shared<AuthHandshakeManager>(
            handshakeRequests_, ServiceAddressPolicy({settings_.HandshakeUrl, second_.Url("/")}, ""));
    }
    void TearDown() override {
        // The pump was built on the engine, so it is released before the base fixture tears down.
        pump_.reset();
        Platform::Preferences::Install(previousPreferences_);
        Platform::CredentialStore::Install(previousStore_);
        LoopbackClientFixture::TearDown();
    }

    // Runs frames until the task is done; notes the real and game time at which each new
    // request reached any of the servers.
    template <typename T>
    void RunUntilDone(const Task<T>& task, double dt = 0.02) {
        // The bound turns a task that never finishes into a failed assertion: 20000 frames of 0.02
        // s are 400 s of frame time.
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i) {
            RunFrames(1, dt);
            // Counts are summed over both servers and read after the frame, so a stamp may be
            // about one frame later than the send. Requests seen in the same frame share one
            // stamp, and a server local to a test is not counted.
            const std::size_t seen = server_.Requests().size() + second_.Requests().size();
            while (sentAt_.size() < seen) {
                sentAt_.push_back({Platform::Time::RealtimeSinceStartup(), Platform::Time::GameTime()});
            }
        }
        // A failing ASSERT leaves this helper, not the test that called it; the caller carries on
        // with its next line.
        ASSERT_TRUE(task.IsCompleted());
    }
    // Runs the task to its end and returns the exception that Result() throws, or null if it
    // succeeded. Callers check for null before rethrowing, since rethrowing a null exception
    // pointer is undefined.
    template <typename T>
    std::exception_ptr Failure(const Task<T>& task) {
        RunUntilDone(task);
        try {
            (void)task.Result();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    // Joins console and trace lines into one text, so that a single search for a secret covers
    // both outputs.
    std::string AllOutput() const {
        std::string out;
        for (const auto& line : engine_->ConsoleLines()) {
            out += line.Text + "\n";
        }
        for (const auto& line : engine_->Trace().Lines()) {
            out += line.Text + "\n";
        }
        return out;
    }

    // Both clocks are kept because the two clients wait differently: the handshake on real time,
    // the auth requests on game time, which the time scale slows or stops.
    struct SentAt {
        float Real;
        float Game;
    };
    StandIns::LoopbackServer second_;
    AuthServiceSettings settings_;
    std::shared_ptr<AuthRequestManager> authRequests_;
    std::shared_ptr<AuthManager> auth_;
    std::shared_ptr<AuthHandshakeRequestManager> handshakeRequests_;
    std::shared_ptr<AuthHandshakeManager> handshake_;
    // In order of arrival over server_ and second_ together, so index 1 is the second request of
    // the test whichever server received it.
    std::vector<SentAt> sentAt_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Platform::ICredentialStore> previousStore_;
};

// ---- Handshake ----

TEST_F(AuthClientTest, HandshakeFollowsTwoRedirectsAndPostsTheForm) {
    // The road alternates between the servers: /hs, then /b on the second one, then /c back on the
    // first. The redirects are ordinary replies whose JSON body holds code 302 and a location.
    server_.Route("POST", "/hs",
                  {.Body = HandshakeReply(302, R"(,"location":")" + second_.Url("/b") + "\"")});
    second_.Route("POST", "/b", {.Body = HandshakeReply(302, R"(,"location":")" + server_.Url("/c") + "\"")});
    server_.Route("POST", "/c", {.Body = HandshakeReply(200, R"(,"token":"game-tok","userId":"u1")")});

    auto task = handshake_->Handshake("a+b/c=");
    RunUntilDone(task);
    EXPECT_EQ(task.Result().ResponseCode, 200);
    EXPECT_EQ(task.Result().Token, "game-tok");
    ASSERT_EQ(Received("/hs").size(), 1U);
    ASSERT_EQ(second_.Requests().size(), 1U);
    ASSERT_EQ(Received("/c").size(), 1U);

    const auto first = Received("/hs")[0];
    EXPECT_EQ(Header(first, "Content-Type"), "application/x-www-form-urlencoded");
    // The characters +, / and = of the token must be escaped; a bare + in a form body would be
    // decoded as a space. Fields without a value are still sent, and contentVersion comes from the
    // fixture's settings.
    EXPECT_EQ(first.Body,
              "authToken=a%2Bb%2Fc%3D&bundleId=org.ember.throne&version=1.0.0&statUserId=&contentVersion=42"
              "&statData=");
    // A redirect repeats the original form unchanged, token included, which is why the target has
    // to pass the address policy first.
    EXPECT_EQ(second_.Requests()[0].Body, first.Body);
}

// The limit is two redirects, hence three posts. /4 would answer 200, so a client that followed
// one redirect too many would succeed and the test would notice.
TEST_F(AuthClientTest, AThirdRedirectFailsWithoutAFourthPost) {
    server_.Route("POST", "/hs",
                  {.Body = HandshakeReply(302, R"(,"location":")" + server_.Url("/2") + "\"")});
    server_.Route("POST", "/2", {.Body = HandshakeReply(302, R"(,"location":")" + server_.Url("/3") + "\"")});
    server_.Route("POST", "/3", {.Body = HandshakeReply(302, R"(,"location":")" + server_.Url("/4") + "\"")});
    server_.Route("POST", "/4", {.Body = HandshakeReply(200)});

    auto failure = Failure(handshake_->Handshake("tok"));
    ASSERT_NE(failure, nullptr);
    // Other exception types are not caught here; they escape the test body and gtest reports them
    // as a failure.
    try {
        std::rethrow_exception(failure);
    } catch (const Startup::HandshakeException& e) {
        EXPECT_STREQ(e.what(), "Too many redirects");
    }
    EXPECT_EQ(server_.Requests().size(), 3U);
    EXPECT_TRUE(Received("/4").empty());
}

// An empty location is not an error in itself. /hs keeps answering 302, so the same address is
// posted to three times until the redirect limit ends the call.
TEST_F(AuthClientTest, AnEmptyLocationGoesBackToTheConfiguredAddress) {
    server_.Route("POST", "/hs", {.Body = HandshakeReply(302, R"(,"location":"")")});
    auto failure = Failure(handshake_->Handshake("tok"));
    EXPECT_NE(failure, nullptr);
    EXPECT_EQ(Received("/hs").size(), 3U);
}

TEST_F(AuthClientTest, ARedirectOutsideTheAllowedHostsSendsNoToken) {
    // A live server with a route that would accept the token, so an empty request list proves that
    // the address is checked before anything is sent. Its address is in neither entry of the
    // policy set up by the fixture.
    StandIns::LoopbackServer stranger;
    stranger.Route("POST", "/x", {.Body = HandshakeReply(200)});
    server_.Route("POST", "/hs",
                  {.Body = HandshakeReply(302, R"(,"location":")" + stranger.Url("/x") + "\"")});

    auto failure = Failure(handshake_->Handshake("secret-token"));
    ASSERT_NE(failure, nullptr);
    try {
        std::rethrow_exception(failure);
    } catch (const Startup::HandshakeException& e) {
        // The message names the host without port, path or token.
        EXPECT_STREQ(e.what(), "Redirect to an address that is not allowed: 127.0.0.1");
    }
    EXPECT_TRUE(stranger.Requests().empty());
}

// At scale 0 the game clock stands still, so a wait on it would never end and RunUntilDone would
// run out of frames.
TEST_F(AuthClientTest, ARetryAfterHintWaitsOnTheRealClockEvenAtTimeScaleZero) {
    Platform::Time::SetTimeScale(0.0F);
    server_.Route(
        "POST", "/hs",
        {.Body = HandshakeReply(302, R"(,"retryAfter":1500,"location":")" + server_.Url("/b") + "\"")});
    server_.Route("POST", "/b", {.Body = HandshakeReply(200)});

    auto task = handshake_->Handshake("tok");
    RunUntilDone(task);
    ASSERT_EQ(sentAt_.size(), 2U);
    // The hint of 1500 ms is 1.5 s. The margin of 0.021 s allows for one 0.02 s frame of stamping
    // error plus float rounding; the upper bound catches a wait that is applied twice or rounded
    // up.
    EXPECT_GE(sentAt_[1].Real - sentAt_[0].Real, 1.5F - 0.021F);
    EXPECT_LT(sentAt_[1].Real - sentAt_[0].Real, 1.6F);
}

// If the first reply arrives at t, its hint puts the next request at t+5. After 1 s of frames the
// second call still has about 4 s to wait, and its own reply then moves the mark to about t+6.
TEST_F(AuthClientTest, AHintOfTheLastReplyDelaysTheNextCallAndAShorterOneMovesItBack) {
    server_.Route("POST", "/hs", {.Body = HandshakeReply(503, R"(,"retryAfter":5000,"maintenanceTill":9)")});
    auto first = handshake_->Handshake("tok");
    RunUntilDone(first);
    // A 503 inside the JSON is a normal result for the caller to inspect; the task does not fail.
    // Only the hint affects later calls.
    EXPECT_EQ(first.Result().ResponseCode, 503);
    const float answeredAt = Platform::Time::RealtimeSinceStartup();
    EXPECT_NEAR(handshake_->NextRequestTs(), answeredAt + 5.0F, 0.05F);

    RunFrames(50);  // 1 s passes
    server_.Route("POST", "/hs", {.Body = HandshakeReply(503, R"(,"retryAfter":1000)")});
    auto second = handshake_->Handshake("tok");
    RunUntilDone(second);
    ASSERT_EQ(sentAt_.size(), 2U);
    EXPECT_GE(sentAt_[1].Real, answeredAt + 5.0F - 0.021F);

    // Set, not raised: the shorter hint of that reply is now the one that counts.
    EXPECT_NEAR(handshake_->NextRequestTs(), Platform::Time::RealtimeSinceStartup() + 1.0F, 0.05F);
}

TEST_F(AuthClientTest, HandshakeRepliesThatAreNoUsableAnswer) {
    struct Case {
        const char* Name;
        Reply Answer;
        std::string PublicCode;  // a NetworkException's code, else empty for the reader's error
    };
    // Transport failures become a NetworkException whose public code is "w" plus the HTTP status,
    // with 0 when there was no response at all. The 500 case carries a valid body with code 200,
    // so the status alone must decide. Bodies that cannot be read raise a FormatException instead.
    const std::vector<Case> cases = {
        {"HTTP 500", {.Status = 500, .Body = HandshakeReply(200)}, "w500"},
        {"dropped connection", {.DropConnection = true}, "w0"},
        {"not JSON", {.Body = "<html>token=abc</html>"}, ""},
        {"empty", {.Body = ""}, ""},
        {"a member of the wrong kind",
         {.Body = R"({"responseCode":200,"retryAfter":"soon","token":"t-9"})"},
         ""},
    };
    for (const auto& c : cases) {
        server_.Route("POST", "/hs", c.Answer);
        // Taken before the call to prove that an unusable reply leaves the spacing alone: the
        // exact comparison at the end of the loop body holds because the value is not written at
        // all.
        const float before = handshake_->NextRequestTs();
        auto failure = Failure(handshake_->Handshake("tok"));
        ASSERT_NE(failure, nullptr) << c.Name;
        try {
            std::rethrow_exception(failure);
        } catch (const NetworkException& e) {
            EXPECT_EQ(e.PublicErrorCode(), c.PublicCode) << c.Name;
        } catch (const Ember::FormatException&) {
            EXPECT_EQ(c.PublicCode, "") << c.Name;
            const auto lines = engine_->ConsoleLines();
            ASSERT_FALSE(lines.empty()) << c.Name;
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test.
            EXPECT_EQ(lines.back().Text.rfind("AuthHandshakeRequestManager exception, raw result: ", 0), 0U)
                << c.Name;
        }
        EXPECT_EQ(handshake_->NextRequestTs(), before) << c.Name;
    }
    // The reader logs the raw reply when it cannot parse it, so credentials must be masked there
    // too, both as a JSON member in a body of the wrong shape and as token=... in text that is not
    // JSON.
    const std::string output = AllOutput();
    EXPECT_EQ(output.find("t-9"), std::string::npos);
    EXPECT_EQ(output.find("token=abc"), std::string::npos);
}

// 555 is the exception to the rule that an HTTP error status fails the call: the body is parsed
// and its own code, 426, is what the caller sees. Status 500 with a readable body raises a
// NetworkException instead.
TEST_F(AuthClientTest, Status555WithJsonIsReadAsAReply) {
    server_.Route("POST", "/hs", {.Status = 555, .Body = HandshakeReply(426, R"(,"logId":"L1")")});
    auto task = handshake_->Handshake("tok");
    RunUntilDone(task);
    EXPECT_EQ(task.Result().ResponseCode, 426);
    EXPECT_EQ(task.Result().LogId, "L1");
}

// Some members have other names in JSON: chatControlUrl fills ChatUrl and cmp fills
// CheckGoogleCmp. The millisecond timestamps exceed 32 bits, so a narrower field would fail here.
TEST_F(AuthClientTest, TheHandshakeReplyReadsEveryMemberAndShowsTheTokenMasked) {
    const std::string body =
        R"({"responseCode":200,"retryAfter":0,"configsUrl":"cu","userId":"u","token":"TOK",
        "statUserId":"su","region":"eu","statData":{"a":1},"currentTimeStamp":1700000000123,"flags":5,
        "location":"lo","error":"er","maintenanceTill":1700000009999,"matchmakingUrl":"mm","logId":"",
        "apiUrl":"api","chatControlUrl":"chat","journalCheckSumPhase":7,"configsPath":"configs-b",
        "lastVersion":"0.9","cmp":true})";
    const auto r = Reader::ReadText<AuthHandshakeResponse>(body);
    EXPECT_EQ(r.ConfigsUrl, "cu");
    EXPECT_EQ(r.StatData->at("a").as_int64(), 1);
    EXPECT_EQ(r.CurrentTimeStamp, 1700000000123);
    EXPECT_EQ(r.MaintenanceTill, 1700000009999);
    EXPECT_EQ(r.ChatUrl, "chat");
    EXPECT_EQ(r.JournalCheckSumPhase, 7);
    EXPECT_TRUE(r.CheckGoogleCmp);
    // The text form leaves out StatData and CheckGoogleCmp and masks the token. The comparison is
    // exact, including the space before the colon after LastVersion.
    EXPECT_EQ(
        r.ToString(),
        "AuthHandshakeResponse: [ResponseCode: 200, RetryAfterMs: 0, ConfigsUrl: cu, UserId: u, Token: ***, "
        "StatUserId: su, Region: eu, CurrentTimeStamp: 1700000000123, Flags: 5, Location: lo, Error: er, "
        "MaintenanceTill: 1700000009999, MatchmakingUrl: mm, LogId: , ApiUrl: api, ChatUrl: chat, "
        "JournalCheckSumPhase: 7, ConfigsPath: configs-b, LastVersion : 0.9]");
}

// ---- Auth ----

TEST_F(AuthClientTest, RegisterAndLinkPostTheirRequests) {
    // The paths are the configured base "/auth/" followed by v1/glowfort/ and the call's name, so
    // the base has to keep its trailing slash.
    server_.Route("POST", "/auth/v1/glowfort/register",
                  {.Body = AuthReply("authSuccess", R"({"token":"T","accessToken":"A","needLink":true})")});
    server_.Route("POST", "/auth/v1/glowfort/link", {.Body = AuthReply("linkSuccess")});

    auto reg = auth_->Register(std::make_shared<AccessTokenAuthData>("acc"), nullptr);
    RunUntilDone(reg);
    EXPECT_EQ(reg.Result().Token, "T");
    EXPECT_EQ(reg.Result().AccessToken, "A");
    EXPECT_TRUE(reg.Result().NeedLink);
    const auto sent = Received("/auth/v1/glowfort/register");
    ASSERT_EQ(sent.size(), 1U);
    // Comparing parsed values ignores member order and whitespace. Arguments passed as null must
    // still appear as explicit nulls, since a left-out member would make the objects unequal.
    EXPECT_EQ(boost::json::parse(sent[0].Body),
              boost::json::parse(R"({"authData":{"Token":"acc","LoginType":"access_token","Vendor":101},
                                     "checkAuthData":null,"linkInfo":null})"));
    EXPECT_EQ(Header(sent[0], "Content-Type"), "application/json");

    RunFrames(300);  // past the 5 s spacing
    // The timestamp is the largest unsigned 64-bit value. Passing through a signed integer or a
    // double on its way to JSON would alter it and break the comparison below.
    auto link =
        auth_->Link(std::make_shared<LocalTokenAuthData>("loc"),
                    std::make_shared<GameCenterAuthData>("b", "g", 18446744073709551615ULL, "k", "s", "sig"));
    RunUntilDone(link);
    EXPECT_NO_THROW((void)link.Result());
    const auto linked = Received("/auth/v1/glowfort/link");
    ASSERT_EQ(linked.size(), 1U);
    EXPECT_EQ(boost::json::parse(linked[0].Body),
              boost::json::parse(R"({"authData":{"Token":"loc","LoginType":"local_token","Vendor":1},
                  "linkAuthData":{"BundleIdentifier":"b","UserId":"g","Timestamp":18446744073709551615,
                  "PublicKeyUrl":"k","Salt":"s","Signature":"sig","LoginType":"game_center","Vendor":3}})"));
}

// Feeds parsed replies straight to GetResult, without a server, and checks that each code raises
// its own exception type under the shared base AuthFailureResponse, with its own public code.
TEST_F(AuthClientTest, EveryFailureCodeRaisesItsKind) {
    struct Case {
        std::string Code;
        std::string Body;
        std::string PublicCode;
        // Receives the caught failure as std::exception and casts it down. A pointer cast to the
        // wrong type gives null and fails an expectation; a reference cast throws std::bad_cast
        // out of the test.
        std::function<void(const std::exception&)> Check;
    };
    const std::vector<Case> cases = {
        {"alreadyLinked", "{}", "a101",
         [](const std::exception& e) { EXPECT_NE(dynamic_cast<const AlreadyLinkedResponse*>(&e), nullptr); }},
        {"invalidLinkSignature", R"({"reason":"r2"})", "a102",
         [](const std::exception& e) {
             EXPECT_EQ(dynamic_cast<const InvalidLinkSignatureResponse&>(e).Reason, "r2");
         }},
        {"invalidRequest", R"({"reason":"r3"})", "a103",
         [](const std::exception& e) {
             EXPECT_EQ(dynamic_cast<const InvalidRequestResponse&>(e).Reason, "r3");
         }},
        {"invalidSignature", R"({"reason":"r4"})", "a104",
         [](const std::exception& e) {
             const auto& failure = dynamic_cast<const InvalidSignatureResponse&>(e);
             EXPECT_EQ(failure.Reason, "r4");
             // This failure carries the identity that was sent, so a handler can tell which login
             // was rejected. The ASSERT ends only the lambda, and stops the next line from
             // dereferencing null.
             ASSERT_NE(failure.AuthData, nullptr);
             EXPECT_EQ(failure.AuthData->LoginType(), "local_token");
         }},
        {"linkConflict", "{}", "a105",
         [](const std::exception& e) { EXPECT_NE(dynamic_cast<const LinkConflictResponse*>(&e), nullptr); }},
        {"authNotMatched", R"({"code":17,"reason":"x"})", "a106",
         [](const std::exception& e) {
             const auto& failure = dynamic_cast<const RegisterNotMatchedResponseException&>(e);
             EXPECT_EQ(failure.Code, 17);
             // The text form gives the code but not the reason "x" that came with it.
             EXPECT_EQ(failure.ToString(), "RegisterNotMatchedResponseException, Code: 17");
         }},
        {"serverError", R"({"reason":"r7"})", "a107",
         [](const std::exception& e) {
             EXPECT_EQ(dynamic_cast<const ServerErrorResponse&>(e).Reason, "r7");
         }},
        {"userNotFound", "{}", "a108",
         [](const std::exception& e) { EXPECT_NE(dynamic_cast<const UserNotFoundResponse*>(&e), nullptr); }},
    };
    const AuthDataPtr sent = std::make_shared<LocalTokenAuthData>("loc");
    for (const auto& c : cases) {
        RawAuthResponse reply = ReadRawAuthResponse(AuthReply(c.Code, c.Body));
        try {
            (void)AuthManager::GetResult<RegisterSuccessResponse>(reply, sent);
            // Reached when GetResult returns normally, which none of these codes may do.
            ADD_FAILURE() << c.Code;
        } catch (const AuthFailureResponse& e) {
            EXPECT_EQ(e.PublicErrorCode(), c.PublicCode) << c.Code;
            c.Check(e);
        }
    }
    // A link call attaches no identity; codes compare case-sensitively.
    try {
        (void)AuthManager::GetResult<LinkSuccessResponse>(ReadRawAuthResponse(AuthReply("invalidSignature")),
                                                          nullptr);
        ADD_FAILURE();
    } catch (const InvalidSignatureResponse& e) {
        EXPECT_EQ(e.AuthData, nullptr);
    }
    EXPECT_THROW((void)AuthManager::GetResult<RegisterSuccessResponse>(
                     ReadRawAuthResponse(AuthReply("AuthSuccess")), sent),
                 Ember::Exception);
}

// Covers replies whose code does not settle the outcome: a log id on a success, a success meant
// for the other call, and codes the client does not know.
TEST_F(AuthClientTest, LoggedErrorsMismatchesAndUnknownCodes) {
    const AuthDataPtr sent = std::make_shared<LocalTokenAuthData>("loc");
    // A non-empty log id outranks the result code: the reply says authSuccess, yet the call fails
    // with code 555 and hands on the id.
    try {
        (void)AuthManager::GetResult<RegisterSuccessResponse>(
            ReadRawAuthResponse(AuthReply("authSuccess", R"({"token":"T"})", 0, "log-1")), sent);
        ADD_FAILURE();
    } catch (const ServerResponseException& e) {
        EXPECT_EQ(e.Code(), 555);
        EXPECT_EQ(e.PublicErrorCode(), "e555");
        EXPECT_EQ(e.LogId(), "log-1");
    }
    // Both codes are known successes, but each builds its own response type. Asking for the other
    // one is a cast error, distinct from the unknown-code error below.
    EXPECT_THROW((void)AuthManager::GetResult<RegisterSuccessResponse>(
                     ReadRawAuthResponse(AuthReply("linkSuccess")), sent),
                 Ember::InvalidCastException);
    EXPECT_THROW((void)AuthManager::GetResult<LinkSuccessResponse>(
                     ReadRawAuthResponse(AuthReply("authSuccess")), nullptr),
                 Ember::InvalidCastException);

    try {
        (void)AuthManager::GetResult<RegisterSuccessResponse>(
            ReadRawAuthResponse(AuthReply("maintenance", R"({"until":5,"accessToken":"ACC-SECRET"})")), sent);
        ADD_FAILURE();
    } catch (const Ember::Exception& e) {
        // The message quotes the unknown reply's body for diagnosis, with credentials masked. The
        // prefix test stops after the first member, so the form of the mask is not pinned down.
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("Unknown response : maintenance / {\"until\":5,", 0), 0U) << message;
        EXPECT_EQ(message.find("ACC-SECRET"), std::string::npos);
    }
    try {
        (void)AuthManager::GetResult<RegisterSuccessResponse>(
            ReadRawAuthResponse(AuthReply("maintenance", R"({"until":5})")), sent);
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Unknown response : maintenance / {\"until\":5}");
    }

    // Status 555 with a well-formed body goes by its result code.
    server_.Route("POST", "/auth/v1/glowfort/register", {.Status = 555, .Body = AuthReply("userNotFound")});
    auto failure = Failure(auth_->Register(sent, nullptr));
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), UserNotFoundResponse);
    EXPECT_EQ(AllOutput().find("ACC-SECRET"), std::string::npos);
}

TEST_F(AuthClientTest, AuthRequestsAreSpacedOnTheGameClock) {
    // Replaces the register reply, so one test can go through several hints on the same path.
    const auto route = [this](Reply reply) { server_.Route("POST", "/auth/v1/glowfort/register", reply); };
    const AuthDataPtr data = std::make_shared<LocalTokenAuthData>("loc");

    // A hint of 1200 ms: the next request of either kind waits for it.
    route({.Body = AuthReply("authSuccess", "{}", 1200)});
    auto first = auth_->Register(data, nullptr);
    RunUntilDone(first);
    // Read after the reply has come in, because the hint counts from the answer: 1200 ms make the
    // link request due at answeredAt + 1.2 s. The window around it allows for a frame of stamping
    // error.
    const float answeredAt = Platform::Time::GameTime();
    server_.Route("POST", "/auth/v1/glowfort/link", {.Body = AuthReply("linkSuccess", "{}", 0)});
    auto second = auth_->Link(data, data);
    RunUntilDone(second);
    ASSERT_EQ(sentAt_.size(), 2U);
    EXPECT_GE(sentAt_[1].Game, answeredAt + 1.2F - 0.021F);
    EXPECT_LT(sentAt_[1].Game, answeredAt + 1.3F);

    // 0 and negative hints let the next request start at once.
    for (int32_t hint : {-5, 0}) {
        route({.Body = AuthReply("authSuccess", "{}", hint)});
        auto call = auth_->Register(data, nullptr);
        RunUntilDone(call);
        // The negative hint ends up as 0 as well, so a server value of -5 cannot place the next
        // request in the past.
        EXPECT_EQ(authRequests_->RetryAfter(), 0.0F) << hint;
    }
    // Entry before - 1 is the last send of the loop, answered with hint 0. A gap below 0.1 s shows
    // that the five-second spacing does not apply after such a reply.
    const std::size_t before = sentAt_.size();
    auto quick = auth_->Register(data, nullptr);
    RunUntilDone(quick);
    ASSERT_EQ(sentAt_.size(), before + 1);
    EXPECT_LT(sentAt_[before].Game - sentAt_[before - 1].Game, 0.1F);
}

// The delayed answer keeps the first request in flight while the second is started. The second
// then waits out five seconds from the first send, even though the first reply arrives much
// earlier with a hint of 0: that hint does not release a request already waiting.
TEST_F(AuthClientTest, ARequestStartedWhileAnotherIsInFlightWaitsFiveSecondsAfterItsSend) {
    server_.Route("POST", "/auth/v1/glowfort/register", {.Body = AuthReply("authSuccess"), .Delay = 50ms});
    const AuthDataPtr data = std::make_shared<LocalTokenAuthData>("loc");
    auto first = auth_->Register(data, nullptr);
    auto second = auth_->Register(data, nullptr);
    RunUntilDone(second);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_EQ(sentAt_.size(), 2U);
    EXPECT_GE(sentAt_[1].Game - sentAt_[0].Game, 5.0F - 0.021F);
}

TEST_F(AuthClientTest, AFailedRequestHoldsTheNextOneFiveSecondsAfterItsSend) {
    // At half speed the two clocks drift apart, so the test can tell which one governs the wait;
    // at scale 1 both would give the same figures.
    Platform::Time::SetTimeScale(0.5F);
    const AuthDataPtr data = std::make_shared<LocalTokenAuthData>("loc");
    // Three ways of getting no usable hint: no reply, a body that is not JSON, and a retryAfter of
    // the wrong kind. With nothing to shorten it, the five-second spacing set at the send stays in
    // force.
    const std::vector<Reply> failures = {
        {.DropConnection = true}, {.Body = "not json"}, {.Body = R"({"headers":{"retryAfter":"soon"}})"}};
    for (const auto& failing : failures) {
        // 600 frames of 0.02 s at scale 0.5 are 6 s of game time, more than the 5 s a previous
        // round may have left.
        RunFrames(600);  // clear of any earlier spacing
        server_.Route("POST", "/auth/v1/glowfort/register", failing);
        // Index the failing request will get, since RunUntilDone appends one stamp per request.
        const std::size_t failedIndex = sentAt_.size();
        auto failed = Failure(auth_->Register(data, nullptr));
        ASSERT_NE(failed, nullptr);
        server_.Route("POST", "/auth/v1/glowfort/register", {.Body = AuthReply("authSuccess")});
        auto next = auth_->Register(data, nullptr);
        RunUntilDone(next);
        // Two more requests than before the round: the failed one and its successor. A silent
        // retry of the failed request would make it three.
        ASSERT_EQ(sentAt_.size(), failedIndex + 2);
        // 5 s of game time at scale 0.5 is 10 s of real time.
        EXPECT_GE(sentAt_[failedIndex + 1].Real - sentAt_[failedIndex].Real, 10.0F - 0.05F);
        EXPECT_GE(sentAt_[failedIndex + 1].Game - sentAt_[failedIndex].Game, 5.0F - 0.025F);
    }
}

// Tokens, auth codes and signatures are masked, while identifiers such as client id, user id and
// bundle stay readable for diagnosis. The strings are compared exactly, down to the double spaces
// and the capital in True.
TEST_F(AuthClientTest, TextFormsMaskCredentials) {
    EXPECT_EQ(LocalTokenAuthData("t1").ToString(), "LocalTokenAuthData, Vendor: 1,  Token: ***");
    EXPECT_EQ(AccessTokenAuthData("t2").ToString(), "AccessTokenAuthData, Vendor: 101,  Token: ***");
    EXPECT_EQ(AndroidGooglePlayAuthData("c").ToString(),
              "AndroidGooglePlayAuthData, Vendor: 2,  AuthCode: ***");
    EXPECT_EQ(AndroidGooglePlayClientIdAuthData("p").ToString(),
              "AndroidGooglePlayClientIdAuthData, Vendor: 102,  ClientId: p");
    EXPECT_EQ(GameCenterClientIdAuthData("g").ToString(),
              "GameCenterClientIdAuthData, Vendor: 103,  UserId: g");
    EXPECT_EQ(
        GameCenterAuthData("b", "u", 7, "k", "s", "sig").ToString(),
        "GameCenterAuthData, Vendor: 3,  BundleIdentifier: b,  UserId: u,  Timestamp: 7,  PublicKeyUrl: k,  "
        "Salt: s,  Signature: ***");
    EXPECT_EQ((RegisterSuccessResponse{"T", "A", true}).ToString(),
              "Token: ***, AccessToken: ***, NeedLink: True");
}

// ---- Stored and derived tokens ----

TEST_F(AuthClientTest, TheAccessTokenLivesInTheProtectedStore) {
    // With nothing stored in either place the read gives an empty string and does not throw.
    EXPECT_EQ(AuthManager::ReadAccessToken(), "");

    // A token an earlier install left in the clear moves over.
    Platform::Preferences::Current()->SetString("AuthAccessToken", "old");
    // The read itself does the move: it returns the old value, writes it to the credential store
    // and deletes the preference, so no readable copy stays behind.
    EXPECT_EQ(AuthManager::ReadAccessToken(), "old");
    EXPECT_FALSE(Platform::Preferences::Current()->HasKey("AuthAccessToken"));
    EXPECT_EQ(Platform::CredentialStore::Current()->Get("AuthAccessToken"), "old");

    AuthManager::WriteAccessToken("new");
    // Once the credential store holds a token, a leftover preference is ignored; otherwise a stale
    // value could replace a newer one.
    Platform::Preferences::Current()->SetString("AuthAccessToken", "stale");
    EXPECT_EQ(AuthManager::ReadAccessToken(), "new");
}

// Knows a single setting, the salt, and answers nullopt for other names, as for a setting that is
// absent.
class FixedSettings final : public Meta::Managers::ISettingsLookup {
public:
    std::optional<std::string> Find(const std::string& name) const override {
        return name == "auth.LocalTokenSalt" ? std::optional<std::string>("SALT") : std::nullopt;
    }
};

TEST_F(AuthClientTest, TheLocalTokenIsTheDigestOfDeviceSaltAndOverride) {
    // Works out the Base64 form by hand, so the expected value does not come from the encoder
    // behind GenerateToken.
    const auto expected = [](const std::string& text) {
        const auto digest = SecurityHelper::Md5(text);
        // Base64 of 16 bytes: 22 characters and "==".
        static constexpr char kAlphabet[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        uint32_t bits = 0;
        int count = 0;
        for (uint8_t byte : digest) {
            // Old bits run off the top of the 32-bit value, which does no harm: at most 12 are
            // pending at any time, and the mask picks the six wanted.
            bits = (bits << 8) | byte;
            count += 8;
            while (count >= 6) {
                out += kAlphabet[(bits >> (count - 6)) & 63];
                count -= 6;
            }
        }
        // 16 bytes are 128 bits, that is 21 groups of six with 2 bits over. Those two are shifted
        // left by 4, filling the last character with zeros.
        out += kAlphabet[(bits << (6 - count)) & 63];
        return out + "==";
    };
    FixedSettings settings;
    // The digest input is device id, salt and override joined without separators. With no override
    // set, the text ends at the salt.
    EXPECT_EQ(AuthorizationLoader::GenerateToken(&settings), expected("device-0000-0001SALT"));
    Platform::Preferences::Current()->SetString("AuthPlayerOverride", "p7");
    const std::string token = AuthorizationLoader::GenerateToken(&settings);
    EXPECT_EQ(token, expected("device-0000-0001SALTp7"));
    // Missing settings are allowed and still give a token, but one without the salt, so it differs
    // from the salted one.
    EXPECT_NE(AuthorizationLoader::GenerateToken(nullptr), token);

    std::vector<std::string> lines;
    for (const auto& line : engine_->ConsoleLines()) {
        lines.push_back(line.Text);
    }
    // One line for each of the three GenerateToken calls, in call order. The whole console is
    // compared, so an additional line, such as one showing the token, would fail the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"User override to None", "User override to p7",
                                               "User override to p7"}));
}

// ---- The whole login ----

TEST_F(AuthClientTest, LoginRoadFromRegisterToTheFirstBatch) {
    // Walks through the login in order: register with the local token, handshake with the token
    // that returns, then a game request with the token and address from the handshake. Each stage
    // uses a different token value, so a mix-up between stages shows.
    const std::string local = AuthorizationLoader::GenerateToken(nullptr);
    server_.Route(
        "POST", "/auth/v1/glowfort/register",
        {.Body = AuthReply("authSuccess", R"({"token":"REG-TOKEN","accessToken":"ACCESS-TOKEN"})")});
    server_.Route("POST", "/hs",
                  {.Body = HandshakeReply(302, R"(,"location":")" + second_.Url("/hs") + "\"")});
    second_.Route("POST", "/hs",
                  {.Body = HandshakeReply(200, R"(,"token":"HS-TOKEN","userId":"user-7","apiUrl":")" +
                                                   server_.Url("/game") + "\"")});
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})"});

    auto reg = auth_->Register(std::make_shared<LocalTokenAuthData>(local), nullptr);
    RunUntilDone(reg);
    // Puts the access token into credentials.json on purpose, so that the file search at the end
    // has a real stored secret to tell apart from a leak.
    AuthManager::WriteAccessToken(*reg.Result().AccessToken);
    auto hs = handshake_->Handshake(*reg.Result().Token);
    RunUntilDone(hs);
    const AuthHandshakeResponse reply = hs.Result();
    ASSERT_EQ(reply.ResponseCode, 200);
    // The second server was reached through a redirect and still has to receive the token from
    // register.
    EXPECT_NE(second_.Requests()[0].Body.find("authToken=REG-TOKEN"), std::string::npos);

    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<ServerRequestSynchronizationContext>();
    auto info = std::make_shared<AuthInfoManager>();
    // The user id from the handshake comes back later as the X-Balancer-Seed header, so it is set
    // before the game client sends anything.
    info->SetUserId(*reply.UserId);
    locator.Register<AuthInfoManager>(info);
    // This policy lists server_ alone, so the apiUrl in the handshake reply has to point there;
    // second_ would not be covered.
    auto game = std::make_shared<GameServerRequestManager>(ServiceAddressPolicy({server_.Url("/")}, ""));
    game->Initialize(locator);
    game->SetToken(*reply.ApiUrl, *reply.Token);
    auto batch = game->RequestAsync({NetGetUserData{{"Hero"}}});
    RunUntilDone(batch);
    EXPECT_TRUE(batch.Result().IsValid());

    const auto sent = Received("/game");
    ASSERT_EQ(sent.size(), 1U);
    const auto envelope = boost::json::parse(sent[0].Body).as_object();
    // Has to be the handshake's token: the one from register serves only to obtain it.
    EXPECT_EQ(envelope.at("AuthToken").as_string(), "HS-TOKEN");
    EXPECT_EQ(Header(sent[0], "X-Balancer-Seed"), "user-7");
    // The local token is searched for along with the server's three, because it was sent as a
    // login credential too.
    const std::string output = AllOutput();
    for (const std::string& secret :
         {local, std::string("REG-TOKEN"), std::string("ACCESS-TOKEN"), std::string("HS-TOKEN")}) {
        EXPECT_EQ(output.find(secret), std::string::npos) << secret;
    }
    // Nor any file the run wrote (recorders, preferences), but the protected store itself.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempDir())) {
        if (!entry.is_regular_file() || entry.path().filename() == "credentials.json") {
            continue;
        }
        // Opened in binary mode so that the bytes are searched as written, without newline
        // translation.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const std::string& secret :
             {local, std::string("REG-TOKEN"), std::string("ACCESS-TOKEN"), std::string("HS-TOKEN")}) {
            EXPECT_EQ(content.find(secret), std::string::npos) << entry.path() << " " << secret;
        }
    }
}

}  // namespace
}  // namespace Client::Net
