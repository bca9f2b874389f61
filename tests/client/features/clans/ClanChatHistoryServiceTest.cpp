// The clan chat history from the loopback clan server: one request per clan, the records in
// creation order with revenge calls and removals applied, the 5 s rule for a failed load, a clan
// change, and the live messages beside it.

#include "client/features/clans/chat/ClanChatHistoryService.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/chat/ClanChatMessages.h"

namespace ClanTesting {
namespace {

using Client::ClanChatHistoryService;

// Loads clan chat histories through the service and checks the composed list by message ids,
// together with the number of requests and change events. A history reaches the service in two
// ways: as the server's answer to a request, or as live messages published on the service bus.
// Changes counts the notifications for the screens, and the fixture subscribes it before the
// service starts and removes it after the service is gone. Time moves only where a test steps the
// clock, which the rule for failed loads depends on.
struct Changes {
    int count = 0;
    void On(const Client::EventClanChatHistoryChanged& e) {
        ++count;
        // The event is only a signal here and carries no messages; whoever receives it has to ask
        // the service for the current history.
        EXPECT_TRUE(e.ChatHistory.empty());
    }
};

std::string History(const std::string& messages) {
    return R"({"ClanChatHistoryResponse":{"Messages":[)" + messages + "]}}";
}
// The text itself is always "t", since the tests look only at id, sender and time.
std::string Text(const std::string& id, const std::string& sender, int64_t at) {
    return R"({"Type":"Text","MessageId":")" + id + R"(","SenderId":")" + sender + R"(","CreatedAt":)" +
           std::to_string(at) + R"(,"Message":"t"})";
}

class ClanChatHistoryServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        // Subscribed before Initialize, so an event published while the service starts would be
        // counted too.
        Client::ServiceBus::Instance().Subscribe<Client::EventClanChatHistoryChanged>(&changes_,
                                                                                      &Changes::On);
        service_ = std::make_shared<ClanChatHistoryService>();
        service_->Initialize(Locator());
    }
    void TearDown() override {
        service_->TearDown();
        service_.reset();
        // The bus was given a raw pointer to changes_, so it has to be removed with the same
        // object and method before the fixture is destroyed.
        Client::ServiceBus::Instance().Unsubscribe<Client::EventClanChatHistoryChanged>(&changes_,
                                                                                        &Changes::On);
        ClanFixture::TearDown();
    }
    // Runs the request to its end and returns the ids in composed order, so one comparison covers
    // both content and order.
    std::vector<std::string> Composed(const std::string& clanId) {
        auto call = service_->GetComposedHistoryAsync(clanId);
        RunUntilDone(call);
        std::vector<std::string> ids;
        for (const auto& message : call.Result())
            ids.emplace_back(message->Id());
        return ids;
    }
    std::vector<std::string> HistoryRequests() const {
        std::vector<std::string> out;
        // Other clan requests are left out, so the size of the result is the number of history
        // loads.
        for (const auto& request : ClanRequests()) {
            if (request.find("ClanChatHistory") != std::string::npos)
                out.push_back(request);
        }
        return out;
    }
    static void Live(const std::string& raw) {
        // Goes straight to the bus without the server, and the text must be valid JSON, as it is
        // parsed here before the service sees it.
        Client::ServiceBus::Instance().Publish(Client::EventClanChatMessageReceived(boost::json::parse(raw)));
    }

    Changes changes_;
    std::shared_ptr<ClanChatHistoryService> service_;
};

