// The chat client against a loopback chat server: paths, headers and replies of the start-up
// call and the long poll, the one-poll guard, cancellation, every failure of a reply, and what
// never reaches a log or trace line.

#include "client/net/ChatServerRequestManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackClientFixture.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/responses/ChatResponses.h"
#include "platform/PlatformSettings.h"
#include "platform/net/WebNetwork.h"
#include "platform/trace/Trace.h"
#include "standins/LoopbackServer.h"

namespace Client::Net {
namespace {

using namespace std::chrono_literals;
using Reply = StandIns::LoopbackServer::Reply;
using Tasks::Task;

// Turns each published response into one short string, so a test can compare order and content at
// once. A missing Result shows as "-", and a missing List counts as 0 just like an empty one, so
// {"Result":"Nothing"} becomes "read:Nothing:0".
struct Published {
    std::vector<std::string> results;
    void Startup(const NetChatStartupResponse& r) { results.push_back("start:" + r.Result.value_or("-")); }
    void Message(const NetChatMessageResponse& r) {
        results.push_back("read:" + r.Result.value_or("-") + ":" +
                          std::to_string(r.List ? r.List->size() : 0));
    }
};

// Runs the chat client against the loopback server with a listener on the service bus. Tests begin
// in lock-step mode; those that need a reply to stay outstanding while frames run call Start again
// with the free mode.
class ChatServerRequestManagerTest : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        ServiceBus::Instance().Subscribe<NetChatStartupResponse>(&published_, &Published::Startup);
        ServiceBus::Instance().Subscribe<NetChatMessageResponse>(&published_, &Published::Message);
        Start(Platform::WebRequestMode::LockStep);
    }
    // The bus is a singleton and was given the address of published_, so both subscriptions must
    // end before the fixture is destroyed. Each Unsubscribe names the same object and method as
    // its Subscribe.
    void TearDown() override {
        ServiceBus::Instance().Unsubscribe<NetChatStartupResponse>(&published_, &Published::Startup);
        ServiceBus::Instance().Unsubscribe<NetChatMessageResponse>(&published_, &Published::Message);
        LoopbackClientFixture::TearDown();
    }
    // Builds a new engine and then a new client, so a second call drops the earlier client with
    // its token and guard. The policy names the loopback server's handshake address, which is what
    // lets SetToken accept the chat address on that same server.
    void Start(Platform::WebRequestMode mode) {
        StartEngine(mode);
        chat_ =
            std::make_unique<ChatServerRequestManager>(ServiceAddressPolicy({server_.Url("/handshake")}, ""));
        chat_->SetToken(server_.Url("/chat/"), "tok-secret");
    }
    // Polls with a token that is never cancelled, so such a poll ends only by a reply, a failure
    // or its cooldown. The default of 70 is far longer than the replies in these tests are held.
    Task<void> Poll(int64_t sequence, int32_t cooldown = 70) {
        return chat_->RunMessageListening(Tasks::CancellationToken::None(), sequence, cooldown);
    }

    Published published_;
    std::unique_ptr<ChatServerRequestManager> chat_;
};

