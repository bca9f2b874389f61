// The clan action report over the real clan clients and the loopback clan server: what the
// caller leaves out is fetched, then reported once.

#include "client/features/clans/ClanAnalyticsSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/core/IAnalyticsConsent.h"
#include "platform/Analytics.h"
#include "support/AnalyticsFields.h"

namespace ClanTesting {
namespace {

using namespace Client;

// Calls the analytics manager directly and checks what the clan source adds before a "clan_action"
// report goes out. The manager gets a source built on the fixture's locator, whose clan services
// ask the loopback server; each test sets its own routes and leaves some arguments empty. Fetching
// takes several frames, so the tests run frames until the recorder shows a report or the console
// shows an error. The recorder, consent and source sit in process-wide objects and are undone in
// TearDown.
class ClanAnalyticsSourceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        recorder_ = std::make_shared<Platform::RecordingAnalytics>();
        previous_ = Platform::Analytics::Install(recorder_);
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanMembersService>();
        meta_->Register<ClanInfoService>();
        AnalyticsManager::Instance()->SetClans(std::make_shared<ClanAnalyticsSource>(Locator()));
    }
    void TearDown() override {
        // Dropped before the base fixture goes down, because the source was built on that
        // fixture's locator.
        AnalyticsManager::Instance()->SetClans(nullptr);
        MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previous_);
        ClanFixture::TearDown();
    }
    std::vector<Platform::AnalyticsEvent> ClanActions() const {
        std::vector<Platform::AnalyticsEvent> found;
        for (const auto& event : TestSupport::WithCallerFields(recorder_->Events())) {
            if (event.Name == "clan_action") found.push_back(event);
        }
        return found;
    }
    // Stops as soon as enough reports are there and does not fail when they never come, so the
    // caller has to compare afterwards. It adds no extra frames, so a test for duplicates must run
    // some itself.
    void Until(size_t reports) {
        for (int i = 0; i < 200 && ClanActions().size() < reports; ++i) RunFrames(1);
    }

    std::shared_ptr<Platform::RecordingAnalytics> recorder_;
    std::shared_ptr<Platform::IAnalytics> previous_;
};

// Only the responses, without the envelope around them, so that each test can wrap them. The
// points 40 and 15 are what make the clan power 55.
const char* const MembersOfA =
    R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"o","RoleId":"owner"},)"
    R"({"UserId":"u-4242","RoleId":"elder"}]}},)"
    R"({"ArenaPointsResponse":{"UserId":"o","Points":40}},{"ArenaPointsResponse":{"UserId":"u-4242","Points":15}})";

TEST_F(ClanAnalyticsSourceTest, TheMissingClanMembersAndRegionAreFetchedThenReportedOnce) {
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")",
                             {.Body = R"({"ResponseCode":200,"Responses":[{"ClanMyClanResponse":{"ClanId":"A"}}]})"});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMembers")",
                             {.Body = std::string(R"({"ResponseCode":200,"Responses":[)") + MembersOfA + "]}"});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")",
                             {.Body = R"({"ResponseCode":200,"Responses":[{"ClanInfoResponse":{"ClanId":"A",)"
                                      R"("Name":"Alpha","RegionId":"country_de"}}]})"});
    // All four optional arguments are left out, so the clan id has to be asked for first and the
    // members and region after it. The cost of 0 adds no "cost" field to the report.
    AnalyticsManager::Instance()->SendClanActionEvent("promote", "o", 0, std::nullopt, std::nullopt, std::nullopt,
                                                      std::nullopt);
    Until(1);
    // The role is that of the player u-4242, not of the other user "o", who is the owner.
    EXPECT_EQ(ClanActions(),
              (std::vector<Platform::AnalyticsEvent>{
                  {"clan_action",
                   {{"clan_id", "A"}, {"members", "2"}, {"leader_user", "o"}, {"clan_power", "55"},
                    {"country", "DE"}, {"clan_action", "promote"}, {"clan_role", "elder"}, {"other_user", "o"}}}}));
    // A report sent twice would come within these frames.
    RunFrames(5);
    EXPECT_EQ(ClanActions().size(), 1u);
}

TEST_F(ClanAnalyticsSourceTest, ARegionTheTableLacksReportsNothingAndLogs) {
    // There is no route for the player's own clan, because the clan id is passed in below and need
    // not be looked up.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMembers")",
                             {.Body = std::string(R"({"ResponseCode":200,"Responses":[)") + MembersOfA + "]}"});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")",
                             {.Body = R"({"ResponseCode":200,"Responses":[{"ClanInfoResponse":{"ClanId":"A",)"
                                      R"("Name":"Alpha","RegionId":"atlantis"}}]})"});
    // The members can be fetched, so the region "atlantis" is the one thing that stops this
    // report.
    AnalyticsManager::Instance()->SendClanActionEvent("join", "", 0, std::string("A"), std::nullopt, std::nullopt,
                                                      std::nullopt);
    bool logged = false;
    for (int i = 0; i < 200 && !logged; ++i) {
        RunFrames(1);
        for (const auto& line : ConsoleErrors()) {
            // The action and the region must be in the same line, so an unrelated error cannot
            // satisfy the check.
            if (line.find("Exception when sending clan analytics event 'join': ") != std::string::npos &&
                line.find("atlantis") != std::string::npos) {
                logged = true;
            }
        }
    }
    EXPECT_TRUE(logged);
    // Checked only after the failure has been logged, so the list is not empty merely because the
    // sending was still under way.
    EXPECT_TRUE(ClanActions().empty());
}

}  // namespace
}  // namespace ClanTesting
