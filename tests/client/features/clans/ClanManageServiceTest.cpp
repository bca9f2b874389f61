// Leaving and managing a clan: what each operation reads first, sends and publishes, its
// failures, and which calls share a request.

#include "client/features/clans/ClanManageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanLeaveService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"

namespace ClanTesting {
namespace {

using namespace Client;

// Runs the clan operations (kick, message removal, role change, info change, ownership transfer,
// leaving) against scripted server replies and compares the requests sent, the events published
// and the failure texts. SetUp routes the two kinds of read, members and infos, to fixed replies
// for clan A, so the answer a test scripts is left for the operation itself. The bus handlers turn
// each event into one line of text in events_seen_, which lets a test check both the content and
// the order of events, or that none came. Outcome drives a call to its end and gives "ok" or the
// failure's text.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// The previous roles expected in the tests come from this list: o is the owner, m a plain member,
// and u-4242, the player of this fixture, an elder. Changing a role here changes the event texts
// expected below.
const std::string MembersA =
    R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"o","RoleId":"owner"},)"
    R"({"UserId":"u-4242","RoleId":"elder"},{"UserId":"m","RoleId":"member"}]}})";
// The description "old" and the hash h1 are the values an info change is later compared with.
const std::string InfoA =
    R"({"ClanInfoResponse":{"ClanId":"A","Name":"Owls","Description":"old","Avatar":3,"AvatarColor":4,)"
    R"("HashCode":"h1","RegionId":"EU"}})";

class ClanManageServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanMembersService>();
        meta_->Register<ClanInfoService>();
        meta_->Register<ClanLeaveService>();
        meta_->Register<ClanManageService>();
        // These replies are chosen by the request's body and stay in force when a test calls
        // Answer. A role change can thus read its members from here and still get its own scripted
        // answer.
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMembers")", {.Body = Reply(MembersA)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")", {.Body = Reply(InfoA)});
        auto& bus = ServiceBus::Instance();
        // The bus is a process-wide instance and holds this object as the receiver, so each
        // subscription made here has its counterpart in TearDown. One left behind would call into
        // a destroyed test object.
        bus.Subscribe<EventClanUserKicked>(this, &ClanManageServiceTest::OnKicked);
        bus.Subscribe<EventClanUserRoleChanged>(this, &ClanManageServiceTest::OnRole);
        bus.Subscribe<EventClanOwnershipTransferred>(this, &ClanManageServiceTest::OnOwner);
        bus.Subscribe<EventClanInfoChanged>(this, &ClanManageServiceTest::OnInfo);
        bus.Subscribe<EventClanUserLeft>(this, &ClanManageServiceTest::OnLeft);
        RunFrames(1);
    }
    void TearDown() override {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventClanUserKicked>(this, &ClanManageServiceTest::OnKicked);
        bus.Unsubscribe<EventClanUserRoleChanged>(this, &ClanManageServiceTest::OnRole);
        bus.Unsubscribe<EventClanOwnershipTransferred>(this, &ClanManageServiceTest::OnOwner);
        bus.Unsubscribe<EventClanInfoChanged>(this, &ClanManageServiceTest::OnInfo);
        bus.Unsubscribe<EventClanUserLeft>(this, &ClanManageServiceTest::OnLeft);
        // The list is shared with the members service, so this reference is given up before the
        // base fixture is taken down.
        leftMembers_.reset();
        ClanFixture::TearDown();
    }
    void OnKicked(const EventClanUserKicked& e) { events_seen_.push_back("kicked " + e.ClanId() + "/" + e.UserId()); }
    void OnRole(const EventClanUserRoleChanged& e) {
        events_seen_.push_back("role " + e.ClanId() + "/" + e.UserId() + " " + e.PrevRoleId() + "->" + e.NewRoleId());
    }
    void OnOwner(const EventClanOwnershipTransferred& e) {
        events_seen_.push_back("owner " + e.ClanId() + "/" + e.NewOwnerUserId());
    }
    void OnInfo(const EventClanInfoChanged& e) {
        events_seen_.push_back("info " + e.ClanId());
        // Index 0 is the info before the change and index 1 the one after it. The vector stays
        // empty until such an event has come, so its size also tells whether one was published.
        infos_ = {e.PrevClanInfo(), e.NewClanInfo()};
    }
    void OnLeft(const EventClanUserLeft& e) {
        events_seen_.push_back("left " + e.ClanId() + "/" + e.UserId() + " " + e.RoleId());
        // The pointer is kept, not a copy of the list, so that a test can check it is the very
        // object the members service handed out.
        leftMembers_ = e.Members();
        leftInfo_ = e.Info();
    }

    ClanManageService& Manage() { return Get<ClanManageService>(); }
    // The requests of the operations, the reads left out.
    std::vector<std::string> Operations() const {
        std::vector<std::string> out;
        for (const auto& request : ClanRequests()) {
            // rfind with position 0 tests for a prefix. The closing quote belongs to it, so just
            // these two request names are dropped, and {"ClanChangeInfo"... stays because it
            // starts differently.
            if (request.rfind(R"({"ClanMembers")", 0) != 0 && request.rfind(R"({"ClanInfo")", 0) != 0) {
                out.push_back(request);
            }
        }
        return out;
    }
    template <typename T>
    std::string Outcome(const Tasks::Task<T>& call) {
        // The failure can be read only once the task is done, so the frames are run first. A
        // failure comes back as its type and message, which lets one string comparison cover both.
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : "ok";
    }

    std::vector<std::string> events_seen_;
    std::vector<Net::NetGetClanInfoResponse> infos_;
    std::shared_ptr<const ClanMembersDto> leftMembers_;
    Net::NetGetClanInfoResponse leftInfo_;
};

