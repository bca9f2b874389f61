// The clan events as "clan_action" reports over the loopback clan server: each trigger's action
// word, other user and cost, with the clan data the sender fetches or the event carries.

#include "client/features/clans/ClanActionAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClanFixture.h"
#include "battle/world/BattleEvents.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanAnalyticsSource.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanLeaveService.h"
#include "client/features/clans/ClanManageService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "platform/Analytics.h"
#include "support/AnalyticsFields.h"

namespace ClanTesting {
namespace {

using namespace Client;
using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;
using Meta::Modes::ArenaBattleType;

// Publishes clan and battle events on the service bus and compares the "clan_action" reports that
// come out with full expected lists. The fixture puts a recording analytics sink in place, gives
// consent, routes the clan server's answers by request name and subscribes the reporter under
// test. Reports arrive some frames after the event, so tests wait with Until, which returns
// everything recorded since the test began; expected lists therefore grow from case to case. Where
// an event should report nothing, a sentinel event that does report is published after it.
template <class E>
void Post(const E& event) {
    ServiceBus::Instance().Publish(event);
}

// The argument is one or more response objects already separated by commas, so a single reply can
// carry several.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// The fields the sender fetches for the player's clan "A", where the player u-4242 is an elder.
Fields ClanA(const std::string& action) {
    // Fields are a vector of pairs, so their order counts in a comparison. The values follow from
    // the routes in SetUp: two members, power 40 + 15 = 55, and DE from the region "country_de".
    return {{"clan_id", "A"},       {"members", "2"},      {"leader_user", "o"},       {"clan_power", "55"},
            {"country", "DE"},      {"clan_action", action}, {"clan_role", "elder"}};
}

// Works on a copy and appends at the end, which is where the cost or the other user is expected
// after the clan's own fields.
Fields With(Fields fields, const std::string& key, const std::string& value) {
    fields.emplace_back(key, value);
    return fields;
}

Net::NetGetClanInfoResponse Info(const std::string& name, const std::string& description, int32_t avatar,
                                 int32_t color) {
    Net::NetGetClanInfoResponse info;
    // Fixed to clan "A"; a test that needs another clan overwrites it afterwards.
    info.ClanId = "A";
    info.Name = name;
    info.Description = description;
    info.Avatar = avatar;
    info.AvatarColor = color;
    info.RegionId = "country_de";
    return info;
}

class ClanActionAnalyticsTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        recorder_ = std::make_shared<Platform::RecordingAnalytics>();
        // Install hands back the sink that was there, and TearDown puts it back so later tests do
        // not write into this recorder.
        previous_ = Platform::Analytics::Install(recorder_);
        MetricsWrapper::Instance().Reset();
        // Comes after the reset, so the reset cannot undo the answer.
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanMembersService>();
        meta_->Register<ClanInfoService>();
        AnalyticsManager::Instance()->SetClans(std::make_shared<ClanAnalyticsSource>(Locator()));
        // The clan requests share one path and are told apart by their quoted name in the body.
        // The quotes matter: "ClanInfo" with them does not match a "ClanChangeInfo" request.
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")",
                                 {.Body = Reply(R"({"ClanMyClanResponse":{"ClanId":"A"}})")});
        // Members and their points come as separate responses in one reply. The points of both
        // members add up to the clan power of 55, and the entry for u-4242 gives the role "elder".
        server_.RouteWhenBodyHas(
            "POST", "/clan", R"("ClanMembers")",
            {.Body = Reply(R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"o","RoleId":"owner"},)"
                           R"({"UserId":"u-4242","RoleId":"elder"}]}},)"
                           R"({"ArenaPointsResponse":{"UserId":"o","Points":40}},)"
                           R"({"ArenaPointsResponse":{"UserId":"u-4242","Points":15}})")});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")",
                                 {.Body = Reply(R"({"ClanInfoResponse":{"ClanId":"A","Name":"Alpha",)"
                                                R"("RegionId":"country_de"}})")});
        // The battle type is passed as a callback, not a value, so a test can change battleType_
        // after the reporter has been built.
        reports_ = std::make_unique<ClanActionAnalytics>(*AnalyticsManager::Instance(), Locator(),
                                                         [this] { return battleType_; });
        reports_->Subscribe();
    }
    void TearDown() override {
        // Goes first, since its callback points into this fixture and its events would otherwise
        // still be handled while the rest is taken down.
        reports_.reset();
        AnalyticsManager::Instance()->SetClans(nullptr);
        MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previous_);
        ClanFixture::TearDown();
    }

    // Goes through the whole recording on each call, so the result is cumulative, and events with
    // other names are skipped.
    std::vector<Fields> ClanActions() const {
        std::vector<Fields> found;
        for (const auto& event : TestSupport::WithCallerFields(recorder_->Events())) {
            if (event.Name == "clan_action") found.push_back(event.Parameters);
        }
        return found;
    }
    // Frames until that many reports have come, then a few more for any late one.
    std::vector<Fields> Until(size_t reports) {
        // Gives up after 200 frames without failing; the caller's comparison then shows the
        // missing report. The extra five frames give a duplicate the chance to appear.
        for (int i = 0; i < 200 && ClanActions().size() < reports; ++i) RunFrames(1);
        RunFrames(5);
        return ClanActions();
    }
    // A report that always comes: what was published before it and reported nothing is shown
    // by this one being the only report.
    void PublishSentinel() { Post(EventClanRevengeRequested("x")); }

    std::shared_ptr<Platform::RecordingAnalytics> recorder_;
    std::shared_ptr<Platform::IAnalytics> previous_;
    std::unique_ptr<ClanActionAnalytics> reports_;
    ArenaBattleType battleType_ = ArenaBattleType::NotApplicable;
};