TEST_F(ChatServerRequestManagerTest, RequestsAreGetsWithTheLastTokenAndRepliesArePublished) {
    server_.Route("GET", "/chat/start", {.Body = R"({"Result":"Ok"})"});
    server_.Route("GET", "/chat/read",
                  {.Body = R"({"Result":"Messages","List":[{"ClanMessage":{}},{"ClanMessage":{}}]})"});
    auto start = chat_->Startup();
    RunUntilDone(start);
    EXPECT_NO_THROW(start.Result());
    // The token is replaced between the calls to show that each request carries the token set
    // last: the start-up goes out with "tok-secret", the three polls after it with "tok-2".
    chat_->SetToken(server_.Url("/chat/"), "tok-2");
    for (int64_t sequence : {0, 7, 1234}) {
        auto poll = Poll(sequence);
        RunUntilDone(poll);
        EXPECT_NO_THROW(poll.Result());
    }
    EXPECT_EQ(published_.results, (std::vector<std::string>{"start:Ok", "read:Messages:2", "read:Messages:2",
                                                            "read:Messages:2"}));
    const auto sent = server_.Requests();
    // An assertion that stops the test, because the loop below indexes queries with the position
    // in sent and a fifth request would run past its end.
    ASSERT_EQ(sent.size(), 4u);
    const std::vector<std::string> queries{"", "seq=0", "seq=7", "seq=1234"};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Method, "GET");
        EXPECT_EQ(sent[i].Query, queries[i]);
        EXPECT_EQ(Header(sent[i], "X-HandshakeAuthorization"), i == 0 ? "tok-secret" : "tok-2");
    }
    // The request line is compared whole, colour tags included. It holds the address with its
    // query but not the token, which travels in a header.
    const std::string requestLine = "<color=#ff0000>[Chat API raw]</color> <color=#00ff00>Request: </color>";
    std::vector<std::string> lines;
    for (const auto& line : Engine().ConsoleLines()) {
        lines.push_back(line.Text);
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), requestLine + server_.Url("/chat/start")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), requestLine + server_.Url("/chat/read?seq=1234")),
              lines.end());
}

TEST_F(ChatServerRequestManagerTest, OnePollAtATimeAndCancellingOneFreesTheGuard) {
    // The reply is held for 300 ms, so the first poll has to stay open while frames go on and the
    // second poll is tried.
    Start(Platform::WebRequestMode::Free);
    server_.Route("GET", "/chat/read", {.Body = R"({"Result":"Nothing"})", .Delay = 300ms});
    Tasks::CancellationTokenSource caller;
    auto held = chat_->RunMessageListening(caller.Token(), 1, 70);
    // While one poll is open another completes at once, before any frame runs. Its sequence 2
    // never shows up among the server's requests below.
    auto second = Poll(2);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(chat_->IsListening());
    // Waits until the server has the first request, so the cancellation hits a poll in flight and
    // not one still to be sent.
    RunUntil([&] { return server_.Requests().size() == 1; });
    caller.Cancel();
    RunFrames(1);
    ASSERT_TRUE(held.IsCompleted());
    // A cancelled poll ends quietly, without an exception, and one frame is enough for it to end
    // and release the guard. The start-up call behaves differently, as the end of this test shows.
    EXPECT_NO_THROW(held.Result());
    EXPECT_FALSE(chat_->IsListening());

    auto next = Poll(3);
    RunUntilDone(next);
    EXPECT_NO_THROW(next.Result());
    // Only the poll with sequence 3 publishes. A reply to the cancelled poll, had it been
    // delivered, would appear here as a second entry.
    EXPECT_EQ(published_.results, (std::vector<std::string>{"read:Nothing:0"}));
    const auto sent = server_.Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Query, "seq=1");
    EXPECT_EQ(sent[1].Query, "seq=3");

    // A cancelled start-up fails with the standard cancellation.
    server_.Route("GET", "/chat/start", {.Body = R"({"Result":"Ok"})", .Delay = 300ms});
    Tasks::CancellationTokenSource starter;
    auto start = chat_->Startup(starter.Token());
    starter.Cancel();
    RunUntilDone(start);
    EXPECT_THROW(start.Result(), Ember::TaskCanceledException);
}

