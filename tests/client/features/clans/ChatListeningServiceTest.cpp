// The clan chat session against a loopback chat server: the start and the long poll, the read
// position, restarts by deadline, by "NoSession" and while offline, a poll held past its reserve,
// and what a batch of messages may publish.

#include "client/features/clans/chat/ChatListeningService.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "platform/Application.h"
#include "platform/PlatformSettings.h"

namespace ClanTesting {
namespace {

using Client::ChatListeningService;
using Reply = StandIns::LoopbackServer::Reply;

// Collects what the bus delivers. The status list keeps one entry per announcement in order of
// arrival, so a test can check both how many there were and that no unexpected one slipped in.
struct Heard {
    std::vector<bool> status;
    int chatMessages = 0;
    int battleLimits = 0;
    void OnStatus(const Client::EventClanChatStartupStatusChanged& e) { status.push_back(e.IsSuccess); }
    void OnMessage(const Client::EventClanChatMessageReceived&) { ++chatMessages; }
    void OnLimit(const Client::NetGetBattleLimitResult&) { ++battleLimits; }
};

std::string Batch(const std::string& items) {
    return R"({"Result":"Messages","List":[)" + items + "]}";
}
// Text is a JSON document packed into a JSON string. Serializing it as a string value adds the
// quotes and escapes the inner ones, so Message(9, "{}") gives {"Seq":9,"Text":"{}"}.
std::string Message(int seq, const std::string& text) {
    return R"({"Seq":)" + std::to_string(seq) + R"(,"Text":)" +
           boost::json::serialize(boost::json::value(text)) + "}";
}
// The unpacked answer that goes inside Text. It must pass through Message, because its own quotes
// would otherwise break the batch.
std::string ChatText(const std::string& id, int64_t at) {
    return R"({"ClanMessage":{"Type":"Text","MessageId":")" + id + R"(","SenderId":"u1","CreatedAt":)" +
           std::to_string(at) + R"(,"Message":"hi"}})";
}

class ChatListeningServiceTest : public ClanFixture {
protected:
    // Polls must stay open across frames.
    Platform::PlatformSettings EngineSettings() const override {
        Platform::PlatformSettings settings;
        settings.WebMode = Platform::WebRequestMode::Free;
        return settings;
    }
    void SetUp() override {
        ClanFixture::SetUp();
        // Reachability is a static setting of the application and outlives the fixture. It is set
        // here and again in TearDown so that the offline test cannot affect the ones after it.
        Platform::Application::SetInternetReachability(
            Platform::Application::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto& bus = Client::ServiceBus::Instance();
        // The bus is a singleton and is handed the address of a member of this fixture. Each of
        // these subscriptions needs its match in TearDown, or a later publish would reach a
        // destroyed object.
        bus.Subscribe<Client::EventClanChatStartupStatusChanged>(&heard_, &Heard::OnStatus);
        bus.Subscribe<Client::EventClanChatMessageReceived>(&heard_, &Heard::OnMessage);
        bus.Subscribe<Client::NetGetBattleLimitResult>(&heard_, &Heard::OnLimit);
        // The history is in place before the chat service starts, so it already listens when the
        // first live message or session stop arrives.
        history_ = std::make_shared<Client::ClanChatHistoryService>();
        meta_->Register<Client::ClanChatHistoryService>(history_);
        history_->Initialize(Locator());
        ChatListeningService::Hooks hooks;
        // Counts the refreshes instead of performing them.
        hooks.RefreshArenaHistory = [this] { ++arenaRefreshes_; };
        chat_ = std::make_shared<ChatListeningService>(
            Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""), std::move(hooks));
        chat_->Initialize(Locator());
        // A start succeeds unless a test replaces this route. Polls get no default, since each
        // test decides whether they are answered or held.
        server_.Route("GET", "/chat/start", {.Body = R"({"Result":"Ok"})"});
    }
    void TearDown() override {
        // Several tests end with a poll still held by the server, so those replies are let go
        // before the services are taken apart.
        server_.ReleaseHeld();
        chat_->TearDown();
        chat_.reset();
        history_->TearDown();
        history_.reset();
        auto& bus = Client::ServiceBus::Instance();
        bus.Unsubscribe<Client::EventClanChatStartupStatusChanged>(&heard_, &Heard::OnStatus);
        bus.Unsubscribe<Client::EventClanChatMessageReceived>(&heard_, &Heard::OnMessage);
        bus.Unsubscribe<Client::NetGetBattleLimitResult>(&heard_, &Heard::OnLimit);
        Platform::Application::SetInternetReachability(
            Platform::Application::NetworkReachability::ReachableViaLocalAreaNetwork);
        ClanFixture::TearDown();
    }

