// A scripted session against the loopback clan server: join a clan, read its members with
// their arena points, read the clan chest and claim it, with the journal, the events in the
// order they came and the log, which holds neither the claim token nor the signed claim.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanJoinService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "meta/economy/ClanChestManager.h"
#include "support/UnsignedToken.h"

namespace ClanTesting {
namespace {

using namespace Client;

// Wraps a comma-separated list of response objects in the reply envelope, so one HTTP answer can
// carry several responses, as the join and members routes below do.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// Every handler writes into the same vector as text, so one comparison checks both which events
// came and their order across the event types.
class ClanChestSessionTest : public ClanFixture {
protected:
    // The base SetUp runs first because the services are registered on the locator it prepares.
    // Each Subscribe here needs its matching Unsubscribe in TearDown.
    void SetUp() override {
        ClanFixture::SetUp();
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<EventClanMyClanChanged>(this, &ClanChestSessionTest::OnMyClan);
        bus.Subscribe<EventClanUserJoined>(this, &ClanChestSessionTest::OnJoined);
        bus.Subscribe<EventClanMembersChanged>(this, &ClanChestSessionTest::OnMembers);
        bus.Subscribe<EventClanChestChanged>(this, &ClanChestSessionTest::OnChest);
        bus.Subscribe<EventClanChestPointsChanged>(this, &ClanChestSessionTest::OnPoints);
        bus.Subscribe<Meta::BusEvents::EventClanChestClaimed>(this, &ClanChestSessionTest::OnClaimed);
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanMembersService>();
        meta_->Register<ClanJoinService>();
        meta_->Register<ClanChestPointsService>();
        meta_->Register<ClanChestService>();
    }
    // The bus is reached through a shared instance and holds this object's address, while gtest
    // builds a new fixture for each test. A subscription left behind would call into a destroyed
    // fixture, so all six go before the base is torn down.
    void TearDown() override {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventClanMyClanChanged>(this, &ClanChestSessionTest::OnMyClan);
        bus.Unsubscribe<EventClanUserJoined>(this, &ClanChestSessionTest::OnJoined);
        bus.Unsubscribe<EventClanMembersChanged>(this, &ClanChestSessionTest::OnMembers);
        bus.Unsubscribe<EventClanChestChanged>(this, &ClanChestSessionTest::OnChest);
        bus.Unsubscribe<EventClanChestPointsChanged>(this, &ClanChestSessionTest::OnPoints);
        bus.Unsubscribe<Meta::BusEvents::EventClanChestClaimed>(this, &ClanChestSessionTest::OnClaimed);
        ClanFixture::TearDown();
    }
    void OnMyClan(const EventClanMyClanChanged&) { seen_.push_back("my clan changed"); }
    void OnJoined(const EventClanUserJoined& e) { seen_.push_back("joined " + e.ClanId() + "/" + e.UserId()); }
    void OnMembers(const EventClanMembersChanged& e) { seen_.push_back("members " + e.ClanId); }
    void OnChest(const EventClanChestChanged&) { seen_.push_back("chest changed"); }
    void OnPoints(const EventClanChestPointsChanged& e) { seen_.push_back("points " + std::to_string(e.Points)); }
    void OnClaimed(const Meta::BusEvents::EventClanChestClaimed&) { seen_.push_back("chest claimed"); }

    // Arrival order is kept and nothing is merged, so a repeated event such as "chest changed"
    // shows up once per publication.
    std::vector<std::string> seen_;
};

TEST_F(ClanChestSessionTest, JoinReadMembersAndTheChestThenClaimIt) {
    // A distinctive literal, because the log is searched for it at the end.
    const std::string claimToken = "ct-51f0e2";
    // The payload names clan A and chest 3, the same values the manager must report as last
    // claimed once the claim has gone through.
    const std::string signedClaim =
        TestSupport::UnsignedToken(R"({"clanId":"A","chestId":3,"chestConfigKey":"chest_heroes"})");
    // Routes are picked by a piece of the request body, so each request type gets its own answer
    // on the same path. The join answer also brings the player's clan and 250 chest points, which
    // is why no request for either appears in the list checked below.
    server_.RouteWhenBodyHas(
        "POST", "/clan", R"("ClanJoin")",
        {.Body = Reply(R"({"ClanJoinResponse":{"UserId":"u-4242","ClanId":"A","RoleId":"member"}},)"
                       R"({"ClanMyClanResponse":{"ClanId":"A"}},{"ClanChestPointsResponse":{"Points":250}})")});
    // The arena points of both members travel with the member list: 40 for the owner and 15 for
    // the player, giving the total of 55 expected below.
    server_.RouteWhenBodyHas(
        "POST", "/clan", R"("ClanMembers")",
        {.Body = Reply(R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"o","RoleId":"owner"},)"
                       R"({"UserId":"u-4242","RoleId":"member"}]}},)"
                       R"({"ArenaPointsResponse":{"UserId":"o","Points":40}},)"
                       R"({"ArenaPointsResponse":{"UserId":"u-4242","Points":15}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanGetChest")",
                             {.Body = Reply(R"({"ClanGetChestResponse":{"ChestId":3,"ClaimToken":")" + claimToken +
                                            R"(","StartPoints":200,"EndPoints":400,"ConfigChestKey":"chest_heroes"}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanClaimChest")",
                             {.Body = Reply(R"({"ClanClaimChestResponse":{"ClanChestJournalClaimToken":")" +
                                            signedClaim + R"(","ChestId":"3"}})")});
    // The journal is measured after the first frame, so commands written during start-up are not
    // counted as part of the session.
    auto& chests = Get<ClanChestService>();
    RunFrames(1);
    const size_t journal = JournalSize();

