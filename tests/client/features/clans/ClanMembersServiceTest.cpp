// Member lists per clan: one list request in the whole client, shared results, arena points
// folded in, the join, leave and role answers from any reply, the deadlines and the tick.

#include "client/features/clans/ClanMembersService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/responses/ClanResponses.h"

namespace ClanTesting {
namespace {

using Client::ClanMembersDto;
using Client::ClanMembersService;
using Client::ClanMyClanService;
using Client::EventClanMembersChanged;
using MembersList = std::shared_ptr<ClanMembersDto>;

// Exercises the cache of member lists, in which each clan has a slot holding a running request, a
// list or a failure. Lists reach it by two ways: as the answer to a caller's request, or unasked
// with the reply to another clan batch, which Hear brings about. Join, leave, role and points
// answers change what is held, and a tick drops slots whose deadline has passed and publishes the
// clan's id, collected in changed_. The tests follow one slot through these changes by comparing
// list pointers, counting requests for the clan and moving the clock with Step.
const std::string NoAnswerSeen = "NoServerResponseException: Clan Exception (c404)";
// This error means that the caller's slot was gone when its request ended, as opposed to the one
// above, where the request ended without an answer for the clan.
const std::string DroppedSeen = "InternalLogicErrorException: Clan Members Error (c510)";
// The tail is the code from the error answer padded to two digits: code 1 gives c6m01.
const std::string RefusedSeen = "ClanGetMembersException: Clan Get Members Error (c6m01)";

std::string MembersRequest(const std::string& clanId) { return R"({"ClanMembers":{"ClanId":")" + clanId + R"("}})"; }

// "u:role" pairs.
std::string Members(const std::string& clanId, const std::vector<std::string>& members) {
    std::string list;
    for (const auto& member : members) {
        // The first colon splits the entry: for "u:owner" it is at 1, so the user id is "u" and
        // the role "owner". An entry needs its colon, as both parts are cut at that position.
        const auto colon = member.find(':');
        if (!list.empty()) list += ",";
        list += R"({"UserId":")" + member.substr(0, colon) + R"(","RoleId":")" + member.substr(colon + 1) + R"("})";
    }
    return R"({"ClanMembersResponse":{"ClanId":")" + clanId + R"(","Members":[)" + list + "]}}";
}

std::string Points(const std::string& userId, int points) {
    return R"({"ArenaPointsResponse":{"UserId":")" + userId + R"(","Points":)" + std::to_string(points) + "}}";
}

// The arguments run clan, user, role, although the JSON names the user first. All are strings, so
// a swapped pair would still compile.
std::string Joined(const std::string& clanId, const std::string& userId, const std::string& role) {
    return R"({"ClanJoinResponse":{"UserId":")" + userId + R"(","ClanId":")" + clanId + R"(","RoleId":")" + role +
           R"("}})";
}

std::string Left(const std::string& clanId, const std::string& userId) {
    return R"({"ClanLeaveResponse":{"UserId":")" + userId + R"(","ClanId":")" + clanId + R"("}})";
}

// "u:role:points" of each member, in list order.
std::string Describe(const ClanMembersDto& list) {
    // This prints the list as it stands and does not go through the service, so points heard since
    // the last read do not show yet.
    std::string out;
    for (const auto& [userId, member] : list.ClanMembers()) {
        if (!out.empty()) out += " ";
        out += userId + ":" + member->RoleId + ":" + std::to_string(member->ArenaPoints);
    }
    return out;
}

class ClanMembersServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanMembersService>();
        service_ = meta_->GetInstance<ClanMembersService>();
        Client::ServiceBus::Instance().Subscribe<EventClanMembersChanged>(this, &ClanMembersServiceTest::OnChanged);
        RunFrames(1);  // the tick entry runs from the frame after its registration
    }
    void TearDown() override {
        // The bus outlives this object, so the subscription has to end before the test object
        // does.
        Client::ServiceBus::Instance().Unsubscribe<EventClanMembersChanged>(this, &ClanMembersServiceTest::OnChanged);
        service_.reset();
        ClanFixture::TearDown();
    }
    void OnChanged(const EventClanMembersChanged& event) { changed_.push_back(event.ClanId); }

    MembersList Load(const std::string& clanId) {
        auto call = service_->GetClanMembers(clanId);
        RunUntilDone(call);
        // A failed load becomes a null pointer, so callers check the result before they look into
        // it.
        return Failure(call) ? nullptr : call.Result();
    }
    std::string Get(const std::string& clanId) {
        auto call = service_->GetClanMembers(clanId);
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : Describe(*call.Result());
    }
    // What two callers that ask before the reply each receive.
    std::vector<std::string> GetTwice(const std::string& clanId) {
        // Both calls are made before either is run, so the second meets the first one's request in
        // flight. The texts are taken from the failures, so this is for calls expected to fail.
        auto first = service_->GetClanMembers(clanId);
        auto second = service_->GetClanMembers(clanId);
        RunUntilDone(first);
        RunUntilDone(second);
        return {Seen(Failure(first)), Seen(Failure(second))};
    }
    size_t RequestsFor(const std::string& clanId) const {
        size_t count = 0;
        // The whole request is compared, so a clan id that merely begins with this one is not
        // counted.
        for (const auto& request : ClanRequests()) count += request == MembersRequest(clanId) ? 1 : 0;
        return count;
    }
    // Answers come with the reply to some other clan batch.
    void Hear(const std::string& responses) {
        // The answer stays in force for later batches as well, so a test that goes on to load a
        // list has to script a new one first.
        Answer(responses);
        OtherClanBatch();
    }

    std::shared_ptr<ClanMembersService> service_;
    std::vector<std::string> changed_;
};

TEST_F(ClanMembersServiceTest, CallersForOneClanShareOneRequestAndOneListObject) {
    Answer(Members("A", {"u:owner", "v:member"}));
    auto first = service_->GetClanMembers("A");
    auto second = service_->GetClanMembers("A");
    RunUntilDone(first);
    RunUntilDone(second);
    ASSERT_TRUE(first.Result());
    // Equal pointers: the callers share one list object, and a change made to it later is seen by
    // both.
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(Describe(*first.Result()), "u:owner:0 v:member:0");
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{MembersRequest("A")});
    EXPECT_EQ(Seeds(), std::vector<std::string>{"u-4242"});
    // An answer to the caller's own request is not announced, and it never expires by time.
    Step(100000);
    EXPECT_EQ(Load("A"), first.Result());
    EXPECT_EQ(RequestsFor("A"), 1u);
    EXPECT_TRUE(changed_.empty());
}

TEST_F(ClanMembersServiceTest, AnotherClansRequestWaitsUntilTheRunningBatchHasCompleted) {
    // The replies are chosen by the clan id in the body, so each request gets its own list
    // whatever the order in which they are sent.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanId":"A")", {.Body = R"({"ResponseCode":200,"Responses":[)" +
                                                                         Members("A", {"a:owner"}) + "]}"});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanId":"B")", {.Body = R"({"ResponseCode":200,"Responses":[)" +
                                                                         Members("B", {"b:owner"}) + "]}"});
    auto a = service_->GetClanMembers("A");
    auto b = service_->GetClanMembers("B");
    // Before each frame the test checks that B has not been sent while A is still running. The
    // limit of 200 frames ends the loop if A never completes.
    for (int i = 0; i < 200 && !a.IsCompleted(); ++i) {
        EXPECT_EQ(RequestsFor("B"), 0u);
        RunFrames(1);
    }
    RunUntilDone(b);
    EXPECT_EQ(Describe(*a.Result()), "a:owner:0");
    EXPECT_EQ(Describe(*b.Result()), "b:owner:0");
    EXPECT_EQ(ClanRequests(), (std::vector<std::string>{MembersRequest("A"), MembersRequest("B")}));
}

TEST_F(ClanMembersServiceTest, AListNobodyAskedForIsKeptWithoutDeadlineAndAnnounced) {
    Hear(Members("Z", {"z:owner"}));
    EXPECT_EQ(changed_, std::vector<std::string>{"Z"});
    Step(100000);
    EXPECT_EQ(Get("Z"), "z:owner:0");
    EXPECT_EQ(RequestsFor("Z"), 0u);
    EXPECT_EQ(changed_.size(), 1u);
}