    // Handing over the address and token is what opens the session. The address ends in a slash,
    // and the client's "start" and "read" are appended to it.
    void Connect() { chat_->SetToken(server_.Url("/chat/"), "chat-token"); }
    // Transfers run on their own threads here, so frames wait a little for them.
    void FrameUntil(const std::function<bool()>& done) {
        // At most 3000 rounds of at least a millisecond each, so a condition that never holds
        // fails after some seconds instead of hanging. The fatal check leaves only this helper,
        // and the test body goes on after it.
        for (int i = 0; i < 3000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        ASSERT_TRUE(done());
    }
    // The chat requests in the order the server saw them, without the six characters of "/chat/".
    // A poll to /chat/read with the query seq=15 becomes "read?seq=15".
    std::vector<std::string> Chat() const {
        std::vector<std::string> out;
        for (const auto& request : server_.Requests()) {
            if (request.Path.starts_with("/chat/"))
                out.push_back(request.Path.substr(6) + (request.Query.empty() ? "" : "?" + request.Query));
        }
        return out;
    }
    // Compares whole entries including the query, so polls from different read positions are
    // counted apart.
    size_t Count(const std::string& path) const {
        const auto all = Chat();
        return static_cast<size_t>(std::count(all.begin(), all.end(), path));
    }
    // Every console line except plain log output, gathered since the engine started recording.
    // Lines of earlier cases stay in the list, so the texts looked for must differ between cases.
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Kind != Platform::HeadlessEngine::ConsoleKind::Log)
                out.push_back(line.Text);
        }
        return out;
    }
    bool Logged(const std::string& part) {
        const auto all = Errors();
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // A missing header comes back as a visible placeholder, so a failed comparison shows that it
    // was absent and not merely empty.
    static std::string Header(const StandIns::LoopbackServer::Request& request, const std::string& name) {
        for (const auto& [key, value] : request.Headers) {
            if (key == name)
                return value;
        }
        return "<none>";
    }
    // Feeds a batch through the real reader without any transfer, for tests that call
    // ProcessMessageResult directly.
    static Client::Net::NetChatMessageResponse Response(const std::string& json) {
        return Client::Net::Reader::Read<Client::Net::NetChatMessageResponse>(boost::json::parse(json));
    }

    Heard heard_;
    int arenaRefreshes_ = 0;
    std::shared_ptr<Client::ClanChatHistoryService> history_;
    std::shared_ptr<ChatListeningService> chat_;
};

TEST_F(ChatListeningServiceTest, ASessionKeepsOnePollOutAndReadsOnFromTheHighestSequence) {
    // The batch carries 12, 9 and 15. The 9 must not pull the position back, so the next poll asks
    // from 15. The third reply is held to stop the loop there; an immediate answer would lead to
    // poll after poll.
    server_.RouteInTurn("GET", "/chat/read",
                        {{.Body = Batch(Message(12, ChatText("m1", 1)) + "," + Message(9, ChatText("m2", 2)) +
                                        "," + Message(15, ChatText("m3", 3)))},
                         {.Body = R"({"Result":"Nothing"})"},
                         {.Body = R"({"Result":"Nothing"})", .Held = true}});
    Connect();
    FrameUntil([&] { return Count("read?seq=15") == 2; });
    EXPECT_EQ(Chat(), (std::vector<std::string>{"start", "read?seq=0", "read?seq=15", "read?seq=15"}));
    for (const auto& request : server_.Requests()) {
        if (request.Path.starts_with("/chat/")) {
            EXPECT_EQ(Header(request, "X-HandshakeAuthorization"), "chat-token");
        }
    }
    // An open session has no deadline of its own. Only the poll has one, 100 seconds after it was
    // sent.
    EXPECT_EQ(chat_->CacheTill(), ChatListeningService::SessionOpen);
    EXPECT_EQ(chat_->MessageCacheTill(), Now() + 100);
    EXPECT_EQ(heard_.chatMessages, 3);
    EXPECT_EQ(history_->GetComposedHistory().size(), 3u) << "live messages reach the history";
    EXPECT_TRUE(heard_.status.empty()) << "the answer to the pending start announces nothing";
}

TEST_F(ChatListeningServiceTest, NoSessionRestartsInTheSameFrame) {
    server_.RouteInTurn("GET", "/chat/read",
                        {{.Body = Batch(Message(4, ChatText("m1", 1)))},
                         {.Body = R"({"Result":"NoSession"})"},
                         {.Body = R"({"Result":"Nothing"})", .Held = true}});
    Connect();
    // Waits for the second start only, so the checks below see the state left by the restart
    // before new polls add to it.
    FrameUntil([&] { return Count("start") == 2; });
    // The single false comes from stopping the old session. Neither answered start adds a true,
    // since both were asked for.
    EXPECT_EQ(heard_.status, std::vector<bool>{false});
    EXPECT_EQ(arenaRefreshes_, 1);
    EXPECT_TRUE(history_->GetComposedHistory().empty()) << "the history is cleared";
    // The old position 4 belongs to the lost session, so the new one reads from 0 again.
    FrameUntil([&] { return Count("read?seq=0") == 2; });
    EXPECT_EQ(Chat(), (std::vector<std::string>{"start", "read?seq=0", "read?seq=4", "start", "read?seq=0"}));
}

TEST_F(ChatListeningServiceTest, ARefusedStartIsLoggedAndTriedAgainOnceSixWholeSecondsPassed) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Error", "Error Result"},
        {"InvalidAuthorization", "Invalid Authorization"},
        {"Maintenance", "Unknown clan chat startup status exception"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string result = cases[i].first;
        const std::string message = cases[i].second;
        SCOPED_TRACE(result);
        // The new refusal is in place before the retry falls due. Only the first case connects;
        // the later ones are reached by the service's own retry.
        server_.Route("GET", "/chat/start", {.Body = R"({"Result":")" + result + R"("})"});
        if (i == 0) {
            Connect();
        } else {
            // Together with the Step(5) that closed the previous case this makes six seconds, the
            // first whole second past the deadline.
            Step(1);  // six whole seconds after the last refusal
        }
        FrameUntil([&] { return Count("start") == i + 1 && Logged(message); });
        // The deadline is five seconds off but must be passed, not just reached. That is why the
        // steps below to exactly five seconds bring no further start.
        EXPECT_EQ(chat_->CacheTill(), Now() + 5);
        Step(5);
        RunFrames(3);
        EXPECT_EQ(Count("start"), i + 1) << "not at 5 s";
    }
    EXPECT_EQ(std::count(heard_.status.begin(), heard_.status.end(), true), 0) << "never shown as a success";
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<Client::UIPopupNetworkError>(), nullptr);
}

