// Creating and joining a clan: one request per distinct call, the answers heard on the bus,
// the events, the failures and their public codes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanCreateService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanJoinService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/ClanExceptions.h"

namespace ClanTesting {
namespace {

using namespace Client;

// The serialized form of CreateClan("Owls", "d", 3, 4, "EU"). It is compared as text, so it must
// change together with the arguments used in the tests.
const std::string CreateRequest =
    R"({"ClanCreate":{"Name":"Owls","Description":"d","Avatar":3,"AvatarColor":4,"RegionId":"EU"}})";

// Builds a whole reply body for routes set directly on the server. Answer adds this envelope
// itself and takes the bare responses.
std::string JoinReply(const std::string& body) { return R"({"ResponseCode":200,"Responses":[)" + body + "]}"; }

// Records both events as strings and turns the outcome of a call into one string, so success and
// failure can be compared in the same way.
class ClanCreateJoinServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanMembersService>();
        meta_->Register<ClanCreateService>();
        meta_->Register<ClanJoinService>();
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<EventClanCreated>(this, &ClanCreateJoinServiceTest::OnCreated);
        bus.Subscribe<EventClanUserJoined>(this, &ClanCreateJoinServiceTest::OnJoined);
        RunFrames(1);
    }
    // Removes the handlers while the fixture is still alive, because the bus keeps pointers to it
    // between tests.
    void TearDown() override {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventClanCreated>(this, &ClanCreateJoinServiceTest::OnCreated);
        bus.Unsubscribe<EventClanUserJoined>(this, &ClanCreateJoinServiceTest::OnJoined);
        ClanFixture::TearDown();
    }
    void OnCreated(const EventClanCreated& event) { created_.push_back(event.ClanId()); }
    void OnJoined(const EventClanUserJoined& event) {
        joined_.push_back(event.ClanId() + "/" + event.UserId() + "/" + event.RoleId());
    }
    // Runs one create to its end and gives "id:" plus the clan id, or the failure's text. The
    // result is read only when there was no failure.
    std::string Create() {
        auto call = Get<ClanCreateService>().CreateClan("Owls", "d", 3, 4, "EU");
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : "id:" + call.Result();
    }
    // Works like Create: "joined:A" on success, otherwise the failure's text. A success without a
    // clan id would read "joined:?".
    std::string Join(const std::string& clanId) {
        auto call = Get<ClanJoinService>().JoinClan(clanId);
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : "joined:" + call.Result().ClanId.value_or("?");
    }

    std::vector<std::string> created_;
    std::vector<std::string> joined_;
};

// No frame runs between the two calls, so the second arrives while the first is still pending.
// Both get c9 from a single request and a single event. The seed is the player's id, as there is
// no clan id yet.
TEST_F(ClanCreateJoinServiceTest, TwoTapsOnCreateSendOneRequestAndAnnounceOnce) {
    Answer(R"({"ClanCreateResponse":{"ClanId":"c9"}})");
    auto first = Get<ClanCreateService>().CreateClan("Owls", "d", 3, 4, "EU");
    auto second = Get<ClanCreateService>().CreateClan("Owls", "d", 3, 4, "EU");
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(first.Result(), "c9");
    EXPECT_EQ(second.Result(), "c9");
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{CreateRequest});
    EXPECT_EQ(Seeds(), std::vector<std::string>{"u-4242"});
    EXPECT_EQ(created_, std::vector<std::string>{"c9"});
}

// The public code ends with the server's number in two digits: create error 1 gives c6c01 and
// field error 2 gives c6ci02. A reply with neither an answer nor an error becomes the internal
// error c508.
TEST_F(ClanCreateJoinServiceTest, CreateFailuresInTheirOrder) {
    const struct {
        const char* name;
        std::string responses;
        std::string seen;
    } cases[] = {
        {"both error kinds: the clan error wins",
         R"({"ClanInfoInputErrorResponse":{"Field":"Name","Code":2}},{"ClanCreateErrorResponse":{"Code":1}})",
         "ClanCreateException: Clan Create Exception Reason : AnotherClan (c6c01)"},
        {"a refused field", R"({"ClanInfoInputErrorResponse":{"Field":"Name","Code":2}})",
         "ClanInputInfoException: Clan Input Info Exception Reason : Name (c6ci02)"},
        {"no answer", "", "InternalLogicErrorException: Clan Create Error (c508)"},
    };
    // The arguments are the same in each round, yet three requests are counted at the end: a call
    // that has failed is not handed out again to the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.responses);
        EXPECT_EQ(Create(), c.seen);
    }
    EXPECT_TRUE(created_.empty());
    EXPECT_EQ(ClanRequests().size(), 3u);
}

