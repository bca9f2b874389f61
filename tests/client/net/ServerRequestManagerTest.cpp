// The batch transport against a loopback server: the envelope sent, the responses published in
// reply order before the call resumes, every failure of a reply, the one in-flight slot of the
// game client, cancellation, tokens, the address policy, and what never reaches a log line.

#include "client/net/RequestManagers.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackClientFixture.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/EngineWebRequestExtension.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/net/responses/MailResponses.h"
#include "platform/PlatformSettings.h"
#include "platform/net/WebNetwork.h"
#include "platform/trace/Trace.h"
#include "records/core/JournalRecord.h"
#include "services/ServiceLocatorCore.h"
#include "standins/LoopbackServer.h"

namespace Client::Net {
namespace {

using namespace std::chrono_literals;
using Reply = StandIns::LoopbackServer::Reply;
using Tasks::Task;

// The texts are compared whole, colour tags and spaces included, so changing the prefix the client
// logs breaks each test that builds on this constant.
const std::string kError = "<color=#ff0000>[Server API]</color> <color=#ff0000>Error: </color>";

// Exposes the protected steps.
class OpenGameClient : public GameServerRequestManager {
public:
    using GameServerRequestManager::CreateEngineWebRequest;
    using GameServerRequestManager::CreateRequestDictionary;
    using GameServerRequestManager::GameServerRequestManager;
    // Lets a test tell a batch that was answered without sending from one that went to the server.
    int dummyResponses = 0;

protected:
    // Does not call the base version, so under test this step does nothing but count.
    void DummyResponse(const std::vector<NetRequest>&) override { ++dummyResponses; }
};

// A sending step that answers invalid without raising.
class InvalidSendingClient : public OpenGameClient {
public:
    using OpenGameClient::OpenGameClient;

protected:
    // Takes the place of the transfer itself: no web request is made and no exception is raised,
    // so the invalid result is the only sign that the sending failed.
    Task<RequestResult> RequestInternalAsync_EngineWebRequest(boost::json::object,
                                                              Tasks::CancellationToken) override {
        co_return RequestResult(false);
    }
};

// A client with one response that stands for an exception, as the clan client has.
class ExceptionResponseClient : public ServerRequestManager {
public:
    using ServerRequestManager::ServerRequestManager;
    // The key is the response name as it stands in the reply JSON. The function builds the
    // exception and returns it as a pointer without throwing, which leaves the moment of raising
    // to the client.
    ServerSupportedResponses::ExceptionMap ResponsesAsExceptions() const override {
        ServerSupportedResponses::ExceptionMap map;
        map.Add("GetPlayerInfoFailed", [](const std::any& record) {
            // A by-value any_cast throws unless the any holds exactly this type, so this checks
            // that the map is handed the converted record and not raw JSON.
            EXPECT_NO_THROW(std::any_cast<NetGetPlayerInfoFailed>(record));
            return std::make_exception_ptr(OnFailedResponseException("player info", 7));
        });
        return map;
    }
};

// The response records the replies below carry, in one order across their types.
struct Published {
    // One vector for all the types, because separate ones would lose the order between them.
    // CallAndMark can append to it as well, which places the caller's resumption in the same
    // sequence.
    std::vector<std::string> names;
    void Nicknames(const NetGetNicknamesFailed&) { names.push_back("GetNicknamesFailed"); }
    void Mail(const NetNewMailResponse& mail) {
        names.push_back("NewMailResponse:" + std::to_string(mail.Count));
    }
    void PlayerInfo(const NetGetPlayerInfoFailed&) { names.push_back("GetPlayerInfoFailed"); }
};

class ServerRequestManagerTest : public NetTesting::LoopbackClientFixture {
protected:
    // The subscriptions are made here and not in Start, since several tests call Start a second
    // time and would otherwise subscribe the same handlers twice.
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<NetGetNicknamesFailed>(&published_, &Published::Nicknames);
        bus.Subscribe<NetNewMailResponse>(&published_, &Published::Mail);
        bus.Subscribe<NetGetPlayerInfoFailed>(&published_, &Published::PlayerInfo);
        Start(Platform::WebRequestMode::LockStep);
    }
    // The bus is reached through a global instance that outlives the test, while published_ dies
    // with the fixture. Each subscription in SetUp needs its counterpart here.
    void TearDown() override {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<NetGetNicknamesFailed>(&published_, &Published::Nicknames);
        bus.Unsubscribe<NetNewMailResponse>(&published_, &Published::Mail);
        bus.Unsubscribe<NetGetPlayerInfoFailed>(&published_, &Published::PlayerInfo);
        LoopbackClientFixture::TearDown();
    }

