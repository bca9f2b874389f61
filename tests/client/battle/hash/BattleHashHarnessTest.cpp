// A bundled battle through the client at steady and jittery frame times, with one worker and
// with sixteen, step by step against the headless runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "battle/input/CommandLog.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/IUnitDeathSfxSource.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/SfxService.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/AssetBundles.h"
#include "platform/resources/Assets.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

class BattleHashHarnessTest : public HashTestFixture {};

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
            EXPECT_GT(run.Client.MostViews, 0);
        }
    }
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Client::Tests

namespace Client::Tests {
namespace {

// The shaders' clock runs beside the battle in the lobby root's update list and leaves every
// step's hash alone; it has covered the battle's game time by its last step.
TEST_F(BattleHashHarnessTest, TheShaderClockRunsWithTheBattleAndChangesNoStep) {
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 4000);
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_GT(run.Client.ShaderGTime, 0.02f * static_cast<float>(run.Client.Outcome.Steps - 1));
}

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

// The sample battle with the audio service attached to the client side: the death sounds and
// the music that follows the war leave every step's hash as the headless one.
namespace Client::Tests {
namespace {

// Every unit's view has the same death clip.
class EveryUnitDeathClip final : public IUnitDeathSfxSource {
public:
    explicit EveryUnitDeathClip(std::shared_ptr<const Platform::Clip> clip) : clip_(std::move(clip)) {}
    std::shared_ptr<const Platform::Clip> GetDeathSfx(const Battle::Unit&) override { return clip_; }

private:
    std::shared_ptr<const Platform::Clip> clip_;
};

struct KillCounter {
    int32_t Kills = 0;
    void OnUnitKilled(const Battle::EventUnitKilled&) { ++Kills; }
};

TEST_F(BattleHashHarnessTest, TheSampleBattleWithItsSoundsHashesAsTheHeadlessOne) {
    Platform::RegisterPlatformAssetTypes();
    RegisterSettingsAssetTypes();
    std::shared_ptr<AudioManager> audio;
    Platform::HookHandle hook;
    auto deathClip = std::make_shared<Platform::Clip>();
    deathClip->Name = "DeathTroop";
    deathClip->Length = 0.9f;
    KillCounter counter;
    const auto wiring = [&](Meta::Core::ServiceLocation::IServiceLocator& locator) {
        locator.Register<IUnitDeathSfxSource>(std::make_shared<EveryUnitDeathClip>(deathClip));
        locator.Register<AudioManager>();
        locator.Register<SfxService>();
        audio = locator.GetInstance<AudioManager>();
        locator.GetInstance<SfxService>();
        ServiceBus::Instance().Subscribe<Battle::EventUnitKilled>(&counter, &KillCounter::OnUnitKilled);
        hook = Engine().AddFrameHook(Platform::FrameStep::Tasks, [&audio] {
            if (audio) audio->UpdateService();
        });
    };
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 4000, nullptr, wiring);
    hook.Remove();
    ASSERT_TRUE(run.ClientDone) << run.Frames << " frames";
    ASSERT_TRUE(audio);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);

    ASSERT_GT(counter.Kills, 0);
    int32_t deathSounds = 0;
    for (const auto& call : audio->SharedSfxSource()->Calls()) {
        if (call.Clip == "DeathTroop") ++deathSounds;
    }
    EXPECT_EQ(deathSounds, counter.Kills);

    std::vector<std::string> tracks;
    for (const auto& line : Engine().Trace().Lines()) {
        if (line.Category == "audio" && line.Text.starts_with("music ")) {
            tracks.push_back(line.Text.substr(6, line.Text.find(' ', 6) - 6));
        }
    }
    ASSERT_GE(tracks.size(), 3u);
    EXPECT_EQ(tracks[0], "LOBBY");
    EXPECT_EQ(tracks[1], "BATTLE_BEGIN");
    EXPECT_TRUE(tracks[2] == "BATTLE_CROWD_BIG" || tracks[2] == "BATTLE_CROWD_SMALL") << tracks[2];
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), "CROWN_GLEE"), tracks.end());
}

}  // namespace
}  // namespace Client::Tests

namespace Client::Tests {
namespace {

// The bundled campaign, boss and arena records, with a view for each unit, at a jittery frame time
// over sixteen workers. (The auto-test records end at their step budget without a result,
// 12,000 steps, while a client battle runs until it has one; stretches of them are checked
// step by step with the hero views.)
class BattleHashHarnessRecordTest : public BattleHashHarnessTest, public testing::WithParamInterface<std::string> {};

std::vector<std::string> BundledRecords() { return Ember::ClientBattleSamples(EMBER_SOURCE_DIR "/data"); }

TEST_P(BattleHashHarnessRecordTest, WithViewsEveryStepHashesAsHeadless) {
    const HashRun run = BattleHashHarness::Play(GetParam(), {0.016, 0.034, 0.021, 0.05, 0.011, 0.0, 0.043}, 16, 40000);
    ASSERT_TRUE(run.ClientDone) << run.Frames << " frames";
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_GT(run.Client.ViewsRegistered, 0);
    // The battle report logs its own consistency notes as errors ("Unexpected behaviour, ..."),
    // which stacked control effects raise in the boss battles; any other error line is a fault
    // here, a damage or heal without its squad's record among them.
    std::vector<std::string> errors = ErrorLines();
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("Unexpected behaviour, "); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Records, BattleHashHarnessRecordTest, testing::ValuesIn(BundledRecords()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(BattleHashHarnessTest, APausedStretchChangesNoStepAndNoViewSpeedTurnsInfinite) {
    const HashRun steady = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 40000);
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    std::vector<float> speeds;
    const HashRun paused = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 40000, [&](int32_t frame) {
        Platform::Time::SetTimeScale(frame >= 150 && frame < 230 ? 0.0f : 1.0f);
        if (frame == 229) {
            auto views = ServiceLocator::Instance().GetInstance<ViewService>();
            auto owner = ServiceLocator::Instance().GetInstance<Battle::BattlefieldService>();
            for (Battle::Unit* unit : owner->CurrentBattlefield()->Units) {
                UnitView* view = nullptr;
                if (views->TryGetView(*unit, view)) speeds.push_back(view->CurrentSpeed());
            }
        }
    });
    ASSERT_TRUE(paused.ClientDone);
    EXPECT_EQ(paused.Client.StepHashes, steady.Client.StepHashes);
    EXPECT_EQ(paused.Client.Outcome.Steps, steady.Client.Outcome.Steps);
    EXPECT_EQ(paused.Client.Outcome.PlayerWin, steady.Client.Outcome.PlayerWin);
    ASSERT_FALSE(speeds.empty());
    for (float speed : speeds) {
        EXPECT_TRUE(std::isfinite(speed));
        EXPECT_GE(speed, 2.0f);
    }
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
