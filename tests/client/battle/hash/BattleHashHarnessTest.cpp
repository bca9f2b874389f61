// A bundled battle through the client at steady and jittery frame times, with one worker and
// with sixteen, step by step against the headless runner.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "battle/input/CommandLog.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

class BattleHashHarnessTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    }
    void TearDown() override {
        pump_.reset();
        Tasks::TaskScheduler::Main().RunPending();
        UIManager::Install(previousUi_);
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<UIManager> previousUi_;
};

TEST_F(BattleHashHarnessTest, EveryStepOfTheClientBattleHashesAsTheHeadlessOne) {
    struct Case {
        std::string label;
        std::vector<double> frameTimes;
    };
    const std::vector<Case> cases{
        {"steady 0.02 s", {0.02}},
        {"1/60 s", {1.0 / 60.0}},
        {"jittery", {0.016, 0.034, 0.021, 0.05, 0.011, 0.072, 0.025, 0.0, 0.043, 0.018}},
    };
    for (const int32_t workers : {1, 16}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label + ", " + std::to_string(workers) + " workers");
            const HashRun run = BattleHashHarness::Play("campaign_valley", c.frameTimes, workers, 4000);
            ASSERT_TRUE(run.ClientDone) << run.Frames << " frames";
            ASSERT_FALSE(run.Client.StepHashes.empty());
            EXPECT_EQ(run.Client.StepHashes, run.Headless);
            EXPECT_TRUE(run.Client.Outcome.Finished);
            EXPECT_EQ(run.Client.Outcome.Steps, static_cast<int32_t>(run.Client.StepHashes.size()));
        }
    }
}

}  // namespace
}  // namespace Client::Tests

namespace Client::Tests {
namespace {

TEST_F(BattleHashHarnessTest, TheClientEndsTheRecordAsTheRecordPlaysHeadlessWithItsOwnLog) {
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 4000);
    const auto headless = BattleHashHarness::PlayHeadless(BattleHashHarness::RecordText("campaign_valley"),
                                                          Battle::ReadCommandLog(BattleHashHarness::CommandsText(
                                                              "campaign_valley")),
                                                          1, 100000);
    ASSERT_FALSE(headless.empty());
    EXPECT_EQ(run.Client.Outcome.Steps, static_cast<int32_t>(headless.size()));
    EXPECT_EQ(run.Client.Outcome.Hash, headless.back());
    EXPECT_TRUE(run.Client.Outcome.PlayerWin);
    // The finisher was asked once, with the model's result.
    EXPECT_TRUE(run.ClientDone);
}

}  // namespace
}  // namespace Client::Tests

namespace Client::Tests {
namespace {

// The report reads the same battle: the winner it marks is the headless one, what one side
// dealt the other received, and only the winner has units left.
TEST_F(BattleHashHarnessTest, TheClientBattleReportAddsUpToTheHeadlessResult) {
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 4000);
    ASSERT_TRUE(run.ClientDone);
    const auto& player = run.Client.ReportPlayer;
    const auto& enemy = run.Client.ReportEnemy;
    EXPECT_EQ(player.IsWin, run.Client.Outcome.PlayerWin);
    EXPECT_NE(enemy.IsWin, run.Client.Outcome.PlayerWin);
    EXPECT_GT(player.DamageDealt, 0.0f);
    EXPECT_FLOAT_EQ(player.DamageDealt, enemy.DamageReceived);
    EXPECT_FLOAT_EQ(enemy.DamageDealt, player.DamageReceived);
    EXPECT_GT(player.UnitsCount, 0.0f);
    EXPECT_EQ(enemy.UnitsCount, 0.0f);
    EXPECT_GT(player.Lifetime, 0.0f);
    EXPECT_GT(enemy.Lifetime, 0.0f);
    std::cout << Ember::FormatReportTotals("player", player) << "\n" << Ember::FormatReportTotals("enemy", enemy) << "\n";
}

}  // namespace
}  // namespace Client::Tests