    // A fresh engine in this web mode, with clients registered as the start-up does.
    void Start(Platform::WebRequestMode mode) {
        // Replaces the engine, the locator and both clients, so tasks and pointers obtained before
        // a second call belong to the earlier set. A test that needs another web mode calls this
        // before it sends anything.
        StartEngine(mode);
        locator_ = std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        // The slot context and the user id go into the locator ahead of the game client, which
        // works with both: the slot to queue its batches and the id for its X-Balancer-Seed
        // header.
        locator_->Register<ServerRequestSynchronizationContext>();
        auto authInfo = std::make_shared<AuthInfoManager>();
        authInfo->SetUserId("u-42");
        locator_->Register<AuthInfoManager>(authInfo);
        game_ = std::make_shared<OpenGameClient>(Policy());
        // The cast registers the test subclass under its base type, so a lookup of
        // GameServerRequestManager yields the very object whose protected steps the tests call.
        locator_->Register<GameServerRequestManager>(std::shared_ptr<GameServerRequestManager>(game_));
        ASSERT_EQ(locator_->GetInstance<GameServerRequestManager>(), game_);
        // Stays out of the locator, unlike the game client, so its batches neither wait for the
        // slot nor carry the user id.
        matchmaking_ = std::make_shared<ServerRequestManager>(Policy());
        game_->SetToken(server_.Url("/game"), "tok");
        matchmaking_->SetToken(server_.Url("/mm"), "tok");
    }
    // Allows the loopback server's own host and port. The path plays no part: the policy is given
    // /handshake, yet SetToken accepts /game and /mm. The address comes from server_, so that has
    // to be listening first.
    ServiceAddressPolicy Policy() const { return ServiceAddressPolicy({server_.Url("/handshake")}, ""); }
    // Looks the slot up on each use, so it follows the locator that the last Start created.
    ServerRequestSynchronizationContext& Slot() {
        return *locator_->GetInstance<ServerRequestSynchronizationContext>();
    }

    std::vector<std::string> ConsoleTexts(Platform::HeadlessEngine::ConsoleKind kind) {
        std::vector<std::string> out;
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Kind == kind) {
                out.push_back(line.Text);
            }
        }
        return out;
    }

    Published published_;
    std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_;
    std::shared_ptr<OpenGameClient> game_;
    std::shared_ptr<ServerRequestManager> matchmaking_;
};

// A coroutine that keeps references to the client and the log, so both must outlive the task. The
// requests come by value, as the caller's temporary list may be gone once the coroutine is
// suspended.
Task<void> CallAndMark(ServerRequestManager& client, std::vector<NetRequest> requests,
                       std::vector<std::string>& log) {
    const RequestResult result = co_await client.RequestAsync(std::move(requests));
    // Runs only after the awaited call has resumed, so the position of this mark shows what was
    // published before that. If the call throws, no mark is written and the exception stays in the
    // task.
    log.push_back(result.IsValid() ? "valid" : "invalid");
}

