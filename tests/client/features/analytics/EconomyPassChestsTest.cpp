// The chests passed on the glory road and the seasonal battle pass, over the device's meta and
// the bundled tracks: one "chest_action" per passed level whose reward is a chest, in order.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/features/analytics/EconomyAnalytics.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/GloryRoadService.h"
#include "platform/Analytics.h"
#include "support/AnalyticsFields.h"

namespace {

using namespace Client;
using Chest = std::pair<const char*, const char*>;  // chest id, source

// Publishes level changes on the service bus and compares the chest reports that come out with a
// table of expected ones. The fixture installs a recording analytics sink, gives consent and
// subscribes the economy handlers that turn glory road and battle pass changes into "chest_action"
// events. ChestActions() hands back what was recorded since its last call, so the cases of one
// table share a recorder without seeing each other's reports.
class EconomyPassChestsTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        recorder_ = std::make_shared<Platform::RecordingAnalytics>();
        // Install returns the sink that was in place. It is kept because the sink is shared by the
        // whole process and TearDown has to put it back.
        previous_ = Platform::Analytics::Install(recorder_);
        MetricsWrapper::Instance().Reset();
        // Consent comes after Reset, so the answer given here is the last one written to the
        // shared wrapper.
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
        economy_ = std::make_unique<Analytics::EconomyAnalytics>(*AnalyticsManager::Instance(), Locator());
        economy_->SubscribeChestAction();
        economy_->SubscribeBattlePassChests();
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        clock_->SetExecuting(true);
    }
    void TearDown() override {
        clock_->SetExecuting(false);
        // The handlers go first, while the locator they were built on still exists; the base
        // TearDown comes last for the same reason.
        economy_.reset();
        MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previous_);
        ClientMetaFixture::TearDown();
    }

    // The chest reports since the last call.
    std::vector<Platform::AnalyticsEvent> ChestActions() {
        // Expected() lists just the fields that the caller supplies, so the recorded events are
        // brought to that form before they are compared.
        const auto events = TestSupport::WithCallerFields(recorder_->Events());
        std::vector<Platform::AnalyticsEvent> found;
        for (size_t i = seen_; i < events.size(); ++i) {
            if (events[i].Name == "chest_action") found.push_back(events[i]);
        }
        // Moves past every event, chest or not, because seen_ is an index into the whole
        // recording. With five events recorded, two of them chests, the next call starts at index
        // 5.
        seen_ = events.size();
        return found;
    }
    static std::vector<Platform::AnalyticsEvent> Expected(const std::vector<Chest>& chests) {
        std::vector<Platform::AnalyticsEvent> events;
        for (const auto& [chest, source] : chests) {
            events.push_back({"chest_action",
                              {{"action", "get"}, {"chest_id", chest}, {"reward_id", std::nullopt}, {"source", source}}});
        }
        return events;
    }

    std::shared_ptr<Platform::RecordingAnalytics> recorder_;
    std::shared_ptr<Platform::IAnalytics> previous_;
    std::unique_ptr<Analytics::EconomyAnalytics> economy_;
    size_t seen_ = 0;
};

TEST_F(EconomyPassChestsTest, EachGloryRoadLevelPassedWithAChestReportsIt) {
    Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentGloryRoadIdRef());
    // Levels 2 and 4 give chests; 1, 3 and 5 do not.
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<Chest> chests;
    };
    // The starting level is excluded and the final one included. 2 -> 5 passes levels 3, 4 and 5
    // and reports the chest of level 4 alone; 4 -> 4 passes nothing, although level 4 has a chest.
    const std::vector<Case> cases = {
        {2, 5, {{"chest_troops_large", "glory_road"}}},
        {0, 5, {{"chest_troops_small", "glory_road"}, {"chest_troops_large", "glory_road"}}},
        {4, 4, {}},
    };
    for (const auto& c : cases) {
        ServiceBus::Instance().Publish(Meta::BusEvents::EventGloryRoadLevelChanged(c.from, c.to));
        EXPECT_EQ(ChestActions(), Expected(c.chests)) << c.from << " -> " << c.to;
    }
}

TEST_F(EconomyPassChestsTest, TheSeasonalPassReportsFreeThenPremiumChestsPerLevelPassed) {
    auto& pass = Get<Meta::Managers::BattlePassManager>();
    pass.ActivateFirstTime();
    // Without an active pass the cases below would mean nothing, so the test stops here.
    ASSERT_TRUE(pass.IsActive());
    // Level 1: gold free, a small chest premium; 2: large chests; 3: small free, large premium;
    // past the last level the loop row's small chest on both tracks.
    struct Case {
        bool upgraded;
        int32_t from;
        int32_t to;
        std::vector<Chest> chests;
    };
    // Without the upgrade, 0 -> 2 reports just the free chest of level 2. With it, level 1 adds
    // its premium chest and level 2 reports twice. In 2 -> 4, level 4 lies past the last row, so
    // the loop row supplies the final two small chests.
    const std::vector<Case> cases = {
        {false, 0, 2, {{"chest_troops_large", "glory_road"}}},
        {true, 0, 2,
         {{"chest_troops_small", "glory_road"}, {"chest_troops_large", "glory_road"}, {"chest_troops_large", "glory_road"}}},
        {true, 2, 4,
         {{"chest_troops_small", "glory_road"},
          {"chest_troops_large", "glory_road"},
          {"chest_troops_small", "glory_road"},
          {"chest_troops_small", "glory_road"}}},
    };
    for (const auto& c : cases) {
        // The event carries levels but no upgrade state, so the flag has to be set on the pass
        // before publishing.
        pass.SetIsUpgraded(c.upgraded);
        // The event's pass type is not read: the seasonal pass is the one examined.
        ServiceBus::Instance().Publish(Meta::BusEvents::BattlePass::EventBattlePassLevelChanged(nullptr, c.from, c.to));
        EXPECT_EQ(ChestActions(), Expected(c.chests)) << c.upgraded << " " << c.from << " -> " << c.to;
    }
}

}  // namespace