TEST_F(ChatListeningServiceTest, AStartReplyNobodyAskedForAnnouncesTheSession) {
    // No start is pending here, so this answer is announced as a success. The reply to a start the
    // service sent itself stays silent.
    Client::ServiceBus::Instance().Publish(Client::Net::NetChatStartupResponse{std::string("Ok")});
    EXPECT_EQ(heard_.status, std::vector<bool>{true});
}

TEST_F(ChatListeningServiceTest, TheTickReadsTheSessionDeadlineBeforeTheListeningOne) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t cacheTill, messageCacheTill;
        bool restarts, polls;
    };
    server_.Route("GET", "/chat/read", {.Body = R"({"Result":"Nothing"})", .Held = true});
    Connect();
    FrameUntil([&] { return Count("read?seq=0") == 1; });
    const int64_t now = Now();
    // A deadline of -1 is switched off and never fires, though it is smaller than the clock, while
    // 0 is due at once. Other values fire only when strictly past: now does nothing, now - 1 does.
    // With both at now - 1 only the restart happens, because the session deadline is read first.
    const std::vector<Case> cases{
        {-1, -1, false, false},          {0, -1, true, false},
        {now + 5, -1, false, false},     {now, -1, false, false},
        {now - 1, now - 1, true, false}, {now + 30, now + 100, false, false},
        {Max, now - 1, false, true},     {-1, 0, false, true},
        {Max, Max, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cacheTill - now) + " / " + std::to_string(c.messageCacheTill - now));
        // No poll left running, so a new one is a request of its own.
        chat_->StopSession();
        server_.ReleaseHeld();
        RunFrames(3);
        // Counted after StopSession, which may announce a stop of its own. From here on a new
        // entry can come only from the tick.
        const size_t stops = heard_.status.size();
        const size_t reads = Count("read?seq=0");
        chat_->SetDeadlines(c.cacheTill, c.messageCacheTill);
        chat_->Tick();
        EXPECT_EQ(heard_.status.size() > stops, c.restarts);
        if (c.polls) {
            // Sending a poll moves its deadline 100 seconds ahead.
            EXPECT_EQ(chat_->MessageCacheTill(), now + 100);
            FrameUntil([&] { return Count("read?seq=0") == reads + 1; });
        } else if (!c.restarts) {
            // When nothing was due, the deadline must be left exactly as it was set.
            EXPECT_EQ(chat_->MessageCacheTill(), c.messageCacheTill);
        }
    }
}