TEST_F(ClanMembersServiceTest, ArenaPointsAreFoldedIntoTheSharedListOnEveryRead) {
    Answer(Members("A", {"u:owner", "v:member"}));
    const auto list = Load("A");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetTotalArenaPoints(), 0);
    // The user w is not in this list, so those 7 points change nothing in it, while u's 40 wait
    // for the next read.
    Hear(Points("u", 40) + "," + Points("w", 7));
    EXPECT_EQ(Describe(*list), "u:owner:0 v:member:0");  // not until the next read
    // Reading again returns the same object and folds the points in on the way, so list, fetched
    // earlier, shows them too.
    EXPECT_EQ(Load("A"), list);
    EXPECT_EQ(Describe(*list), "u:owner:40 v:member:0");
    Hear(Points("v", 2));
    // The points of u and v are added up: 40 + 2 = 42. Folding in v's points kept those u already
    // had.
    EXPECT_EQ(Load("A")->GetTotalArenaPoints(), 42);
    EXPECT_EQ(RequestsFor("A"), 1u);

    const ClanMembersDto empty({}, "E");
    EXPECT_EQ(empty.GetTotalArenaPoints(), 0);
}

TEST_F(ClanMembersServiceTest, AJoinAnswerAddsTheMemberToTheHeldListAndTheNextReadAsksAgain) {
    Answer(Members("A", {"u:owner"}));
    const auto held = Load("A");
    ASSERT_TRUE(held);
    Hear(Joined("A", "n", "member") + "," + Joined("Q", "n", "member"));  // Q is not cached: nothing
    // The old object gains the new member although its slot is given up at the same moment, so
    // those still holding it are up to date.
    EXPECT_EQ(Describe(*held), "u:owner:0 n:member:0");
    EXPECT_EQ(changed_, std::vector<std::string>{"A"});
    Answer(Members("A", {"u:owner", "n:member"}));
    const auto fresh = Load("A");
    ASSERT_TRUE(fresh);
    // The variable held keeps the first list alive, so a differing pointer proves a new object and
    // not a reused address.
    EXPECT_NE(fresh, held);
    EXPECT_EQ(RequestsFor("A"), 2u);
}

TEST_F(ClanMembersServiceTest, LeaveAnswersRemoveMembersAndAnEmptiedListGoesSilently) {
    Answer(Members("A", {"u:owner", "v:member"}));
    const auto held = Load("A");
    ASSERT_TRUE(held);
    // After this the shortened list stays in its slot. The second request counted at the end is
    // due to the slot being emptied, not to this answer.
    Hear(Left("A", "v"));
    EXPECT_EQ(Describe(*held), "u:owner:0");
    EXPECT_EQ(changed_, std::vector<std::string>{"A"});
    // With u gone no member is left, and the slot is dropped without an event; the count stays at
    // the one from v's leaving.
    Hear(Left("A", "u"));
    EXPECT_EQ(changed_.size(), 1u);
    Answer(Members("A", {"x:owner"}));
    EXPECT_EQ(Get("A"), "x:owner:0");
    EXPECT_EQ(RequestsFor("A"), 2u);
}

TEST_F(ClanMembersServiceTest, ALeaveAnswerForAListInFlightChangesNothing) {
    // The answers are applied in order. When the leave answer comes, no list for A is held yet, so
    // it has nothing to change, and the list that follows is stored whole with u in it.
    Answer(Left("A", "u") + "," + Members("A", {"u:owner", "v:member"}));
    EXPECT_EQ(Get("A"), "u:owner:0 v:member:0");
    EXPECT_TRUE(changed_.empty());
}

TEST_F(ClanMembersServiceTest, ARoleAnswerUpdatesTheRoleAndIsAnnounced) {
    Answer(Members("A", {"u:owner", "v:member"}));
    const auto held = Load("A");
    ASSERT_TRUE(held);
    Hear(R"({"ClanUpdateRoleResponse":{"ClanId":"A","UserId":"v","NewRoleId":"elder"}})");
    EXPECT_EQ(Describe(*held), "u:owner:0 v:elder:0");
    EXPECT_EQ(changed_, std::vector<std::string>{"A"});
    EXPECT_EQ(held->GetUserRole("v"), "elder");
}

