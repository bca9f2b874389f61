// The clan batch client against a loopback server: the seed of each call, the slot it shares
// with the game client, its command table and the two responses that end a call as exceptions.

#include "client/net/ClanServerRequestManager.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackClientFixture.h"
#include "base/Exceptions.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/ChatResponses.h"
#include "client/net/responses/MailResponses.h"
#include "platform/PlatformSettings.h"
#include "platform/net/WebNetwork.h"
#include "services/ServiceLocatorCore.h"
#include "standins/LoopbackServer.h"

namespace Client::Net {
namespace {

using namespace std::chrono_literals;
using Tasks::Task;

// Records published responses in order in a single list, with the one number that matters for mail
// and spam, so a test can see what came before and after a failing response.
struct Published {
    std::vector<std::string> names;
    void Mail(const NetNewMailResponse& mail) { names.push_back("NewMail:" + std::to_string(mail.Count)); }
    void NotInClan(const NetExceptionResponseNotInClan&) { names.push_back("NotInClan"); }
    void Spam(const NetExceptionResponseChatSpam& spam) {
        names.push_back("Spam:" + std::to_string(spam.RetryAt));
    }
};

// Sets up a game client and a clan client side by side on one service locator, with the same
// server address and token, so that tests can watch them compete for the one request slot.
class ClanServerRequestManagerTest : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<NetNewMailResponse>(&published_, &Published::Mail);
        bus.Subscribe<NetExceptionResponseNotInClan>(&published_, &Published::NotInClan);
        bus.Subscribe<NetExceptionResponseChatSpam>(&published_, &Published::Spam);
        Start(Platform::WebRequestMode::LockStep);
    }
    // The bus outlives the fixture and knows published_ by its address, so each subscription from
    // SetUp is taken back here before the base class tears down.
    void TearDown() override {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<NetNewMailResponse>(&published_, &Published::Mail);
        bus.Unsubscribe<NetExceptionResponseNotInClan>(&published_, &Published::NotInClan);
        bus.Unsubscribe<NetExceptionResponseChatSpam>(&published_, &Published::Spam);
        LoopbackClientFixture::TearDown();
    }
    // The locator is new on each call, and with it the slot and the player's id. Both clients are
    // initialised from this one locator, which is how they come to share the slot; separate
    // locators would let their batches overlap. The registrations come before Initialize, so the
    // clients can find them there.
    void Start(Platform::WebRequestMode mode) {
        StartEngine(mode);
        locator_ = std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        locator_->Register<ServerRequestSynchronizationContext>();
        auto authInfo = std::make_shared<AuthInfoManager>();
        authInfo->SetUserId("u-42");
        locator_->Register<AuthInfoManager>(authInfo);
        const ServiceAddressPolicy policy({server_.Url("/handshake")}, "");
        game_ = std::make_shared<GameServerRequestManager>(policy);
        clan_ = std::make_shared<ClanServerRequestManager>(policy);
        game_->Initialize(*locator_);
        clan_->Initialize(*locator_);
        game_->SetToken(server_.Url("/api"), "tok");
        clan_->SetToken(server_.Url("/api"), "tok");
    }
    // Copies the request bodies in the order the server received them.
    std::vector<std::string> Bodies() const {
        std::vector<std::string> out;
        for (const auto& request : server_.Requests()) {
            out.push_back(request.Body);
        }
        return out;
    }

    Published published_;
    std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_;
    std::shared_ptr<GameServerRequestManager> game_;
    std::shared_ptr<ClanServerRequestManager> clan_;
};

// A seed that is missing, empty or only white space falls back to the player's id "u-42". Any
// other text is sent as it is.
TEST_F(ClanServerRequestManagerTest, TheSeedHeaderIsTheGivenSeedOrThePlayersId) {
    server_.Route("POST", "/api", {.Body = R"({"ResponseCode":200})"});
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {std::nullopt, "u-42"}, {"", "u-42"}, {" \t ", "u-42"}, {"c9", "c9"}};
    for (const auto& [seed, expected] : cases) {
        SCOPED_TRACE(expected);
        auto call = clan_->RequestAsync(seed, {NetGetMyClan{}});
        RunUntilDone(call);
        EXPECT_TRUE(call.Result().IsValid());
        const auto sent = server_.Requests();
        ASSERT_FALSE(sent.empty());
        // The server keeps the requests of earlier cases, so the latest one is the one to look at.
        EXPECT_EQ(Header(sent.back(), "X-Balancer-Seed"), expected);
    }
    // The transport's own entry point seeds with the player's id.
    auto plain = clan_->RequestAsync(Tasks::CancellationToken::None(), {NetGetMyClan{}});
    RunUntilDone(plain);
    EXPECT_EQ(Header(server_.Requests().back(), "X-Balancer-Seed"), "u-42");
}