TEST_F(ClanChatHistoryServiceTest, EveryTypeComposesInCreationOrderWithTheUtilityServicesApplied) {
    const int64_t now = Now();
    // Descending in time on purpose; "dup" twice, the later one in time kept.
    const std::string messages =
        std::string(R"({"Type":"SeasonRace","MessageId":"race","SenderId":"u2","CreatedAt":140},)") +
        R"({"Type":"SeasonArena","MessageId":"arena","SenderId":"u2","CreatedAt":139},)"
        R"({"Type":"SeasonBoss","MessageId":"boss","SenderId":"u2","CreatedAt":138},)"
        R"({"Type":"Formation","MessageId":"formation","SenderId":"u2","CreatedAt":137},)"
        R"({"Type":"SystemTransferOwnership","MessageId":"transfer","CreatedAt":136},)"
        R"({"Type":"SystemLeave","MessageId":"leave","CreatedAt":135},)"
        R"({"Type":"SystemKick","MessageId":"kick","CreatedAt":134},)"
        R"({"Type":"SystemJoin","MessageId":"join","CreatedAt":133},)"
        R"({"Type":"SystemClanCreate","MessageId":"create","CreatedAt":132},)"
        R"({"Type":"SystemChangeRole","MessageId":"role","CreatedAt":131},)"
        R"({"Type":"Emoji","MessageId":"emoji","SenderId":"u2","CreatedAt":130,"EmojiId":3},)"
        R"({"Type":"Message","MessageId":"dup","SenderId":"u2","CreatedAt":129},)"
        R"({"Type":"RemoveMessages","MessageId":"rm","UserIdMessagesToRemove":"u1","CreatedAt":125},)"
        R"({"Type":"SystemClanRevengeSuccess","MessageId":"won","UserId":"u3","RevengedBattleId":"b0","CreatedAt":122},)" +
        R"({"Type":"SystemClanRevenge","MessageId":"call","UserId":"u1","RevengedBattleId":"b1","CreatedAt":)" +
        std::to_string(now - 10) + "}," + Text("dup", "u2", 121) + "," + Text("gone", "u1", 120) + "," +
        Text("kept", "u1", 126);
    // The revenge call alone is stamped near the current clock, at now - 10, so it sorts behind
    // the records with small times.
    Answer(History(messages));
    const auto ids = Composed("C1");
    EXPECT_EQ(HistoryRequests(), std::vector<std::string>{R"({"ClanChatHistory":{"ClanId":"C1"}})"});
    // Of 18 records 15 remain. The removal at 125 applies to u1, so "gone" at 120 disappears and
    // "kept" at 126 stays; the removal record itself is not listed. The copy of "dup" at 121 loses
    // to the one at 129, which puts it between "kept" at 126 and "emoji" at 130.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"won", "kept", "dup", "emoji", "role", "create", "join", "kick",
                                        "leave", "transfer", "formation", "boss", "arena", "race", "call"}));
    // The open revenge call belongs to u1; u2 sent many records, but none of them is a call for
    // help.
    EXPECT_TRUE(service_->AnyUserHelpRequests("u1"));
    EXPECT_FALSE(service_->AnyUserHelpRequests("u2"));
    // Loaded once: a second call sends nothing.
    Composed("C1");
    EXPECT_EQ(HistoryRequests().size(), 1u);
}

TEST_F(ClanChatHistoryServiceTest, TypeProblemsAreLoggedAndDropped) {
    // The first record has no type and the second an unknown one. Each is dropped on its own, and
    // the valid record after them still loads.
    Answer(History(R"({"MessageId":"a","CreatedAt":1},{"Type":"Poll","MessageId":"b","CreatedAt":2},)" +
                   Text("c", "u", 3)));
    EXPECT_EQ(Composed("C1"), std::vector<std::string>{"c"});
    const auto errors = ConsoleErrors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Chat message with no type"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Chat message with unknown type: Poll"), errors.end());
}

TEST_F(ClanChatHistoryServiceTest, AFailedLoadIsServedForFiveSecondsThenForgottenWithAnEvent) {
    // An empty answer makes the load fail, and the failure is kept like a result.
    Answer("");
    auto first = service_->FillHistory("C1");
    RunUntilDone(first);
    EXPECT_EQ(Seen(Failure(first)), "NoServerResponseException: Clan Chat History Exception (c404)");
    // Four seconds is inside the five-second limit, so the next caller gets the stored failure.
    Step(4);
    auto again = service_->FillHistory("C1");
    RunUntilDone(again);
    EXPECT_NE(Failure(again), nullptr);
    EXPECT_EQ(HistoryRequests().size(), 1u) << "served without a request";
    const int before = changes_.count;
    // Brings the total to six seconds. The tick itself drops the failure, without waiting for a
    // new call, so screens learn that asking again is worthwhile.
    Step(2);
    EXPECT_EQ(changes_.count, before + 1) << "the tick forgets it and tells the screens";
    Answer(History(Text("m", "u", 1)));
    // With the failure forgotten, the same clan is requested again, which makes the second
    // request.
    EXPECT_EQ(Composed("C1"), std::vector<std::string>{"m"});
    EXPECT_EQ(HistoryRequests().size(), 2u);
}