TEST_F(ClanManageServiceTest, TheProfilePopupRemovesTheMessagesThenKicksAndOnlyTheKickIsAnnounced) {
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChatRemoveMessages")",
                             {.Body = Reply(R"({"ClanChatRemoveMessagesResponse":{}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanKick")", {.Body = Reply(R"({"ClanKickResponse":{}})")});
    EXPECT_EQ(Outcome(Manage().RemoveMessages("A", "m")), "ok");
    // The removal has succeeded by now and published nothing; the event checked below comes from
    // the kick alone.
    EXPECT_TRUE(events_seen_.empty());
    EXPECT_EQ(Outcome(Manage().KickFromClan("A", "m")), "ok");
    EXPECT_EQ(events_seen_, std::vector<std::string>{"kicked A/m"});
    EXPECT_EQ(Operations(), (std::vector<std::string>{R"({"ClanChatRemoveMessages":{"ClanId":"A","UserIdMessagesToRemove":"m"}})",
                                                      R"({"ClanKick":{"ClanId":"A","ToUserId":"m"}})"}));
    // One seed is recorded for each batch, so two entries also show that neither operation read
    // members or infos first. The removal goes out under the player's id and the kick under the
    // clan's.
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"u-4242", "A"}));
}

TEST_F(ClanManageServiceTest, AnswersMissingOrRefusedFailEachOperation) {
    const struct {
        const char* name;
        std::string responses;
        // Each case is a coroutine without captures that gives the call the common type
        // Task<void>. Its strings are locals and so live in the coroutine's frame until the
        // awaited call ends. Temporaries or captures could be gone by then, as the lambda itself
        // may be.
        std::function<Tasks::Task<void>(ClanManageService&)> call;
        // A refusal's code ends the text, padded to two digits: code 4 for a kick gives c6k04, and
        // code 11 for an info field gives c6ci11. With no answer the text has a fixed code for the
        // operation, such as c514 for a transfer.
        std::string seen;
    } cases[] = {
        {"kick, no answer", "",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m";
             co_await s.KickFromClan(clan, member);
         },
         "InternalLogicErrorException: Clan Kick Error (c513)"},
        {"removal, no answer", "",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m";
             co_await s.RemoveMessages(clan, member);
         },
         "InternalLogicErrorException: Clan Kick Error (c513)"},
        {"kick refused", R"({"ClanKickErrorResponse":{"Code":4}})",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m";
             co_await s.KickFromClan(clan, member);
         },
         "ClanKickException: Clan Kick Exception (c6k04)"},
        {"removal refused", R"({"ClanChatRemoveMessagesErrorResponse":{"Code":3}})",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m";
             co_await s.RemoveMessages(clan, member);
         },
         "ClanChatRemoveMessagesException: Clan Clean Messages Exception (c6rm03)"},
        {"transfer refused", R"({"ClanTransferOwnershipErrorResponse":{"Code":4}})",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m";
             co_await s.TransferOwnership(clan, member);
         },
         "ClanTransferOwnershipException: Clan TransferOwnership Exception (c6t04)"},
        {"transfer, no answer", "",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m";
             co_await s.TransferOwnership(clan, member);
         },
         "InternalLogicErrorException: Clan Transfer Ownership Error (c514)"},
        {"role refused", R"({"ClanChangeRoleErrorResponse":{"Code":7}})",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m", role = "member";
             co_await s.ChangeRole(clan, member, role);
         },
         "ClanChangeRoleException: Clan Change Role Exception (c6r07)"},
        {"role, no answer", "",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", member = "m", role = "elder";
             co_await s.ChangeRole(clan, member, role);
         },
         "InternalLogicErrorException: Clan Change Role Error (c515)"},
        {"info refused and a refused field: the clan error wins",
         R"({"ClanInfoInputErrorResponse":{"Field":"Name","Code":2}},{"ClanChangeInfoErrorResponse":{"Code":2}})",
         [](ClanManageService& s) -> Tasks::Task<void> {
             // The refused field comes first in this reply and still loses, so the order of the
             // answers does not decide which error is reported.
             const std::string clan = "A", name = "Owls", description = "x", region = "EU";
             co_await s.ChangeInfo(clan, name, description, 3, 4, region);
         },
         "ClanChangeInfoException: Clan Change Info Exception (c6i02)"},
        {"info, a refused field", R"({"ClanInfoInputErrorResponse":{"Field":"Description","Code":11}})",
         [](ClanManageService& s) -> Tasks::Task<void> {
             // For a refused field the text also carries the field's name from the answer, here
             // Description.
             const std::string clan = "A", name = "Owls", description = "x", region = "EU";
             co_await s.ChangeInfo(clan, name, description, 3, 4, region);
         },
         "ClanInputInfoException: Clan Input Info Exception Reason : Description (c6ci11)"},
        {"info, no answer", "",
         [](ClanManageService& s) -> Tasks::Task<void> {
             const std::string clan = "A", name = "Owls", description = "x", region = "EU";
             co_await s.ChangeInfo(clan, name, description, 3, 4, region);
         },
         "InternalLogicErrorException: Clan Change Info Error (c516)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string makes a batch that succeeds but has no response objects, which is how
        // the "no answer" cases arise. The member and info reads keep their own replies.
        Answer(c.responses);
        // Several cases repeat a call with the same arguments, such as the two kicks of m from A.
        // A rise of exactly one each time shows that a failed call is not kept and handed to the
        // next caller. The count is taken afresh because requests pile up over the loop.
        const size_t before = Operations().size();
        EXPECT_EQ(Outcome(c.call(Manage())), c.seen);
        EXPECT_EQ(Operations().size(), before + 1);  // a later call sends anew
    }
    EXPECT_TRUE(events_seen_.empty());
}