TEST_F(ServerRequestManagerTest, TheEnvelopeArrivesAsOnePostWithItsHeaders) {
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})"});
    server_.Route("POST", "/mm", {.Body = R"({"ResponseCode":200})"});

    // The game client does not support NetGetSeasonInfo. It drops that one request with an error
    // line and sends the other two in their order, while the matchmaking client sends the same
    // request type without complaint.
    auto game = game_->RequestAsync({NetGetUserData{{"Hero"}}, NetGetSeasonInfo{}, NetBossStartBattle{3}});
    auto matchmaking = matchmaking_->RequestAsync({NetGetSeasonInfo{}});
    RunUntilDone(game);
    RunUntilDone(matchmaking);
    EXPECT_TRUE(game.Result().IsValid());
    EXPECT_TRUE(matchmaking.Result().IsValid());

    const auto sent = Received("/game");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Method, "POST");
    EXPECT_EQ(
        sent[0].Body,
        R"({"AuthToken":"tok","Requests":[{"GetUserData":{"RequiredData":["Hero"]}},{"BossStartBattle":{"SeasonNumber":3}}]})");
    EXPECT_EQ(Header(sent[0], "Content-Type"), "application/json");
    // The seed is the user id that Start put into AuthInfoManager.
    EXPECT_EQ(Header(sent[0], "X-Balancer-Seed"), "u-42");
    const auto mm = Received("/mm");
    ASSERT_EQ(mm.size(), 1u);
    EXPECT_EQ(mm[0].Body, R"({"AuthToken":"tok","Requests":[{"GetSeasonInfo":{}}]})");
    EXPECT_EQ(Header(mm[0], "Content-Type"), "application/json");
    EXPECT_EQ(Header(mm[0], "X-Balancer-Seed"), "<none>");
    EXPECT_EQ(
        ConsoleTexts(Platform::HeadlessEngine::ConsoleKind::Error),
        (std::vector<std::string>{kError + "Request of [Client.Net.NetGetSeasonInfo] is not supported"}));

    std::string text;
    // Calls the protected steps directly to look at the prepared request. It is built but not
    // sent, so the count of game posts at the end of the test is still one.
    const auto prepared =
        game_->CreateEngineWebRequest(*game_->CreateRequestDictionary({NetGetMailList{}}), text);
    EXPECT_EQ(prepared->Timeout(), 20);
    EXPECT_EQ(prepared->Url(), server_.Url("/game"));

    // Only unsupported requests: nothing is sent.
    auto none = game_->RequestAsync({NetGetSeasonInfo{}});
    // No frame has run since the call, so this shows that a batch with nothing left to send
    // completes at once, through DummyResponse, and counts as valid.
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_TRUE(none.Result().IsValid());
    EXPECT_EQ(game_->dummyResponses, 1);
    // Gives a post sent by mistake the chance to reach the server before the count is checked.
    RunFrames(2);
    EXPECT_EQ(Received("/game").size(), 1u);
}

TEST_F(ServerRequestManagerTest, EveryResponseIsPublishedInReplyOrderBeforeTheCallResumes) {
    // The first element holds three responses in one object and the second holds one, so order has
    // to be kept both among the members of an object and across the array. The unknown name in the
    // middle must not stop those after it.
    const std::string reply =
        R"({"ResponseCode":200,"Error":null,"Responses":[)"
        R"({"GetNicknamesFailed":{"ErrorCode":1},"Unknown":{"x":1},"NewMailResponse":{"Count":2}},)"
        R"({"GetPlayerInfoFailed":{}}]})";
    server_.Route("POST", "/game", {.Body = reply});
    // Passing published_.names as the log puts "valid" in the same list as the responses. It has
    // to come last, after GetPlayerInfoFailed.
    auto call = CallAndMark(*game_, {NetGetMailList{}}, published_.names);
    RunUntilDone(call);
    EXPECT_EQ(published_.names, (std::vector<std::string>{"GetNicknamesFailed", "NewMailResponse:2",
                                                          "GetPlayerInfoFailed", "valid"}));
    const auto log = ConsoleTexts(Platform::HeadlessEngine::ConsoleKind::Log);
    const std::string api = "<color=#ff0000>[Server API]</color> ";
    EXPECT_EQ(log.front(), api + "<color=#0000ff>Command: </color>MailList");
    // The log shows the token as "***", although the body sent to the server carries the real one.
    EXPECT_EQ(log.at(1),
              api + R"(<color=#00ff00>Request: </color>{"AuthToken":"***","Requests":[{"MailList":{}}]})");
    EXPECT_EQ(log.at(2), api + "<color=#00ff00>Response: </color>" + reply);
    EXPECT_EQ(log.at(3), api + "<color=#0000ff>Parse: </color>GetNicknamesFailed");
    // The Parse line is written for an unknown name too; what sets it apart is the line on the
    // error console.
    EXPECT_EQ(log.at(4), api + "<color=#0000ff>Parse: </color>Unknown");
    EXPECT_EQ(ConsoleTexts(Platform::HeadlessEngine::ConsoleKind::Error),
              (std::vector<std::string>{kError + "Unknown response is not supported"}));
    EXPECT_FALSE(Slot().IsBusy());
}