// Starts four calls without waiting between them and follows them until the last is done. They
// must go out one at a time, in the order they were made, whichever client made them.
TEST_F(ClanServerRequestManagerTest, WaitingCallsKeepTheirSeedAndShareTheSlotWithGameBatches) {
    Start(Platform::WebRequestMode::Free);
    server_.Route("POST", "/api", {.Body = R"({"ResponseCode":200})", .Delay = 200ms});

    // Each seed matches the clan id in its own record, so a waiting call that picked up another
    // call's seed would show in the headers below.
    auto first = clan_->RequestAsync(std::string("a1"), {NetClanJoin{"a1"}});
    auto second = clan_->RequestAsync(std::string("b2"), {NetClanJoin{"b2"}});
    auto game = game_->RequestAsync({NetGetMailList{}});
    auto third = clan_->RequestAsync(std::string("c3"), {NetClanLeave{"c3"}});
    // The game client counts as busy although its own batch is still waiting: the slot is held by
    // a clan call.
    EXPECT_TRUE(game_->IsBusy());
    // The loop is bounded, so a call that never completes fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 5000 && !third.IsCompleted(); ++i) {
        std::this_thread::sleep_for(1ms);
        // Nothing is sent before the call ahead of it has completed.
        const size_t sent = server_.Requests().size();
        // Read these as implications: if two requests have arrived, the first call must be
        // complete; if three, the second as well. The count is taken before the next frame runs.
        EXPECT_TRUE(sent < 2 || first.IsCompleted());
        EXPECT_TRUE(sent < 3 || second.IsCompleted());
        EXPECT_TRUE(sent < 4 || game.IsCompleted());
        RunFrames(1);
    }
    ASSERT_TRUE(third.IsCompleted());
    for (const auto* call : {&first, &second, &game, &third}) {
        EXPECT_TRUE(call->Result().IsValid());
    }
    const auto sent = server_.Requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(Header(sent[0], "X-Balancer-Seed"), "a1");
    EXPECT_EQ(Header(sent[1], "X-Balancer-Seed"), "b2");
    // The third request is the game batch. It has the player's id as its seed, although clan calls
    // with seeds of their own stand before and behind it.
    EXPECT_EQ(Header(sent[2], "X-Balancer-Seed"), "u-42");
    EXPECT_NE(sent[2].Body.find("MailList"), std::string::npos);
    EXPECT_EQ(Header(sent[3], "X-Balancer-Seed"), "c3");
    EXPECT_FALSE(game_->IsBusy());
}