TEST_F(ClanManageServiceTest, ARoleChangeReadsThePreviousRoleAndFailsForANonMemberBeforeSending) {
    EXPECT_EQ(Outcome(Manage().ChangeRole("A", "stranger", "elder")),
              "KeyNotFoundException: The given key 'stranger' was not present in the dictionary.");
    // The member list had to be read to find out that the stranger is not in it, but Operations
    // leaves reads out. Empty therefore means that no role change reached the server.
    EXPECT_TRUE(Operations().empty());
    Answer(R"({"ClanChangeRoleResponse":{}})");
    EXPECT_EQ(Outcome(Manage().ChangeRole("A", "m", "elder")), "ok");
    // The answer has no fields, so the old role must come from the member list and the new one
    // from the call's argument.
    EXPECT_EQ(events_seen_, std::vector<std::string>{"role A/m member->elder"});
    EXPECT_EQ(Operations(), std::vector<std::string>{R"({"ClanChangeRole":{"ClanId":"A","ToUserId":"m","NewRoleId":"elder"}})"});
    EXPECT_EQ(Seeds().back(), "A");
}

TEST_F(ClanManageServiceTest, OnlyTheSameRoleChangeSharesARequest) {
    Answer(R"({"ClanChangeRoleResponse":{}})");
    auto first = Manage().ChangeRole("A", "m", "elder");
    auto same = Manage().ChangeRole("A", "m", "elder");
    // All three calls are started before any is run to its end. The second matches the first in
    // clan, member and role and joins it; this one names another member and needs its own request.
    auto other = Manage().ChangeRole("A", "o", "elder");
    EXPECT_EQ(Outcome(first), "ok");
    EXPECT_EQ(Outcome(same), "ok");
    EXPECT_EQ(Outcome(other), "ok");
    EXPECT_EQ(Operations(), (std::vector<std::string>{
                                R"({"ClanChangeRole":{"ClanId":"A","ToUserId":"m","NewRoleId":"elder"}})",
                                R"({"ClanChangeRole":{"ClanId":"A","ToUserId":"o","NewRoleId":"elder"}})"}));
    // Two events for three callers: the shared call is announced once, not once for each caller
    // waiting on it.
    EXPECT_EQ(events_seen_, (std::vector<std::string>{"role A/m member->elder", "role A/o owner->elder"}));
}

TEST_F(ClanManageServiceTest, AKickAndARemovalForTheSameMemberRunAtOnce) {
    // Each batch gets this same reply, so it holds an answer for both operations and each call
    // picks out its own kind.
    Answer(R"({"ClanKickResponse":{}},{"ClanChatRemoveMessagesResponse":{}})");
    auto kick = Manage().KickFromClan("A", "m");
    auto clean = Manage().RemoveMessages("A", "m");
    EXPECT_EQ(Outcome(kick), "ok");
    EXPECT_EQ(Outcome(clean), "ok");
    // Clan and member are equal, yet both requests go out, so sharing is kept apart by operation
    // as well.
    EXPECT_EQ(Operations().size(), 2u);
}