TEST_F(ClanActionAnalyticsTest, EachTriggerReportsItsWordOtherUserAndCostWithTheFetchedClan) {
    struct Case {
        // Each event is a type of its own, so a case stores the act of publishing instead of the
        // event.
        std::function<void()> publish;
        Fields expected;
    };
    // Only creation carries a cost here, and only the kick and the ownership transfer name another
    // user. The two revenge events also hold a user id, but it is not expected in the report.
    const std::vector<Case> cases = {
        {[] { Post(EventClanCreated("A")); }, With(ClanA("creation"), "cost", "500")},
        {[] { Post(EventClanUserJoined("A", "u-4242", "member")); }, ClanA("enter")},
        {[] { Post(EventClanUserKicked("A", "m-7")); }, With(ClanA("kicking_out"), "other_user", "m-7")},
        {[] { Post(EventClanOwnershipTransferred("A", "o")); },
         With(ClanA("duties_transfer"), "other_user", "o")},
        {[] { Post(EventClanRevengeRequested("u-4242")); }, ClanA("ask_for_revenge")},
        {[] { Post(EventClanRevengeTake("m-7")); }, ClanA("agree_to_take_revenge")},
    };
    std::vector<Fields> expected;
    for (const auto& c : cases) {
        c.publish();
        expected.push_back(c.expected);
        // Compares the full list so far, so a second report from an earlier case fails here as
        // well.
        EXPECT_EQ(Until(expected.size()), expected);
    }
}

// The direction comes from comparing ranks: officer to owner is 1 to 3 and counts as up, leader to
// officer is 2 to 1 and counts as down. Officer to officer is 1 to 1, and since only a strictly
// higher rank is up, it is reported as down.
TEST_F(ClanActionAnalyticsTest, RoleChangesCompareTheRolesRanksAndEqualRanksCountAsDown) {
    struct Case {
        const char* from;
        const char* to;
        const char* action;
    };
    // member 0, officer 1, leader 2, owner 3.
    const std::vector<Case> cases = {{"officer", "owner", "changing_up"},
                                     {"member", "officer", "changing_up"},
                                     {"leader", "officer", "changing_down"},
                                     {"officer", "officer", "changing_down"}};
    std::vector<Fields> expected;
    for (const auto& c : cases) {
        Post(EventClanUserRoleChanged("A", "m-7", c.from, c.to));
        expected.push_back(With(ClanA(c.action), "other_user", "m-7"));
        EXPECT_EQ(Until(expected.size()), expected) << c.from << " -> " << c.to;
    }
}