TEST_F(ClanChatHistoryServiceTest, AnotherClanWhileOneLoadsClearsAndAsksAgainAndTheFirstCallersAreCancelled) {
    Answer(History(Text("a1", "u", 1)));
    auto forA = service_->FillHistory("A");
    // Asked while the load for A is still running. The service holds one clan at a time, so A's
    // callers are cancelled and do not receive B's messages.
    auto forB = service_->GetComposedHistoryAsync("B");
    RunUntilDone(forA);
    RunUntilDone(forB);
    EXPECT_EQ(Seen(Failure(forA)), "TaskCanceledException: A task was canceled.");
    // Both requests were sent, in this order: A's load had already started when B replaced it.
    EXPECT_EQ(HistoryRequests(), (std::vector<std::string>{R"({"ClanChatHistory":{"ClanId":"A"}})",
                                                           R"({"ClanChatHistory":{"ClanId":"B"}})"}));
    ASSERT_EQ(forB.Result().size(), 1u);
}

TEST_F(ClanChatHistoryServiceTest, LeavingTheClanClearsWithoutAnEventAndEnteringOneTellsTheScreens) {
    Answer(History(Text("m", "u", 1)));
    Composed("C1");
    const int before = changes_.count;
    // Leaves the service without a clan; the history goes at once, but the screens are not told.
    Client::ServiceBus::Instance().Publish(Client::Net::NetClanNotInClanResponse{});
    EXPECT_TRUE(service_->GetComposedHistory().empty());
    EXPECT_EQ(changes_.count, before) << "no event when the id becomes empty";
    // The id goes from empty to C2, and this change is announced with exactly one event.
    Client::ServiceBus::Instance().Publish(Client::Net::NetGetClanMyClanResponse{std::string("C2")});
    EXPECT_EQ(changes_.count, before + 1);
}

TEST_F(ClanChatHistoryServiceTest, LiveMessagesShowUntilARequestStartsAndBadOnesPublishNothing) {
    // Shown without any history having been requested, and announced with one event.
    Live(Text("live", "u", 5));
    EXPECT_EQ(changes_.count, 1);
    EXPECT_EQ(service_->GetComposedHistory().size(), 1u);
    // This parses as JSON, but it is a string and not an object, so the error arises in the
    // service's handling and not in the test helper.
    Live(R"("not an object")");
    EXPECT_EQ(changes_.count, 1);
    const auto errors = ConsoleErrors();
    EXPECT_FALSE(errors.empty()) << "logged through the clan handler";
    Answer(History(Text("stored", "u", 1)));
    // Starting the request clears what came live, so "live" is gone although its time, 5, is later
    // than that of "stored".
    EXPECT_EQ(Composed("C1"), std::vector<std::string>{"stored"});
    // A removal that came live keeps applying after a clear.
    Live(R"({"Type":"RemoveMessages","MessageId":"r","UserIdMessagesToRemove":"u","CreatedAt":3})");
    // The removal at 3 covers the loaded message at 1, so a live removal also acts on history from
    // the server.
    EXPECT_TRUE(service_->GetComposedHistory().empty());
    service_->ClearHistory();
    // The removal at 3 outlives the clear and drops messages with an earlier time: 2 is hidden,
    // while 3 is not earlier and stays.
    Live(Text("old", "u", 2));
    Live(Text("new", "u", 3));
    std::vector<std::string> ids;
    for (const auto& m : service_->GetComposedHistory())
        ids.emplace_back(m->Id());
    EXPECT_EQ(ids, std::vector<std::string>{"new"});
}

// Neither Initialize nor TearDown is called: the query must answer false on a service that has
// only been constructed.
TEST(ClanChatHistoryServiceBareTest, NoHelpRequestsBeforeInitialisation) {
    ClanChatHistoryService service;
    EXPECT_FALSE(service.AnyUserHelpRequests("u"));
}

}  // namespace
}  // namespace ClanTesting