// Runs each reply through a fresh call and checks that it ends in exactly one way: a published
// response with no exception, or one kind of exception with nothing published.
TEST_F(ChatServerRequestManagerTest, EachReplyEndsBothCallsAsItsTableSays) {
    enum class Outcome { Published, Network, Server, Invalid };
    // How detail is read depends on outcome: the recorded string for Published, the public code
    // for Network, the server's error text for Server and the request text for Invalid. Only
    // Invalid cases use message.
    struct Case {
        const char* name;
        Reply reply;
        Outcome outcome;
        std::string detail;  // public code, server error, or the failure's request text
        std::string message = {};
    };
    // A refusal inside a well-formed reply, such as "InvalidAuthorization", is published like "Ok"
    // and throws nothing. The HTTP status comes before the body: a 401 fails as "w401" although
    // its body says "Ok". A dropped connection has no status and gives "w0". Text that is no JSON
    // object fails with an empty request text, while a field of the wrong type names the call,
    // "Chat startup".
    const std::vector<Case> startCases{
        {"ok", {.Body = R"({"Result":"Ok"})"}, Outcome::Published, "start:Ok"},
        {"refused",
         {.Body = R"({"Result":"InvalidAuthorization"})"},
         Outcome::Published,
         "start:InvalidAuthorization"},
        {"error", {.Body = R"({"Result":"Error"})"}, Outcome::Published, "start:Error"},
        {"401", {.Status = 401, .Body = R"({"Result":"Ok"})"}, Outcome::Network, "w401"},
        {"dropped", {.DropConnection = true}, Outcome::Network, "w0"},
        {"555 naming it",
         {.Status = 555, .Body = R"({"Error":"down","LogId":"L1"})"},
         Outcome::Server,
         "down"},
        {"555 bare",
         {.Status = 555, .Body = R"({})"},
         Outcome::Server,
         "Server Response Error without any information"},
        {"not JSON", {.Body = "<html>"}, Outcome::Invalid, "", "Can't parse server response"},
        {"not an object", {.Body = "[1]"}, Outcome::Invalid, "", "Can't parse server response"},
        {"result not a string",
         {.Body = R"({"Result":5})"},
         Outcome::Invalid,
         "Chat startup",
         "Can't parse chat server response"},
    };
    // Polls follow the same rules, with "Chat message" as the request text when a field has the
    // wrong type. A List that is an object instead of an array fails the whole reply, although its
    // Result is readable.
    const std::vector<Case> readCases{
        {"nothing", {.Body = R"({"Result":"Nothing"})"}, Outcome::Published, "read:Nothing:0"},
        {"no session", {.Body = R"({"Result":"NoSession"})"}, Outcome::Published, "read:NoSession:0"},
        {"403", {.Status = 403, .Body = "{}"}, Outcome::Network, "w403"},
        {"dropped", {.DropConnection = true}, Outcome::Network, "w0"},
        {"555 naming it",
         {.Status = 555, .Body = R"({"Error":"down","LogId":"L1"})"},
         Outcome::Server,
         "down"},
        {"not JSON", {.Body = "busy"}, Outcome::Invalid, "", "Can't parse server response"},
        {"list not an array",
         {.Body = R"({"Result":"Messages","List":{}})"},
         Outcome::Invalid,
         "Chat message",
         "Can't parse chat server response"},
    };
    for (const bool poll : {false, true}) {
        for (const auto& c : poll ? readCases : startCases) {
            SCOPED_TRACE(std::string(poll ? "read: " : "start: ") + c.name);
            // The listener lives as long as the test, so its record is emptied for each case;
            // otherwise a response published earlier would be taken for this one's.
            published_.results.clear();
            server_.Route("GET", poll ? "/chat/read" : "/chat/start", c.reply);
            auto call = poll ? Poll(5) : chat_->Startup();
            RunUntilDone(call);
            // Checked before the result is read: the guard must be free however the call ended, or
            // the next poll case would be turned away without a request.
            EXPECT_FALSE(chat_->IsListening());
            try {
                call.Result();
                EXPECT_EQ(c.outcome, Outcome::Published);
                EXPECT_EQ(published_.results, std::vector<std::string>{c.detail});
                // Skips the check after the handlers, which expects an empty record and so holds
                // for failed calls only.
                continue;
            } catch (const NetworkException& e) {
                EXPECT_EQ(c.outcome, Outcome::Network);
                EXPECT_EQ(e.PublicErrorCode(), c.detail);
            } catch (const ServerResponseException& e) {
                EXPECT_EQ(c.outcome, Outcome::Server);
                // Status 555 is the one that brings a server error. Its text comes from the body's
                // "Error" field, and an empty object gets a fixed sentence instead, so
                // ErrorMessage has a value in both cases.
                EXPECT_EQ(e.Code(), 555);
                EXPECT_EQ(e.ErrorMessage(), std::optional<std::string>(c.detail));
            } catch (const ServerResponseInvalidException& e) {
                EXPECT_EQ(c.outcome, Outcome::Invalid);
                EXPECT_EQ(e.Message(), c.message);
                EXPECT_EQ(e.Request(), c.detail);
            }
            // A failed call must not have published anything, not even a response that was partly
            // read.
            EXPECT_TRUE(published_.results.empty());
        }
    }
    // After a failed poll the next one is sent.
    auto again = Poll(6);
    RunUntilDone(again);
    // The last case of the loop was a failed poll, and its route still answers with a bad list.
    // Only the sending matters here, so the result of this poll is not read.
    EXPECT_EQ(server_.Requests().back().Query, "seq=6");
}