TEST_F(ServerRequestManagerTest, AnExceptionResponseRaisesOnlyAfterEveryResponseWasPublished) {
    ExceptionResponseClient client(Policy());
    client.SetToken(server_.Url("/mm"), "tok");
    // The response mapped to an exception stands in the middle, so NewMailResponse shows whether
    // the rest is still handled after it.
    server_.Route(
        "POST", "/mm",
        {.Body = R"({"ResponseCode":200,"Responses":[{"GetNicknamesFailed":{}},{"GetPlayerInfoFailed":{}},)"
                 R"({"NewMailResponse":{"Count":4}}]})"});
    auto call = client.RequestAsync({NetGetSeasonInfo{}});
    RunUntilDone(call);
    // GetPlayerInfoFailed is itself published like the others; its exception comes in addition to
    // that and only surfaces in the result of the call.
    EXPECT_EQ(published_.names,
              (std::vector<std::string>{"GetNicknamesFailed", "GetPlayerInfoFailed", "NewMailResponse:4"}));
    EXPECT_THROW(call.Result(), OnFailedResponseException);
    EXPECT_EQ(ConsoleTexts(Platform::HeadlessEngine::ConsoleKind::Log).back(),
              "<color=#ff0000>[Server API]</color> <color=#ff0000>Exception: </color>"
              "GetPlayerInfoFailed response interpreted as exception");
}

// What each scripted reply makes of a call.
enum class Outcome { Valid, ServerResponse, Network, Invalid, ToObject };
// Only some fields count for a given outcome: code, error and logId are compared for
// ServerResponse and publicCode for Network. The published list is checked for every row. The
// defaults let a row stop after the fields it needs.
struct ReplyCase {
    const char* name;
    Reply reply;
    Outcome outcome;
    std::vector<std::string> published;
    int32_t code = 0;
    std::optional<std::string> error{};
    std::optional<std::string> logId{};
    std::string publicCode{};
};