TEST_F(ClanActionAnalyticsTest, ARoleWithoutARowFailsTheHandlerAndReportsNothing) {
    // "emperor" has no rank to compare, so no direction can be chosen and the report is dropped
    // instead of being sent with a guess.
    Post(EventClanUserRoleChanged("A", "m-7", "officer", "emperor"));
    PublishSentinel();
    // The sentinel being the only entry proves that the role change reported nothing, which an
    // empty list after some frames could not show as firmly.
    EXPECT_EQ(Until(1), (std::vector<Fields>{ClanA("ask_for_revenge")}));
    bool logged = false;
    // The error has to name the unknown role, so that the log tells which id was missing.
    for (const auto& line : ConsoleErrors()) logged = logged || line.find("emperor") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The words follow a fixed order: name, avatar, avatar colour, description. Avatar and colour each
// add the same word, so changing 3, 4 to 5, 6 gives "coloring_avatar/coloring_avatar", while
// changing the colour alone gives it once. The cost is 100 however many parts changed, so four
// words still cost 100.
TEST_F(ClanActionAnalyticsTest, InfoChangesJoinTheirWordsInOrderWithTheEditCost) {
    struct Case {
        Net::NetGetClanInfoResponse next;
        const char* action;  // null: nothing is reported
    };
    const auto before = Info("Owls", "old", 3, 4);
    const std::vector<Case> cases = {
        {Info("Hawks", "new", 3, 4), "renaming/descr_changing"},
        {Info("Owls", "old", 5, 6), "coloring_avatar/coloring_avatar"},
        {Info("Owls", "old", 3, 6), "coloring_avatar"},
        {Info("Hawks", "new", 5, 6), "renaming/coloring_avatar/coloring_avatar/descr_changing"},
        {Info("Owls", "old", 3, 4), nullptr},
    };
    std::vector<Fields> expected;
    for (const auto& c : cases) {
        Post(EventClanInfoChanged("A", before, c.next));
        if (c.action != nullptr) {
            expected.push_back(With(ClanA(c.action), "cost", "100"));
        } else {
            // An unchanged info yields no words and no report, so the sentinel takes this case's
            // place in the expected list.
            PublishSentinel();
            expected.push_back(ClanA("ask_for_revenge"));
        }
        EXPECT_EQ(Until(expected.size()), expected) << (c.action ? c.action : "unchanged");
    }
}

// Takes the real path instead of publishing the event by hand: the manage service sends the change
// and the event follows from it. Name and description differ from the server's info while avatar
// and colour stay at 0, hence the two words.
TEST_F(ClanActionAnalyticsTest, AnInfoChangeThroughTheManageServiceIsReportedOnce) {
    meta_->Register<ClanLeaveService>();
    meta_->Register<ClanManageService>();
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChangeInfo")", {.Body = Reply(R"({"ClanChangeInfoResponse":{}})")});
    // The server's info is "Alpha" without a description, avatar and colour 0.
    const auto change = Get<ClanManageService>().ChangeInfo("A", "Bravo", "hello", 0, 0, "country_de");
    RunUntilDone(change);
    ASSERT_EQ(Failure(change), nullptr) << Seen(Failure(change));
    // Until runs five frames past the first report, so a second one for the same change would make
    // the lists differ.
    EXPECT_EQ(Until(1), (std::vector<Fields>{With(ClanA("renaming/descr_changing"), "cost", "100")}));
}

TEST_F(ClanActionAnalyticsTest, LeavingReportsTheEventsClanAndFetchesNothing) {
    // The leaving player is still in this list, so the report counts three members. No points are
    // supplied with the list, which gives a clan power of 0.
    const auto members = std::make_shared<ClanMembersDto>(
        std::vector<Net::ClanMembersResponseEntry>{{"o2", "owner"}, {"u-4242", "leader"}, {"m-9", "member"}}, "B");
    auto info = Info("Bats", "", 1, 1);
    // A clan other than the routed "A" makes it visible where the data came from: fetched values
    // would show "A" and "elder".
    info.ClanId = "B";
    Post(EventClanUserLeft("B", "u-4242", "leader", members, info));
    EXPECT_EQ(Until(1), (std::vector<Fields>{{{"clan_id", "B"},
                                              {"members", "3"},
                                              {"leader_user", "o2"},
                                              {"clan_power", "0"},
                                              {"country", "DE"},
                                              {"clan_action", "leave"},
                                              {"clan_role", "leader"}}}));
    // The event brings members and info along, so no request may reach the clan server.
    EXPECT_TRUE(ClanRequests().empty());
}

TEST_F(ClanActionAnalyticsTest, OnlyAWonClanRevengeBattleReportsThePlayersOwnId) {
    struct Case {
        ArenaBattleType type;
        Battle::CharacterGroup winner;
        bool reported;
    };
    // Each of the first three rows breaks one condition: a clan revenge that was lost, then two
    // wins in battles of another type. Only the last row meets both.
    const std::vector<Case> cases = {{ArenaBattleType::ClanRevenge, Battle::CharacterGroup::Enemy, false},
                                     {ArenaBattleType::Revenge, Battle::CharacterGroup::Player, false},
                                     {ArenaBattleType::RegularBattle, Battle::CharacterGroup::Player, false},
                                     {ArenaBattleType::ClanRevenge, Battle::CharacterGroup::Player, true}};
    std::vector<Fields> expected;
    for (const auto& c : cases) {
        // Set before publishing, because the reporter reads the type through its callback while
        // handling the event.
        battleType_ = c.type;
        // The first argument is null; the report needs no more than the winner and the battle
        // type.
        Post(Battle::EventBattleFinished(nullptr, c.winner));
        if (c.reported) {
            // The other user is the player's own id, unlike the kick or transfer reports, which
            // name someone else.
            expected.push_back(With(ClanA("revenge_is_done"), "other_user", "u-4242"));
        } else {
            PublishSentinel();
            expected.push_back(ClanA("ask_for_revenge"));
        }
        EXPECT_EQ(Until(expected.size()), expected) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace ClanTesting