    auto joined = Get<ClanJoinService>().JoinClan("A");
    RunUntilDone(joined);
    // An assertion that stops the test, since the remaining steps make sense only for a player who
    // is in the clan.
    ASSERT_EQ(joined.Result().RoleId, "member");

    auto members = Get<ClanMembersService>().GetClanMembers("A");
    RunUntilDone(members);
    EXPECT_EQ(members.Result()->GetTotalArenaPoints(), 55);
    EXPECT_EQ(members.Result()->GetUserRole("u-4242"), "member");

    // Nothing has been claimed yet, so the manager's last claim goes out as a null clan and chest
    // -1, as the GetChest request checked below shows.
    auto& manager = Get<Meta::Managers::ClanChestManager>();
    auto chest = chests.GetChest(manager.GetLastClaimedClanId(), manager.GetLastClaimedChestId());
    RunUntilDone(chest);
    auto cooldown = chests.CheckChestInCooldown();
    RunUntilDone(cooldown);
    // Joins values from three places: the points stored when the join was answered, the chest just
    // read, and the last claim time with its cooldown state.
    const ClanChestDto shown(Get<ClanChestPointsService>().StoredPoints, chest.Result(),
                             manager.GetLastClaimedTimestamp(), cooldown.Result());
    EXPECT_EQ(shown.Points, 250);
    EXPECT_EQ(shown.Chest.ChestId, 3);
    EXPECT_FALSE(shown.ChestInCooldown);

    // The token is optional in the response. An absent one would be sent as an empty string and
    // fail the request comparison below.
    auto claim = chests.ClaimChest(shown.Chest.ClaimToken.value_or(""));
    RunUntilDone(claim);
    EXPECT_EQ(Seen(Failure(claim)), "none");

    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"ClanClaimChestCommand"});
    // The signed claim has to reach the journal unchanged, wrapped as the Jwt field of the command
    // data.
    EXPECT_EQ(journal_->GetJournal().back()->CommandData, R"({"Jwt":")" + signedClaim + R"("})");
    EXPECT_EQ(manager.GetLastClaimedClanId(), "A");
    EXPECT_EQ(manager.GetLastClaimedChestId(), 3);
    // Four calls make exactly four requests, compared as serialized text, so field order counts
    // too.
    EXPECT_EQ(ClanRequests(), (std::vector<std::string>{
                                  R"({"ClanJoin":{"ClanId":"A"}})", R"({"ClanMembers":{"ClanId":"A"}})",
                                  R"({"ClanGetChest":{"LastClaimedClanId":null,"LastClaimedChestId":-1}})",
                                  R"({"ClanClaimChest":{"ClaimToken":")" + claimToken + R"("}})"}));
    // The join is seeded with the clan being entered, and the three later requests with the
    // player's id, even the member read that names clan A.
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"A", "u-4242", "u-4242", "u-4242"}));
    // "joined" comes after the clan, chest and points events, although the join response stands
    // first in the batch. Reading the members publishes no members event here.
    EXPECT_EQ(seen_, (std::vector<std::string>{"my clan changed", "chest changed", "points 250", "joined A/u-4242",
                                               "chest changed", "chest claimed", "chest changed"}));

    std::string log;
    for (const auto& line : engine_->ConsoleLines()) log += line.Text + "\n";
    // Finding the request's name first proves that the claim was logged at all; without it the two
    // absence checks would also pass on an empty log.
    EXPECT_NE(log.find("ClanClaimChest"), std::string::npos);
    EXPECT_EQ(log.find(claimToken), std::string::npos);
    EXPECT_EQ(log.find(signedClaim), std::string::npos);
}

}  // namespace
}  // namespace ClanTesting