// The popup itself is looked at in ChatRetryPopupUiTest.
TEST_F(ChatListeningServiceTest, OfflineNothingIsRetriedOnItsOwn) {
    Platform::Application::SetInternetReachability(Platform::Application::NetworkReachability::NotReachable);
    Connect();
    FrameUntil([&] { return Count("start") == 1; });
    chat_->RestartSession();
    // Offline, the restart waits for the player's answer, and -1 switches the session deadline off
    // meanwhile. The minute that follows therefore brings no second start.
    EXPECT_EQ(chat_->CacheTill(), -1);
    EXPECT_TRUE(heard_.status.empty()) << "the session is not stopped while asking";
    Step(60);
    RunFrames(3);
    EXPECT_EQ(Count("start"), 1u);
}

TEST_F(ChatListeningServiceTest, APollHeldPastItsReserveIsReplacedAndItsSilentReplacementRestartsTheSession) {
    server_.Route("GET", "/chat/read", {.Body = R"({"Result":"Nothing"})", .Held = true});
    Connect();
    FrameUntil([&] { return Count("read?seq=0") == 1; });
    // The poll's reserve is 100 seconds, so 101 is the first second past it. The tick then tries
    // to poll anew while the old transfer is still open. The refused attempt is logged and sets
    // the session deadline five seconds ahead.
    Step(101);
    RunFrames(2);
    EXPECT_EQ(Count("read?seq=0"), 1u) << "the chat client refuses a second poll";
    EXPECT_EQ(chat_->CacheTill(), Now() + 5);
    EXPECT_TRUE(Logged("Chat message listening exception"));
    // One second past that deadline the tick restarts the session, which announces the stop.
    Step(6);
    FrameUntil([&] { return Count("start") == 2; });
    EXPECT_EQ(heard_.status, std::vector<bool>{false});
    // The held transfer was cancelled with its session, so the new one polls again.
    FrameUntil([&] { return Count("read?seq=0") == 2; });
}

