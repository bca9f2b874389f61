/*
 * Publishes game events on the service bus and checks what the campaign optimization reporter
 * makes of them: stored counters, and milestone events sent to both the app SDK and the
 * attribution SDK. The fixture brings the SDKs up first, and each test then creates its reporter
 * through Start. The tracking decision and the counters live in preferences, so they outlast the
 * reporter that wrote them within a test.
 */
#include "client/features/analytics/CampaignOptimizationReporter.h"

#include <gtest/gtest.h>

#include "SdkReportersFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/analytics/AttributionComponents.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/SquadEvents.h"
#include "meta/progression/LevelEvents.h"

namespace Client::Testing {
namespace {

using Type = CampaignOptimizationEventType;
using Strings = std::vector<std::string>;

// The helpers read the outcome from the recorded SDK calls and from the stored preferences, so
// most checks need nothing from inside the reporter.
class CampaignOptimizationReporterTest : public SdkReportersFixture {
protected:
    void SetUp() override {
        SdkReportersFixture::SetUp();
        // The SDKs are up: consent was given.
        AnalyticsWrapperCloudbase::Initialize();
        auto& node = engine_->CreateNode("ReferrixObject");
        auto referrix = std::make_shared<ReferrixObject>();
        // Both values are set before the component is added, and one frame runs afterwards, so the
        // engine has processed it before a test starts.
        referrix->devKey = "k";
        referrix->appID = "a";
        engine_->AddComponent(node, referrix);
        RunFrames(1);
    }
    std::unique_ptr<CampaignOptimizationReporter> Start(int32_t level) {
        // The level is captured by value, because the reporter keeps the callback after this
        // function has returned.
        auto reporter = std::make_unique<CampaignOptimizationReporter>([level] { return level; });
        reporter->Initialize(ServiceLocator::Instance());
        return reporter;
    }
    Strings AppEvents() const {
        Strings names;
        for (const auto& call : CallsNamed(app_->Calls(), "LogEvent")) names.emplace_back(call.Arguments.at("name").as_string());
        return names;
    }
    Strings AttributionEvents() const {
        Strings names;
        for (const auto& call : CallsNamed(attribution_->Calls(), "TrackEvent")) {
            names.emplace_back(call.Arguments.at("name").as_string());
        }
        return names;
    }
    std::string Stored(const std::string& key) const { return preferences_->GetString(key, "<none>"); }
};

// Tracking is switched on for an install first seen at level 1 and off for one first seen at level
// 2. The stored answer wins over the current level on later starts.
TEST_F(CampaignOptimizationReporterTest, TheTrackingDecisionIsTakenOncePerInstall) {
    auto reporter = Start(1);
    EXPECT_EQ(Stored("CampaignOptimizationIsTracking"), "1");
    EXPECT_TRUE(Logged("[CampaignOptimization] Enabled campaign optimization tracking"));
    EXPECT_TRUE(reporter->IsTrackingEnabled());
    // A later start on a higher level keeps it.
    reporter.reset();
    auto later = Start(7);
    EXPECT_TRUE(later->IsTrackingEnabled());
    EXPECT_FALSE(Logged("Disabled"));

    // Without the key the next start decides anew, like a fresh install.
    preferences_->DeleteKey("CampaignOptimizationIsTracking");
    later.reset();
    auto late = Start(2);
    EXPECT_EQ(Stored("CampaignOptimizationIsTracking"), "0");
    EXPECT_TRUE(Logged("[CampaignOptimization] Disabled campaign optimization tracking"));
    ServiceBus::Instance().Publish(Meta::Managers::EventLevelCompleted(2));
    // With tracking off the event leaves no trace, neither in preferences nor in the counter in
    // memory.
    EXPECT_EQ(Stored("CampaignOptimizationCounter_CampaignLevelFinish"), "<none>");
    EXPECT_EQ(late->GetCounterValue(Type::CampaignLevelFinish), 0);
}

TEST_F(CampaignOptimizationReporterTest, MilestonesAreSentAtTheConfiguredCountsAndCountingStopsPastTheLast) {
    auto reporter = Start(0);
    // Values 2, 4, 6 and 10 with "cl_level_{0}".
    Strings counters;
    // Thirteen events go past the last milestone, 10, to show where counting ends: the counter
    // still moves from 10 to 11, and at 11 it is beyond the maximum and stays there.
    for (int i = 1; i <= 13; ++i) {
        ServiceBus::Instance().Publish(Meta::Managers::EventLevelCompleted(i));
        counters.push_back(Stored("CampaignOptimizationCounter_CampaignLevelFinish"));
    }
    const Strings sent{"cl_level_2", "cl_level_4", "cl_level_6", "cl_level_10"};
    EXPECT_EQ(AppEvents(), sent);
    EXPECT_EQ(AttributionEvents(), sent);
    // The event goes out with an empty parameter object, not with null.
    EXPECT_EQ(CallsNamed(app_->Calls(), "LogEvent")[0].Arguments.at("parameters"), boost::json::object{});
    EXPECT_EQ(counters, (Strings{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "11", "11"}));
    EXPECT_TRUE(Logged("[CampaignOptimization] Sent event 'cl_level_2'"));
    EXPECT_EQ(reporter->GetSettings(Type::CampaignLevelFinish).MaxValue(), 10);
}

TEST_F(CampaignOptimizationReporterTest, OneEventCanCountSeveralOccurrences) {
    auto reporter = Start(1);
    // Shards: values 10 and 50; three at once count three.
    ServiceBus::Instance().Publish(Meta::Managers::EventHeroProgressChanged(4, 7, nullptr));
    // The difference between the two amounts is counted: 7 - 4 = 3.
    EXPECT_EQ(reporter->GetCounterValue(Type::HeroShardAdded), 3);
    // An unchanged amount and a falling one, 9 to 2, count nothing; a drop must not lower the
    // counter.
    ServiceBus::Instance().Publish(Meta::Managers::EventHeroProgressChanged(7, 7, nullptr));
    ServiceBus::Instance().Publish(Meta::Managers::EventHeroProgressChanged(9, 2, nullptr));
    EXPECT_EQ(reporter->GetCounterValue(Type::HeroShardAdded), 3);
    // Eight more take the counter from 3 to 11. The milestone at 10 is passed on the way and must
    // still be sent, so checking just the final count would miss it.
    ServiceBus::Instance().Publish(Meta::Managers::EventHeroProgressChanged(0, 8, nullptr));
    EXPECT_EQ(AppEvents(), Strings{"hero_shard_10"});
    // Troops: values 1, 5 and 10; four merges at once count four.
    ServiceBus::Instance().Publish(Meta::Managers::EventSquadUpgraded(nullptr, nullptr, false));
    // The first upgrade made 1, and the four merged squads bring it to 5, which is exactly the
    // second milestone.
    ServiceBus::Instance().Publish(Meta::Managers::EventSquadUpgradedMergeAll({"a", "b", "c", "d"}, {2, 2, 3, 3}));
    EXPECT_EQ(reporter->GetCounterValue(Type::TroopUpgrade), 5);
    ServiceBus::Instance().Publish(Meta::Managers::EventHeroUpgraded(nullptr, 1, 2));
    EXPECT_EQ(AppEvents(), (Strings{"hero_shard_10", "troop_upgrade_1", "troop_upgrade_5", "hero_upgrade_1"}));
}

// Also pins down two details of the counting: the cached maximum and the inclusive limit.
TEST_F(CampaignOptimizationReporterTest, ARepeatedValueSendsOncePerOccurrence) {
    CampaignOptimizationSettingsBlock block;
    block.values_ = {2, 2, 3};
    EXPECT_EQ(block.MaxValue(), 3);
    block.values_ = {9};
    // The new list holds 9, yet the answer stays 3, so values_ has to be complete before the first
    // MaxValue call.
    EXPECT_EQ(block.MaxValue(), 3);  // computed once
    auto reporter = Start(1);
    // Placing the counter at 2 skips the milestone at 1, so one more event reaches 3 and that is
    // the only one sent.
    reporter->SetCounterValue(Type::HeroUpgrade, 2);
    reporter->HandleEvent(Type::HeroUpgrade);  // 3: sent once
    EXPECT_EQ(AppEvents(), Strings{"hero_upgrade_3"});
    // A count equal to the maximum is still tracked; this is what lets the counter settle one
    // above it.
    EXPECT_TRUE(reporter->ShouldTrackData(5, 5));
    EXPECT_FALSE(reporter->ShouldTrackData(6, 5));
}

TEST_F(CampaignOptimizationReporterTest, WithoutConsentTheCountersCountButNothingLeaves) {
    // Undoes what SetUp brought up, before the reporter is created.
    AnalyticsWrapperCloudbase::Reset();
    ReferrixObject::Reset();
    auto reporter = Start(1);
    // Four events pass the milestones 2 and 4, so with the SDKs up there would be two sends to
    // each.
    for (int i = 0; i < 4; ++i) ServiceBus::Instance().Publish(Meta::Managers::EventLevelCompleted(i));
    EXPECT_EQ(reporter->GetCounterValue(Type::CampaignLevelFinish), 4);
    EXPECT_TRUE(AppEvents().empty());
    EXPECT_TRUE(AttributionEvents().empty());
}

}  // namespace
}  // namespace Client::Testing