// ResponseNotInClan and ResponseChatSpam are published like other responses and then also fail the
// clan call with an exception of their own.
TEST_F(ClanServerRequestManagerTest, ClanOnlyResponsesFailTheCallAfterEverythingWasPublished) {
    const std::string mail = R"({"NewMailResponse":{"Count":3}})";
    server_.Route("POST", "/api",
                  {.Body = R"({"ResponseCode":200,"Responses":[)" + mail +
                           R"(,{"ResponseNotInClan":{}},{"NewMailResponse":{"Count":4}}]})"});
    auto notInClan = clan_->RequestAsync(std::string("c1"), {NetGetMyClan{}});
    RunUntilDone(notInClan);
    EXPECT_THROW(notInClan.Result(), ResponseNotInClanException);
    // The mail with count 4 stands behind the failing response and is still published, so the
    // exception is raised only after the whole list has been handled.
    EXPECT_EQ(published_.names, (std::vector<std::string>{"NewMail:3", "NotInClan", "NewMail:4"}));
    // A call that ends with an exception must give the slot back too, or all later batches of both
    // clients would wait for good.
    EXPECT_FALSE(game_->IsBusy());

    published_.names.clear();
    server_.Route("POST", "/api",
                  {.Body = R"({"ResponseCode":200,"Responses":[{"ResponseChatSpam":{"RetryAt":777}}]})"});
    auto spam = clan_->RequestAsync(std::string("c1"), {NetClanChatMessage{"c1", "hi"}});
    RunUntilDone(spam);
    // The exception is caught by hand because its retry time has to be read; 777 must be the
    // number from the reply.
    try {
        spam.Result();
        ADD_FAILURE();
    } catch (const ResponseChatSpamException& e) {
        EXPECT_EQ(e.RetryAt(), 777);
    }
    EXPECT_EQ(published_.names, (std::vector<std::string>{"Spam:777"}));

    // The game client does not know these names.
    server_.Route("POST", "/api", {.Body = R"({"ResponseCode":200,"Responses":[{"ResponseNotInClan":{}}]})"});
    auto game = game_->RequestAsync({NetGetMailList{}});
    RunUntilDone(game);
    // The same reply that fails a clan call leaves a game call valid, and the game client throws
    // nothing for it.
    EXPECT_TRUE(game.Result().IsValid());

    const auto exceptions = clan_->ResponsesAsExceptions();
    for (const char* name : {"ResponseNotInClan", "ResponseChatSpam"}) {
        SCOPED_TRACE(name);
        try {
            // Hands each factory a response of the wrong type. It must still return an exception
            // to throw, the general one with the default text, instead of failing on the cast.
            std::rethrow_exception(exceptions.Item(name)(std::any(NetNewMailResponse{})));
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(e.Message(), "Default response exception");
            EXPECT_EQ(dynamic_cast<const ResponseNotInClanException*>(&e), nullptr);
            EXPECT_EQ(dynamic_cast<const ResponseChatSpamException*>(&e), nullptr);
        }
    }
    const auto& responses = clan_->SupportedResponses();
    // The same object has to come back on each call, so a reference to the table can be kept.
    EXPECT_EQ(&responses, &clan_->SupportedResponses());
    // The clan client knows all the shared responses plus the two that only it handles.
    EXPECT_EQ(responses.Count(), ServerSupportedResponses::AllResponses().Count() + 2);
}

// Checks the exact body of a mixed batch. Records keep their order, a list of ids is not sorted
// ("b" stays before "a"), and an absent description is written as null instead of being left out.
TEST_F(ClanServerRequestManagerTest, RecordsGoOutUnderTheClanCommandNames) {
    server_.Route("POST", "/api", {.Body = R"({"ResponseCode":200})"});
    auto call = clan_->RequestAsync(std::string("c1"),
                                    {NetGetMyClan{}, NetGetMailList{}, NetGetClanInfo{{{"b", "a"}}},
                                     NetClanCreate{"N", std::nullopt, 3, 4, "eu"}});
    RunUntilDone(call);
    EXPECT_TRUE(call.Result().IsValid());
    // Stops the test unless exactly one request was sent, since the next check reads the first
    // body.
    ASSERT_EQ(Bodies().size(), 1u);
    EXPECT_EQ(
        Bodies()[0],
        R"({"AuthToken":"tok","Requests":[{"ClanMyClan":{}},{"ClanInfo":{"ClanIds":["b","a"]}},)"
        R"({"ClanCreate":{"Name":"N","Description":null,"Avatar":3,"AvatarColor":4,"RegionId":"eu"}}]})");
    // The mail record is missing from the body above because it is no clan command. Leaving it out
    // does not fail the batch, so the console line is the sign that something was dropped.
    bool dropped = false;
    for (const auto& line : Engine().ConsoleLines()) {
        dropped = dropped || line.Text.find("Request of [Client.Net.NetGetMailList] is not supported") !=
                                 std::string::npos;
    }
    EXPECT_TRUE(dropped);

    auto onlyGame =
        clan_->RequestAsync(std::string("c1"), {NetGetMailList{}, NetGetClanRevengeHistory{"c1"}});
    RunUntilDone(onlyGame);
    EXPECT_TRUE(onlyGame.Result().IsValid());
    // Neither record has a clan command, so nothing is left to send. The call still ends with a
    // valid result, and the server's count stays at the one request from before.
    EXPECT_EQ(Bodies().size(), 1u);

    auto table = clan_->SupportedCommands();
    EXPECT_EQ(table.Count(), 23);
    // Command names come from the table and not from the type's name: this one has no "Clan" or
    // "Chat" in it.
    EXPECT_EQ(table.Item(typeid(NetClanChatMailRaceSeasonShare)), "MailRaceSeasonShare");
    // The table is held by value here. Changing an entry must not reach the client, so asking
    // again still gives "ClanMyClan".
    table.Item(typeid(NetGetMyClan)) = "changed";
    EXPECT_EQ(clan_->SupportedCommands().Item(typeid(NetGetMyClan)), "ClanMyClan");
}

}  // namespace
}  // namespace Client::Net