// Deep(2) gives {"ResponseCode":200,"Responses":[[]]}. With 64 the text is 65 levels deep,
// counting the outer object.
std::string Deep(int depth) {
    return R"({"ResponseCode":200,"Responses":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST_F(ServerRequestManagerTest, EachReplyEndsTheCallAsItsTableSaysAndFreesTheSlot) {
    const std::string mail = R"({"NewMailResponse":{"Count":3}})";
    // Responses are published as they are read and not taken back. With mail, 5, mail the first is
    // published, the 5 ends the call and the second mail is never reached. A log id, or a missing
    // response code, which reads as 0, is noticed earlier, so nothing is published. For HTTP
    // status 555 the body decides: it can name a failure or still be a success. Status 500 fails
    // as w500 whatever its body says.
    const std::vector<ReplyCase> cases{
        {"no responses member", {.Body = R"({"ResponseCode":200})"}, Outcome::Valid, {}},
        {"error null counts as success",
         {.Body = R"({"ResponseCode":200,"Error":null,"Responses":[)" + mail + "]}"},
         Outcome::Valid,
         {"NewMailResponse:3"}},
        {"responses null", {.Body = R"({"ResponseCode":200,"Responses":null})"}, Outcome::Valid, {}},
        {"no response code", {.Body = R"({"Responses":[)" + mail + "]}"}, Outcome::ServerResponse, {}, 0},
        {"a log id fails and publishes nothing",
         {.Body = R"({"ResponseCode":200,"LogId":"L-1","Responses":[)" + mail + "]}"},
         Outcome::ServerResponse,
         {},
         200,
         std::nullopt,
         "L-1"},
        {"555 naming the failure",
         {.Status = 555, .Body = R"({"ResponseCode":555,"Error":"x","LogId":"y"})"},
         Outcome::ServerResponse,
         {},
         555,
         "x",
         "y"},
        {"555 reporting success",
         {.Status = 555, .Body = R"({"ResponseCode":200,"Responses":[)" + mail + "]}"},
         Outcome::Valid,
         {"NewMailResponse:3"}},
        {"500", {.Status = 500, .Body = R"({"ResponseCode":200})"}, Outcome::Network, {}, 0, {}, {}, "w500"},
        {"dropped connection", {.DropConnection = true}, Outcome::Network, {}, 0, {}, {}, "w0"},
        {"not JSON", {.Body = "<html>busy</html>"}, Outcome::Invalid, {}, 0, {}, {}, "c700"},
        {"not an object", {.Body = "[1]"}, Outcome::Invalid, {}},
        {"response code of the wrong kind", {.Body = R"({"ResponseCode":"200"})"}, Outcome::Invalid, {}},
        {"responses not an array",
         {.Body = R"({"ResponseCode":200,"Responses":{"NewMailResponse":{}}})"},
         Outcome::Invalid,
         {}},
        {"an element not an object",
         {.Body = R"({"ResponseCode":200,"Responses":[)" + mail + ",5," + mail + "]}"},
         Outcome::Invalid,
         {"NewMailResponse:3"}},
        {"nested beyond the parser's limit", {.Body = Deep(64)}, Outcome::Invalid, {}},
        {"a response that does not convert",
         {.Body =
              R"({"ResponseCode":200,"Responses":[{"GetNicknamesFailed":{}},{"NewMailResponse":{"Count":"x"}},)"
              R"({"GetPlayerInfoFailed":{}}]})"},
         Outcome::ToObject,
         {"GetNicknamesFailed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record and the server live on across the rows, so both are set anew for each one.
        published_.names.clear();
        server_.Route("POST", "/game", c.reply);
        auto call = game_->RequestAsync({NetGetMailList{}});
        RunUntilDone(call);
        // Checked ahead of Result, which throws for the failing rows. The slot has to be free
        // after a failure too, or the call of the next row would wait for it.
        EXPECT_EQ(published_.names, c.published);
        EXPECT_FALSE(Slot().IsBusy());
        // The line after Result is reached only by a call that returned, so a row expecting a
        // failure is reported there if none comes. An exception of a type not listed below leaves
        // the loop and fails the test.
        try {
            EXPECT_TRUE(call.Result().IsValid());
            EXPECT_EQ(c.outcome, Outcome::Valid);
        } catch (const ServerResponseException& e) {
            EXPECT_EQ(c.outcome, Outcome::ServerResponse);
            EXPECT_EQ(e.Code(), c.code);
            EXPECT_EQ(e.ErrorMessage(), c.error);
            EXPECT_EQ(e.LogId(), c.logId);
        } catch (const NetworkException& e) {
            EXPECT_EQ(c.outcome, Outcome::Network);
            EXPECT_EQ(e.PublicErrorCode(), c.publicCode);
        } catch (const ServerResponseInvalidException& e) {
            EXPECT_EQ(c.outcome, Outcome::Invalid);
            // The same message and code hold for all the Invalid rows, whether the text is not
            // JSON or JSON of the wrong shape.
            EXPECT_EQ(e.Message(), "Can't parse server response");
            EXPECT_EQ(e.PublicErrorCode(), "c700");
        } catch (const ServerResponseToObjectException&) {
            EXPECT_EQ(c.outcome, Outcome::ToObject);
        }
    }
}

TEST_F(ServerRequestManagerTest, GameBatchesTakeTheSlotOneAtATimeWhileMatchmakingGoesAtOnce) {
    // SetUp has already started an engine in LockStep mode; this replaces it, and the clients with
    // it.
    Start(Platform::WebRequestMode::Free);
    // The delay keeps the first game batch in flight while matchmaking is answered. The checks
    // that first is still running depend on it, so a much shorter one would make them a matter of
    // timing.
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})", .Delay = 300ms});
    server_.Route("POST", "/mm", {.Body = R"({"ResponseCode":200})"});

    auto first = game_->RequestAsync({NetGetMailList{}});
    auto second = game_->RequestAsync({NetGetLiveEvents{}});
    auto matchmaking = matchmaking_->RequestAsync({NetGetSeasonInfo{}});
    EXPECT_TRUE(game_->IsBusy());
    RunUntilDone(matchmaking);
    // The matchmaking answer may come before the server has read the first game batch.
    RunUntil([&] { return !Received("/game").empty(); });
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Received("/game").size(), 1u);
    // The condition is evaluated repeatedly, which turns the expectation inside into a rule for
    // the whole wait: a second post may be at the server only once the first call has completed.
    RunUntil([&] {
        EXPECT_TRUE(Received("/game").size() < 2 || first.IsCompleted());
        return second.IsCompleted();
    });
    EXPECT_TRUE(first.Result().IsValid());
    EXPECT_TRUE(second.Result().IsValid());
    const auto sent = Received("/game");
    ASSERT_EQ(sent.size(), 2u);
    // The batches reach the server in the order of the calls.
    EXPECT_NE(sent[0].Body.find("MailList"), std::string::npos);
    EXPECT_NE(sent[1].Body.find("GetLiveEvents"), std::string::npos);
    EXPECT_FALSE(game_->IsBusy());
}