TEST_F(ChatListeningServiceTest, TearDownStopsTheSessionAndItsTick) {
    server_.Route("GET", "/chat/read", {.Body = R"({"Result":"Nothing"})", .Held = true});
    Connect();
    FrameUntil([&] { return Count("read?seq=0") == 1; });
    // The fixture's own TearDown calls this once more at the end, so a second call has to do no
    // harm.
    chat_->TearDown();
    EXPECT_EQ(heard_.status, std::vector<bool>{false});
    // A zero deadline would make a running tick restart at once. The 200 seconds without a new
    // start therefore show that the tick itself was removed.
    EXPECT_EQ(chat_->CacheTill(), 0);
    Step(200);
    RunFrames(3);
    EXPECT_EQ(Count("start"), 1u) << "no tick restarts it";
}

TEST_F(ChatListeningServiceTest, ABatchPublishesOnlyChatAnswersAndStopsAtTheFirstBadMessage) {
    // published is the number of chat messages added by this batch alone, while sequence is the
    // absolute position after it. The position carries over from case to case, so their order
    // matters.
    struct Case {
        std::string label, batch;
        int published;
        int32_t sequence;
        std::string logged;
    };
    const std::string ok = ChatText("m", 1);
    // The position moves only after a whole batch went through. With 8 good and 9 empty, message 8
    // is published but the position stays at 7. An answer type that is not supported is only
    // logged and does not stop the batch, so the position still advances to 12 and 13.
    const std::vector<Case> cases{
        // Its answers go out before its sequence is read.
        {"the third lacks Seq",
         Batch(Message(3, ok) + "," + Message(5, ok) + R"(,{"Text":)" +
               boost::json::serialize(boost::json::value(ok)) + "}"),
         3, 7, "Chat message with unknown sequence"},
        {"empty content", Batch(Message(8, ok) + "," + Message(9, "{}")), 1, 7,
         "[ListeningBus Error] : Message with empty content : {\"Seq\":9,\"Text\":\"{}\"}"},
        {"no Text", Batch(R"({"Seq":11})"), 0, 7,
         "[ListeningBus Error] : Message with unknown header : {\"Seq\":11}"},
        {"an unknown answer beside a chat message",
         Batch(Message(12, R"({"ClanMessage":{"Type":"Text"},"Poll":{}})")), 1, 12,
         "Response Poll is not supported"},
        {"answers that may not come by chat",
         Batch(Message(13, R"({"GetBattleLimitResult":{"BattlesLeft":1},"JournalSynchronizeResponse":{}})")),
         0, 13, "Response GetBattleLimitResult is not supported"},
        {"an empty batch keeps the position", Batch(""), 0, 13, ""},
        {"lower numbers keep it", Batch(Message(2, ok)), 1, 13, ""},
    };
    // Starts the cases at position 7, so that both staying and advancing can be told apart from
    // the initial 0.
    chat_->ProcessMessageResult(Response(Batch(Message(7, ok))));
    ASSERT_EQ(chat_->Sequence(), 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const int before = heard_.chatMessages;
        chat_->ProcessMessageResult(Response(c.batch));
        EXPECT_EQ(heard_.chatMessages - before, c.published);
        EXPECT_EQ(chat_->Sequence(), c.sequence);
        if (!c.logged.empty()) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
    // The battle limit answer was a valid type, but it must not reach the bus by way of chat.
    EXPECT_EQ(heard_.battleLimits, 0);
}

// A whole session against the loopback chat and clan servers: the stored history, a batch with a
// text, a removal and a revenge call, a post, and a restart the server asks for.
TEST_F(ChatListeningServiceTest, AWholeSessionComposesTheHistoryAndNeverReadsBackwards) {
    const int64_t now = Now();
    const auto raw = [](const std::string& body) { return boost::json::serialize(boost::json::value(body)); };
    // Both clan requests go to the same path, so the reply is chosen by the quoted request name in
    // the body.
    server_.RouteWhenBodyHas(
        "POST", "/clan", "\"ClanChatHistory\"",
        {.Body = R"({"ResponseCode":200,"Responses":[{"ClanChatHistoryResponse":{"Messages":[)"
                 R"({"Type":"Text","MessageId":"stored","SenderId":"u1","CreatedAt":)" +
                 std::to_string(now - 100) + R"(,"Message":"welcome"}]}}]})"});
    server_.RouteWhenBodyHas(
        "POST", "/clan", "\"ClanChatMessage\"",
        {.Body = R"({"ResponseCode":200,"Responses":[{"ClanChatMessageResponse":{}}]})"});
    const std::string text =
        R"({"ClanMessage":{"Type":"Text","MessageId":"t1","SenderId":"u2","CreatedAt":)" +
        std::to_string(now - 50) + R"(,"Message":"spam"}})";
    // Removes what u2 wrote and is not shown itself. It follows the spam in the same batch, so the
    // text is already in the history when the removal is applied.
    const std::string removal =
        R"({"ClanMessage":{"Type":"RemoveMessages","MessageId":"r1","UserIdMessagesToRemove":"u2","CreatedAt":)" +
        std::to_string(now - 40) + "}}";
    const std::string revenge =
        R"({"ClanMessage":{"Type":"SystemClanRevenge","MessageId":"v1","UserId":"u3","RevengedBattleId":"b1","CreatedAt":)" +
        std::to_string(now - 30) + "}}";
    // The batch moves the position to 5. Two polls go out from there: the first gets nothing and
    // the second gets NoSession, which leads to a new start and a held poll from 0.
    server_.RouteInTurn("GET", "/chat/read",
                        {{.Body = Batch(R"({"Seq":3,"Text":)" + raw(text) + R"(},{"Seq":4,"Text":)" +
                                        raw(removal) + R"(},{"Seq":5,"Text":)" + raw(revenge) + "}")},
                         {.Body = R"({"Result":"Nothing"})"},
                         {.Body = R"({"Result":"NoSession"})"},
                         {.Body = R"({"Result":"Nothing"})", .Held = true}});
    // The stored messages are loaded before the session opens, so the live batch is composed on
    // top of them.
    auto history = history_->GetComposedHistoryAsync("C1");
    FrameUntil([&] { return history.IsCompleted(); });
    Connect();
    // The second poll from 5 is the one answered with NoSession. The history checks follow without
    // a frame in between, so that reply has not yet been taken in and cleared the list.
    FrameUntil([&] { return Count("read?seq=5") == 2; });
    std::vector<std::string> composed;
    for (const auto& message : history_->GetComposedHistory())
        composed.emplace_back(message->Id());
    EXPECT_EQ(composed, (std::vector<std::string>{"stored", "v1"}))
        << "the text removed, the revenge call shown";
    EXPECT_TRUE(history_->AnyUserHelpRequests("u3"));

    auto posts = std::make_shared<Client::ClanChatMessageService>();
    posts->Initialize(Locator());
    auto post = posts->SendMessageAsync("C1", "hi");
    FrameUntil([&] { return post.IsCompleted(); });
    // Result() rethrows the failure of a post, so an empty ClanChatMessageResponse has to count as
    // success.
    EXPECT_NO_THROW(post.Result());

    FrameUntil([&] { return Count("start") == 2 && Count("read?seq=0") == 2; });
    EXPECT_TRUE(history_->GetComposedHistory().empty()) << "the restart cleared the history";
    // Within a session the read position only grows.
    EXPECT_EQ(Chat(), (std::vector<std::string>{"start", "read?seq=0", "read?seq=5", "read?seq=5", "start",
                                                "read?seq=0"}));
    std::vector<std::string> clan;
    for (const auto& request : ClanRequests())
        clan.push_back(request);
    // Exactly two requests for the whole run: the restart clears the history but does not load it
    // again by itself.
    EXPECT_EQ(clan, (std::vector<std::string>{R"({"ClanChatHistory":{"ClanId":"C1"}})",
                                              R"({"ClanChatMessage":{"ClanId":"C1","Message":"hi"}})"}));
}

}  // namespace
}  // namespace ClanTesting