TEST_F(ClanManageServiceTest, AnInfoChangeCarriesThePreviousHashInBothInfosAndLeavesTheCacheAlone) {
    Answer(R"({"ClanChangeInfoResponse":{}})");
    EXPECT_EQ(Outcome(Manage().ChangeInfo("A", "Owls", "new", 3, 4, "EU")), "ok");
    // The references below index infos_, so the test has to stop here if the event did not come.
    ASSERT_EQ(infos_.size(), 2u);
    const auto& before = infos_[0];
    const auto& after = infos_[1];
    EXPECT_EQ(before.Description, "old");
    EXPECT_EQ(after.Description, "new");
    // Putting the old description into a copy of the new info makes the two equal except for the
    // hash, so any other field altered by the change would show in the comparisons that follow.
    auto same = after;
    same.Description = before.Description;
    EXPECT_EQ(same.ClanId, before.ClanId);
    EXPECT_EQ(same.Name, before.Name);
    EXPECT_EQ(same.Avatar, before.Avatar);
    EXPECT_EQ(same.AvatarColor, before.AvatarColor);
    EXPECT_EQ(same.RegionId, before.RegionId);
    // The reply brings no new hash, so the new info repeats h1 although its description differs.
    EXPECT_EQ(after.HashCode, "h1");
    EXPECT_EQ(before.HashCode, "h1");
    // The cached info still says "old" after the success: the new info travels in the event and is
    // not written to the cache by this call.
    EXPECT_EQ(Get<ClanInfoService>().GetLoadedInfo("A").second.Description, "old");
    EXPECT_EQ(Operations(), std::vector<std::string>{
                                R"({"ClanChangeInfo":{"ClanId":"A","Name":"Owls","Description":"new","Avatar":3,"AvatarColor":4,"RegionId":"EU"}})"});
}

TEST_F(ClanManageServiceTest, ATransferIsAnnouncedWithTheNewOwner) {
    Answer(R"({"ClanTransferOwnershipResponse":{}})");
    EXPECT_EQ(Outcome(Manage().TransferOwnership("A", "m")), "ok");
    EXPECT_EQ(events_seen_, std::vector<std::string>{"owner A/m"});
    EXPECT_EQ(Seeds().back(), "A");
}

TEST_F(ClanManageServiceTest, LeavingReportsTheRoleHeldBeforeTheListWithoutThePlayerAndTheInfoReadFirst) {
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanLeave")",
                             {.Body = Reply(R"({"ClanLeaveResponse":{"UserId":"u-4242","ClanId":"A"}})")});
    // Loading the list first puts it in the members cache. LeaveClan then finds it there, which is
    // why just one ClanMembers request appears below.
    auto list = Get<ClanMembersService>().GetClanMembers("A");
    RunUntilDone(list);
    EXPECT_EQ(Outcome(Get<ClanLeaveService>().LeaveClan("A")), "ok");
    ASSERT_TRUE(leftMembers_);
    // The player is no longer in the list when the event is seen, so the role elder must have been
    // read before the leave answer was applied.
    EXPECT_EQ(events_seen_, std::vector<std::string>{"left A/u-4242 elder"});
    // This compares pointers: the event carries the same list object that was loaded above, now
    // without the player.
    EXPECT_EQ(leftMembers_, list.Result());
    EXPECT_FALSE(leftMembers_->ClanMembers().ContainsKey("u-4242"));
    EXPECT_EQ(leftInfo_.Name, "Owls");
    EXPECT_EQ(ClanRequests(), (std::vector<std::string>{R"({"ClanMembers":{"ClanId":"A"}})",
                                                        R"({"ClanInfo":{"ClanIds":["A"]}})",
                                                        R"({"ClanLeave":{"ClanId":"A"}})"}));
    EXPECT_EQ(Seeds().back(), "A");
}

TEST_F(ClanManageServiceTest, LeaveFailures) {
    Answer(R"({"ClanLeaveErrorResponse":{"Code":3}})");
    EXPECT_EQ(Outcome(Get<ClanLeaveService>().LeaveClan("A")), "ClanLeaveException: Clan Leave Exception (c6l03)");
    // The first failure is not held: this second call for the same clan gets the new reply and
    // fails with the other error.
    Answer("");
    EXPECT_EQ(Outcome(Get<ClanLeaveService>().LeaveClan("A")), "InternalLogicErrorException: Clan Leave Error (c511)");
    EXPECT_TRUE(events_seen_.empty());
}

}  // namespace
}  // namespace ClanTesting