TEST_F(ServerRequestManagerTest, CancellationEndsOnlyARunningTransfer) {
    Start(Platform::WebRequestMode::Free);
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})", .Delay = 300ms});

    Tasks::CancellationTokenSource running;
    auto cancelled = game_->RequestAsync(running.Token(), {NetGetMailList{}});
    // Cancelling only after the server has the post makes sure that a running transfer is hit and
    // not one still being prepared.
    RunUntil([&] { return Received("/game").size() == 1; });
    running.Cancel();
    RunUntilDone(cancelled);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_THROW(cancelled.Result(), Ember::TaskCanceledException);
    // A cancelled transfer must give the slot back, or the calls below would never get their turn.
    EXPECT_FALSE(game_->IsBusy());

    // A batch that only waits for the slot does not look at its cancellation.
    auto first = game_->RequestAsync({NetGetMailList{}});
    Tasks::CancellationTokenSource waiting;
    auto second = game_->RequestAsync(waiting.Token(), {NetGetLiveEvents{}});
    waiting.Cancel();
    // Cancelling the waiting batch must leave the one that holds the slot alone.
    RunUntilDone(first);
    EXPECT_TRUE(first.Result().IsValid());
    // The cancelled batch still takes its turn, ends as cancelled and leaves the slot free.
    RunUntilDone(second);
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_FALSE(game_->IsBusy());
}

TEST_F(ServerRequestManagerTest, SetTokenReachesLaterBatchesOnly) {
    Start(Platform::WebRequestMode::Free);
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})", .Delay = 100ms});
    auto first = game_->RequestAsync({NetGetMailList{}});
    // Not yet sent when the token changes, because first holds the slot. It still carries the old
    // token, since the envelope is settled when RequestAsync is called and not when the slot comes
    // free.
    auto waiting = game_->RequestAsync({NetGetMailList{}});
    game_->SetToken(server_.Url("/game"), "tok2");
    auto later = game_->RequestAsync({NetGetMailList{}});
    RunUntilDone(later);
    const auto sent = Received("/game");
    ASSERT_EQ(sent.size(), 3u);
    // Position 1 is right behind the opening brace, so the token is the first member. The closing
    // quote in the pattern keeps "tok" from matching "tok2".
    EXPECT_EQ(sent[0].Body.find(R"("AuthToken":"tok")"), 1u);
    EXPECT_EQ(sent[1].Body.find(R"("AuthToken":"tok")"), 1u);
    EXPECT_EQ(sent[2].Body.find(R"("AuthToken":"tok2")"), 1u);
}

TEST_F(ServerRequestManagerTest, BeforeAnyEndpointACallFailsAndTheTokenIsNull) {
    auto fresh = std::make_shared<OpenGameClient>(Policy());
    // This client is not registered, so it is given the locator by hand; SetToken is left out on
    // purpose.
    fresh->Initialize(*locator_);
    EXPECT_EQ(boost::json::serialize(*fresh->CreateRequestDictionary({NetGetMailList{}})),
              R"({"AuthToken":null,"Requests":[{"MailList":{}}]})");
    // The call itself does not throw. The missing endpoint is reported through the task, which is
    // why only Result stands inside the try.
    auto call = fresh->RequestAsync({NetGetMailList{}});
    RunUntilDone(call);
    try {
        call.Result();
        ADD_FAILURE();
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "No endpoint set");
    }
    EXPECT_FALSE(fresh->IsBusy());
}

