// A bundled battle through the client at steady and jittery frame times, with one worker and
// with sixteen, step by step against the headless runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "battle/world/BattleEvents.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/IUnitDeathSfxSource.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/SfxService.h"
#include "platform/resources/Assets.h"
#include "battle/input/CommandLog.h"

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
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 4000, wiring);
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