TEST_F(ChatServerRequestManagerTest, APollHeldPastItsCooldownFailsAndFreesTheGuard) {
    Start(Platform::WebRequestMode::Free);
    server_.Route("GET", "/chat/read", {.Body = R"({"Result":"Nothing"})", .Delay = 1500ms});
    // The second argument is the cooldown. At 1 it runs out before the reply that is held for 1500
    // ms, so the call fails as a network failure and publishes nothing. A caller's cancellation,
    // in contrast, ends a poll without an exception.
    auto poll = Poll(1, 1);
    RunUntilDone(poll);
    EXPECT_THROW(poll.Result(), NetworkException);
    EXPECT_FALSE(chat_->IsListening());
    EXPECT_TRUE(published_.results.empty());
}

// Puts one secret in the request header and another in reply bodies, one that parses and one that
// does not, then searches all the text the engine has collected.
TEST_F(ChatServerRequestManagerTest, NoTokenReachesALogOrTraceLine) {
    server_.Route(
        "GET", "/chat/read",
        {.Body =
             R"({"Result":"Messages","List":[{"ClanMessage":{"ClanChestJournalClaimToken":"claim-secret"}}]})",
         .ContentType = "application/json"});
    // A body that cannot be parsed is the harder case, since an error line could easily quote it.
    // The secret is in the text so that such a quote would be found.
    server_.Route("GET", "/chat/start", {.Body = "not json claim-secret"});
    auto poll = Poll(1);
    RunUntilDone(poll);
    EXPECT_NO_THROW(poll.Result());
    auto start = chat_->Startup();
    RunUntilDone(start);
    EXPECT_THROW(start.Result(), ServerResponseInvalidException);
    EXPECT_EQ(published_.results, (std::vector<std::string>{"read:Messages:1"}));
    std::vector<std::string> texts;
    for (const auto& line : Engine().ConsoleLines()) {
        texts.push_back(line.Text);
    }
    for (const auto& line : Engine().Trace().Lines()) {
        texts.push_back(line.ToString());
    }
    // Without any collected line the loop below would pass without having checked anything.
    ASSERT_FALSE(texts.empty());
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find("tok-secret"), std::string::npos);
        EXPECT_EQ(text.find("claim-secret"), std::string::npos);
    }
}

TEST_F(ChatServerRequestManagerTest, ATokenGoesOnlyToAnAllowedAddress) {
    // The refused call must leave the earlier address and token as they were. The start-up below
    // therefore still reaches the loopback server and carries "tok-secret", not "tok-new".
    EXPECT_THROW(chat_->SetToken("http://example.com/chat/", "tok-new"), Ember::ArgumentException);
    server_.Route("GET", "/chat/start", {.Body = R"({"Result":"Ok"})"});
    auto start = chat_->Startup();
    RunUntilDone(start);
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(Header(server_.Requests()[0], "X-HandshakeAuthorization"), "tok-secret");
}

}  // namespace
}  // namespace Client::Net