TEST_F(ServerRequestManagerTest, AnInvalidSendingResultIsNotReportedAsSuccess) {
    InvalidSendingClient client(Policy());
    client.Initialize(*locator_);
    client.SetToken(server_.Url("/game"), "tok");
    auto call = client.RequestAsync({NetGetMailList{}});
    RunUntilDone(call);
    EXPECT_FALSE(call.Result().IsValid());
    // The invalid result leads through the same DummyResponse step as a batch with nothing to
    // send, but here the call must stay invalid.
    EXPECT_EQ(client.dummyResponses, 1);
}

TEST_F(ServerRequestManagerTest, CredentialsReachTheServerButNoLogTraceOrFailureText) {
    // Three values are followed: the token in the envelope, the claim token inside the journal
    // record and the signature in the reply.
    game_->SetToken(server_.Url("/game"), "tok-secret");
    auto record = std::make_shared<Meta::Journal::JournalRecord>(
        1, 2, "ClaimReward", R"({"ClaimToken":"claim-secret","Amount":3})");
    // The signature appears at the top level and inside a response, so hiding only one of the two
    // places would not be enough.
    server_.Route("POST", "/game",
                  {.Body = R"({"ResponseCode":200,"Signature":"sig-secret","Responses":[)"
                           R"({"NewMailResponse":{"Count":2,"Signature":"sig-secret"}}]})"});
    auto call = game_->RequestAsync({NetSyncJournalRequest{{record}}});
    RunUntilDone(call);
    EXPECT_TRUE(call.Result().IsValid());

    // The closing brace is missing, so this reply cannot be parsed and its signature has to be
    // kept out of the texts all the same.
    server_.Route("POST", "/game", {.Body = R"({"Signature":"sig-secret")"});
    auto broken = game_->RequestAsync({NetSyncJournalRequest{{record}}});
    RunUntilDone(broken);
    std::string failure;
    try {
        broken.Result();
    } catch (const ServerResponseInvalidException& e) {
        failure = Ember::ExceptionText(std::current_exception()) + e.Request();
    }
    // An empty text would mean that the expected exception never came, and the search below would
    // then prove nothing about failures.
    EXPECT_NE(failure, "");

    const auto sent = Received("/game");
    ASSERT_EQ(sent.size(), 2u);
    // The values must really have gone out; otherwise their absence from the logs would say
    // nothing.
    EXPECT_NE(sent[0].Body.find(R"("AuthToken":"tok-secret")"), std::string::npos);
    EXPECT_NE(sent[0].Body.find("claim-secret"), std::string::npos);
    std::vector<std::string> texts{failure};
    for (const auto& line : Engine().ConsoleLines()) {
        texts.push_back(line.Text);
    }
    bool traced = false;
    for (const auto& line : Engine().Trace().Lines()) {
        const std::string text = line.ToString();
        // Makes sure that the trace did record the request with its address and status, so the
        // search does not pass merely because the trace is empty.
        traced = traced || text.find("request: POST " + server_.Url("/game") + " 200 (") != std::string::npos;
        texts.push_back(text);
    }
    EXPECT_TRUE(traced);
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        for (const char* secret : {"tok-secret", "claim-secret", "sig-secret"}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret;
        }
    }
}

TEST_F(ServerRequestManagerTest, ATokenGoesOnlyToAnAllowedAddress) {
    // Same host but another port, which is enough for the policy to refuse it. It has a route for
    // /game, so a batch sent there by mistake would be answered and show up in its requests.
    StandIns::LoopbackServer other;
    other.Route("", "/game", {.Body = R"({"ResponseCode":200})"});
    for (const std::string& url :
         {other.Url("/game"), std::string("ftp://127.0.0.1:") + std::to_string(server_.Port()) + "/game",
          std::string("http://example.com/game"), std::string("https://user@127.0.0.1/x"),
          std::string("not a url")}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(game_->SetToken(url, "tok-new"), Ember::ArgumentException);
    }
    // The loop has already shown that this address is refused; the repeat reads the message, which
    // has to name the host.
    try {
        game_->SetToken(other.Url("/game"), "tok-new");
    } catch (const Ember::ArgumentException& e) {
        EXPECT_NE(e.Message().find("127.0.0.1"), std::string::npos) << e.Message();
    }
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})"});
    // A refused SetToken changes nothing: the batch still goes to the earlier endpoint with "tok",
    // and the other server sees no request.
    auto call = game_->RequestAsync({NetGetMailList{}});
    RunUntilDone(call);
    EXPECT_TRUE(call.Result().IsValid());
    EXPECT_TRUE(other.Requests().empty());
    ASSERT_EQ(Received("/game").size(), 1u);
    EXPECT_EQ(Received("/game")[0].Body.find(R"("AuthToken":"tok")"), 1u);
}