TEST_F(ClanMembersServiceTest, AUserNamedTwiceKeepsOneEntryWithTheLaterRole) {
    Answer(Members("A", {"u:member", "v:member", "u:owner"}));
    // The entry of u keeps its first place in the list and takes the role named last, owner.
    EXPECT_EQ(Get("A"), "u:owner:0 v:member:0");
}

TEST_F(ClanMembersServiceTest, AnErrorAnswerIsHeldUntilTheReserveDeadline) {
    Answer(R"({"ClanMembersErrorResponse":{"Code":1}})");
    EXPECT_EQ(GetTwice("A"), (std::vector<std::string>{RefusedSeen, RefusedSeen}));
    // The failure is served at 59 seconds, is not yet dropped at 60, and goes with an event at 61.
    // This is the full reserve of a request, far longer than the five seconds after a reply with
    // no answer.
    Step(59);
    EXPECT_EQ(Get("A"), RefusedSeen);
    EXPECT_EQ(RequestsFor("A"), 1u);
    Step(1);
    EXPECT_TRUE(changed_.empty());
    Step(1);
    EXPECT_EQ(changed_, std::vector<std::string>{"A"});
    Answer(Members("A", {"u:owner"}));
    EXPECT_EQ(Get("A"), "u:owner:0");
    EXPECT_EQ(RequestsFor("A"), 2u);
}

TEST_F(ClanMembersServiceTest, NoAnswerOrAFailedBatchFailsForFiveSeconds) {
    const struct {
        const char* name;
        StandIns::LoopbackServer::Reply reply;
        std::string seen;  // empty: any failure
    } cases[] = {
        {"no answer", {.Body = R"({"ResponseCode":200,"Responses":[]})"}, NoAnswerSeen},
        {"a failed batch", {.Status = 500, .Body = "down"}, ""},
    };
    // Requests add up over the cases, so this counter does too: 1 after the first case and 2 after
    // the second. Each case starts with an empty slot because the one before ended with the tick
    // dropping it.
    size_t requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Route("POST", "/clan", c.reply);
        const std::string first = Get("A");
        EXPECT_NE(first.find("Exception"), std::string::npos) << first;
        if (!c.seen.empty()) {
            EXPECT_EQ(first, c.seen);
        }
        Step(5);
        // At exactly five seconds the failure is still held, so the text is the same and no
        // request is added.
        EXPECT_EQ(Get("A"), first);
        EXPECT_EQ(RequestsFor("A"), ++requests);
        changed_.clear();
        Step(1);
        EXPECT_EQ(changed_, std::vector<std::string>{"A"});
    }
    Answer(Members("A", {"u:owner"}));
    EXPECT_EQ(Get("A"), "u:owner:0");
}

TEST_F(ClanMembersServiceTest, ASlotEmptiedWhileItsRequestRanFailsTheSenderAndEverySharer) {
    // A join answer for the clan in the same reply empties the slot before the list lands.
    Answer(Joined("A", "n", "member") + "," + Members("Q", {"q:owner"}));
    // The reply has no list for A, which by itself would give c404. The error c510 for both
    // callers shows that the join answer had already taken the slot away.
    EXPECT_EQ(GetTwice("A"), (std::vector<std::string>{DroppedSeen, DroppedSeen}));
    Answer(Members("A", {"u:owner"}));
    EXPECT_EQ(Get("A"), "u:owner:0");
    EXPECT_EQ(RequestsFor("A"), 2u);
}

TEST_F(ClanMembersServiceTest, ARequestStillInFlightWhenTheReserveEndsOrTheChatStartFailsIsDropped) {
    // Each of these takes the slot away from a running request by a different route. Step(61) is
    // one second past the reserve of 60, and the bus event works without moving the clock.
    const std::vector<std::pair<std::string, std::function<void()>>> droppers{
        {"the tick after the reserve", [this] { Step(61); }},
        {"a failed chat start", [] { Client::ServiceBus::Instance().Publish(Client::EventClanChatStartupStatusChanged(false)); }},
    };
    Answer(Members("A", {"u:owner"}));
    for (const auto& [name, drop] : droppers) {
        SCOPED_TRACE(name);
        // The reply of a dropped request still installs its list: a join answer empties the slot.
        Hear(R"({"ClanJoinResponse":{"UserId":"x","ClanId":"A","RoleId":"member"}})");
        auto sender = service_->GetClanMembers("A");
        auto sharer = service_->GetClanMembers("A");
        drop();
        RunUntilDone(sender);
        RunUntilDone(sharer);
        EXPECT_EQ(Seen(Failure(sender)), DroppedSeen);
        EXPECT_EQ(Seen(Failure(sharer)), DroppedSeen);
    }
}