TEST_F(ClanCreateJoinServiceTest, AJoinIsSeededWithTheClanAndRefreshesThatClansCachedList) {
    // The list is loaded before the join, so there is a cached copy for the join to change.
    Answer(R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"o","RoleId":"owner"}]}})");
    auto list = Get<ClanMembersService>().GetClanMembers("A");
    RunUntilDone(list);
    Answer(R"({"ClanJoinResponse":{"UserId":"u-4242","ClanId":"A","RoleId":"member"}})");
    EXPECT_EQ(Join("A"), "joined:A");
    EXPECT_EQ(joined_, std::vector<std::string>{"A/u-4242/member"});
    // This is the result obtained before the join, not a new read: the player is added to the
    // object its holder already has.
    EXPECT_EQ(list.Result()->GetUserRole("u-4242"), "member");
    EXPECT_EQ(ClanRequests().back(), R"({"ClanJoin":{"ClanId":"A"}})");
    EXPECT_EQ(Seeds().back(), "A");
    // The list is asked for again.
    Answer(R"({"ClanMembersResponse":{"ClanId":"A","Members":[]}})");
    auto again = Get<ClanMembersService>().GetClanMembers("A");
    RunUntilDone(again);
    // Compares the two results themselves, not their contents, to show that the join made the
    // cached list stale and the next read produced a new one.
    EXPECT_NE(again.Result(), list.Result());
}

// All four joins name clan A and each sends its own request, so neither a refusal nor a broken
// transport blocks a later try. Only the last one announces a join.
TEST_F(ClanCreateJoinServiceTest, JoinFailuresAndANewRequestAfterATransportFailure) {
    Answer(R"({"ClanJoinErrorResponse":{"Code":3}})");
    EXPECT_EQ(Join("A"), "ClanJoinException: Clan Join Exception (c6j03)");
    Answer("");
    EXPECT_EQ(Join("A"), "InternalLogicErrorException: Clan Join Error (c512)");
    server_.Route("POST", "/clan", {.Status = 500, .Body = "down"});
    // rfind with position 0 gives 0 only when the text starts with "joined". The check asks for a
    // failure without fixing the wording of the transport error.
    EXPECT_NE(Join("A").rfind("joined", 0), 0u);
    Answer(R"({"ClanJoinResponse":{"UserId":"u-4242","ClanId":"A","RoleId":"member"}})");
    EXPECT_EQ(Join("A"), "joined:A");
    EXPECT_EQ(ClanRequests().size(), 4u);
    EXPECT_EQ(joined_.size(), 1u);
}

// Calls are told apart by clan: the second call for A shares the running one, while B has to wait
// and is still sent after A was refused.
TEST_F(ClanCreateJoinServiceTest, AJoinOfAnotherClanWaitsForTheRunningOneAndGetsItsOwnOutcome) {
    // The two clans are answered by body, so an outcome delivered to the wrong caller would show
    // up as A's error on B or the reverse.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanId":"A")",
                             {.Body = JoinReply(R"({"ClanJoinErrorResponse":{"Code":3}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanId":"B")",
                             {.Body = JoinReply(R"({"ClanJoinResponse":{"UserId":"u-4242","ClanId":"B","RoleId":"member"}})")});
    auto a = Get<ClanJoinService>().JoinClan("A");
    auto b = Get<ClanJoinService>().JoinClan("B");
    auto sameA = Get<ClanJoinService>().JoinClan("A");
    // While A is unfinished, at most one request may have reached the server. The limit of 200
    // frames keeps a join that never completes from hanging the test.
    for (int i = 0; i < 200 && !a.IsCompleted(); ++i) {
        EXPECT_LE(ClanRequests().size(), 1u);
        RunFrames(1);
    }
    RunUntilDone(b);
    RunUntilDone(sameA);
    EXPECT_EQ(Seen(Failure(a)), "ClanJoinException: Clan Join Exception (c6j03)");
    EXPECT_EQ(Seen(Failure(sameA)), "ClanJoinException: Clan Join Exception (c6j03)");
    EXPECT_EQ(b.Result().ClanId, "B");
    // Three calls, two requests: the repeated join of A added none, and B follows A in both the
    // requests and the seeds.
    EXPECT_EQ(ClanRequests(), (std::vector<std::string>{R"({"ClanJoin":{"ClanId":"A"}})", R"({"ClanJoin":{"ClanId":"B"}})"}));
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace ClanTesting