TEST(ServiceAddressPolicyTest, AcceptsSecureAddressesOfTrustedHostsOnly) {
    // The first argument takes whole URLs, the second host and port pairs separated by commas,
    // semicolons or spaces. The last three entries are malformed (no port, no host, a port above
    // 65535) and must not spoil the good ones.
    const ServiceAddressPolicy policy(
        {"https://handshake.example.invalid/v1/handshake", "https://auth.example.invalid:8443/"},
        "api.example.invalid:443, [::1]:9000;127.0.0.1:7000 broken, :1, host:99999");
    struct Case {
        const char* url;
        bool accepted;
    };
    // A URL without a port counts as 443, so the handshake host passes with :443 and fails with
    // :444. Host names ignore case. Plain http passes only for the listed loopback addresses, not
    // for a listed host name, and localhost does not stand for 127.0.0.1. In the row with an @,
    // the host is what follows that sign.
    const Case cases[] = {
        {"https://handshake.example.invalid/api", true},
        {"https://HANDSHAKE.example.invalid:443/api", true},
        {"https://handshake.example.invalid:444/api", false},
        {"https://auth.example.invalid:8443/x", true},
        {"https://auth.example.invalid/x", false},
        {"https://api.example.invalid/batch", true},
        {"http://api.example.invalid:443/batch", false},
        {"http://[::1]:9000/x", true},
        {"http://127.0.0.1:7000/x", true},
        {"http://localhost:7000/x", false},
        {"ftp://api.example.invalid:443/", false},
        {"https://evil.example.invalid/", false},
        {"https://api.example.invalid@evil.example.invalid/", false},
        {"https://api.example.invalid:443.evil/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(policy.Accepts(c.url), c.accepted) << c.url;
    }
    // With both lists empty, even an https address is refused.
    EXPECT_FALSE(ServiceAddressPolicy({}, "").Accepts("https://handshake.example.invalid/"));
}

TEST_F(ServerRequestManagerTest, A555BodyWithoutErrorOrLogIdStillFailsTheChecks) {
    std::vector<std::string> seen;
    // Stands in for the parsing callback and keeps what it is given, so the test can see whether
    // and with which texts it ran.
    const EngineWebRequestExtension::ParsingMethod record =
        [&](const std::string& request, const std::string& reply) { seen.push_back(request + "|" + reply); };
    // CheckError acts on 555 here and lets 500 pass, without even calling the callback.
    EXPECT_NO_THROW(EngineWebRequestExtension::CheckError(500, "req", "{}", record));
    EXPECT_TRUE(seen.empty());
    try {
        EngineWebRequestExtension::CheckError(555, "req", "{}", record);
        ADD_FAILURE();
    } catch (const ServerResponseException& e) {
        EXPECT_EQ(e.Code(), 555);
        // The body has neither field, so the message is a substitute and the log id is an empty
        // string, not an absent value. The code is the status that was passed in.
        EXPECT_EQ(e.ErrorMessage(), "Server Response Error without any information");
        EXPECT_EQ(e.LogId(), "");
    }
    // The callback ran once, for the 555, and before the exception was raised.
    EXPECT_EQ(seen, (std::vector<std::string>{"req|{}"}));
    // The callback can be left out, and an Error member alone is enough to fail.
    EXPECT_THROW(EngineWebRequestExtension::CheckError(555, "req", R"({"Error":"x"})"),
                 ServerResponseException);
    EXPECT_THROW(EngineWebRequestExtension::CheckError(555, "req", "<html>"), ServerResponseInvalidException);
    // Only the length of the unreadable reply is logged, not its text: "<html>" has 6 characters,
    // hence "<6 bytes>".
    EXPECT_EQ(ConsoleTexts(Platform::HeadlessEngine::ConsoleKind::Error).back(),
              "<color=#ff00ff>[Server API Exception]</color> <color=#ff0000>Response: </color> <6 bytes>");
}

}  // namespace
}  // namespace Client::Net