TEST_F(ClanMembersServiceTest, TheFormerOwnClansListExpiresAfterAMoveAndAtOnceAfterLeavingAll) {
    Hear(Members("A", {"u:owner"}) + "," + Members("B", {"b:owner"}) + "," +
         R"({"ClanMyClanResponse":{"ClanId":"A"}})");
    // Both lists came unasked and were announced, so those entries are cleared before the move is
    // tested.
    changed_.clear();
    Hear(R"({"ClanMyClanResponse":{"ClanId":"B"}})");
    // The move to B gives A's list a deadline of 600 seconds: at 600 it is still held, at 601 the
    // tick drops it. B, now the player's own clan, has no deadline and outlasts the long step
    // below.
    Step(600);
    EXPECT_TRUE(changed_.empty());
    Step(1);
    EXPECT_EQ(changed_, std::vector<std::string>{"A"});
    Step(100000);
    EXPECT_EQ(changed_.size(), 1u);
    EXPECT_EQ(Get("B"), "b:owner:0");
    EXPECT_EQ(RequestsFor("B"), 0u);

    Hear(R"({"ClanNotInClanResponse":{}})");
    // There is no waiting time after leaving without a new clan: the first tick past the answer
    // already drops B. The entry for A is still there from the move.
    Step(1);
    EXPECT_EQ(changed_, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ClanMembersServiceTest, AFailedChatStartForgetsEveryListAndAllPointsSilently) {
    Answer(Members("A", {"u:owner"}) + "," + Points("u", 40));
    EXPECT_EQ(Get("A"), "u:owner:40");
    Client::ServiceBus::Instance().Publish(Client::EventClanChatStartupStatusChanged(true));
    EXPECT_EQ(Get("A"), "u:owner:40");
    Client::ServiceBus::Instance().Publish(Client::EventClanChatStartupStatusChanged(false));
    EXPECT_TRUE(changed_.empty());
    // This reply carries no points, so a zero for u in the next read shows that the 40 heard
    // before were forgotten along with the list.
    Answer(Members("A", {"u:owner"}));
    EXPECT_EQ(Get("A"), "u:owner:0");
    EXPECT_EQ(RequestsFor("A"), 2u);
}

TEST_F(ClanMembersServiceTest, TheRoleOfANonMemberIsAMissingKey) {
    Answer(Members("A", {"u:owner"}));
    auto owner = service_->GetUserRole("A", "u");
    RunUntilDone(owner);
    EXPECT_EQ(owner.Result(), "owner");
    // The list itself loads well; the failure is about the user, and its text names the user id,
    // not the clan.
    auto stranger = service_->GetUserRole("A", "x");
    RunUntilDone(stranger);
    EXPECT_EQ(Seen(Failure(stranger)), "KeyNotFoundException: The given key 'x' was not present in the dictionary.");
}

TEST_F(ClanMembersServiceTest, ATornDownServiceLeavesTheTickToTheNextInstance) {
    // The registered instance is torn down but still exists, so the one entry expected in changed_
    // at the end also shows that it no longer announces anything.
    service_->TearDown();
    auto next = std::make_shared<ClanMembersService>();
    next->Initialize(Locator());
    RunFrames(1);
    Answer("");
    auto call = next->GetClanMembers("A");
    RunUntilDone(call);
    EXPECT_EQ(Seen(Failure(call)), NoAnswerSeen);
    Step(6);
    EXPECT_EQ(changed_, std::vector<std::string>{"A"});
    // This instance was created by the test and not registered with the fixture, so the test ends
    // its tick itself.
    next->TearDown();
}

}  // namespace
}  // namespace ClanTesting
