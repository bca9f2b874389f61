// The sample battle with the audio service attached to the client side: the death sounds and
// the music that follows the war leave every step's hash as the headless one.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "battle/world/BattleEvents.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/IUnitDeathSfxSource.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/SfxService.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/Assets.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Every unit's view has the same death clip.
class EveryUnitDeathClip final : public IUnitDeathSfxSource {
public:
    explicit EveryUnitDeathClip(std::shared_ptr<const Platform::Clip> clip) : clip_(std::move(clip)) {}
    // The unit is ignored, so all death sounds carry one clip name and can be counted by it.
    std::shared_ptr<const Platform::Clip> GetDeathSfx(const Battle::Unit&) override { return clip_; }

private:
    std::shared_ptr<const Platform::Clip> clip_;
};

// Counts the kills straight from the bus, apart from the audio code, to have a number the played
// sounds can be held against.
struct KillCounter {
    int32_t Kills = 0;
    void OnUnitKilled(const Battle::EventUnitKilled&) { ++Kills; }
};

// Gives the audio services what they need around a battle: a UI manager, a pump for engine tasks
// and the registered asset types. What is installed globally is kept or wiped so that the next
// test starts without it.
class AudioHashTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Install hands back the manager that was there before; it is kept so that TearDown can
        // put it back.
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        Platform::RegisterPlatformAssetTypes();
        RegisterSettingsAssetTypes();
    }
    void TearDown() override {
        // The hook goes first because it captures this fixture and uses the audio manager. Then
        // the manager and the pump are let go, and tasks still pending are run before the locator
        // and the bus are wiped.
        hook_.Remove();
        audio_.reset();
        pump_.reset();
        Tasks::TaskScheduler::Main().RunPending();
        UIManager::Install(previousUi_);
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<UIManager> previousUi_;
    std::shared_ptr<AudioManager> audio_;
    Platform::HookHandle hook_;
};

TEST_F(AudioHashTest, TheSampleBattleWithItsSoundsHashesAsTheHeadlessOne) {
    auto deathClip = std::make_shared<Platform::Clip>();
    deathClip->Name = "DeathTroop";
    deathClip->Length = 0.9f;
    KillCounter counter;
    // Passed to the harness, which plays the battle with it. It refers to the counter and the clip
    // by reference, so both must live until Play returns.
    const auto wiring = [&](Meta::Core::ServiceLocation::IServiceLocator& locator) {
        locator.Register<IUnitDeathSfxSource>(std::make_shared<EveryUnitDeathClip>(deathClip));
        locator.Register<AudioManager>();
        locator.Register<SfxService>();
        audio_ = locator.GetInstance<AudioManager>();
        // The result is not needed; the request makes sure the service is built here and not at
        // some later lookup.
        locator.GetInstance<SfxService>();
        ServiceBus::Instance().Subscribe<Battle::EventUnitKilled>(&counter, &KillCounter::OnUnitKilled);
        // The manager is stepped by this hook, once in the task step of a frame. The check covers
        // frames in which the pointer is empty.
        hook_ = Engine().AddFrameHook(Platform::FrameStep::Tasks, [this] {
            if (audio_) audio_->UpdateService();
        });
    };
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 1, 4000, wiring);
    ASSERT_TRUE(run.ClientDone) << run.Frames << " frames";
    ASSERT_TRUE(audio_);
    // The point of the test: one differing step hash would mean that the sounds or music had
    // touched the simulation.
    EXPECT_EQ(run.Client.StepHashes, run.Headless);

    // Without a kill the comparison of sounds and kills below would pass as 0 against 0 and prove
    // nothing.
    ASSERT_GT(counter.Kills, 0);
    int32_t deathSounds = 0;
    for (const auto& call : audio_->SharedSfxSource()->Calls()) {
        if (call.Clip == "DeathTroop") ++deathSounds;
    }
    EXPECT_EQ(deathSounds, counter.Kills);

    std::vector<std::string> tracks;
    for (const auto& line : Engine().Trace().Lines()) {
        if (line.Category == "audio" && line.Text.starts_with("music ")) {
            // Cuts out the word after the six characters of "music ". For a line starting "music
            // LOBBY " the next space is at 11, so 11 - 6 = 5 characters are taken. If no space
            // follows, the length is huge and substr takes the rest of the line.
            tracks.push_back(line.Text.substr(6, line.Text.find(' ', 6) - 6));
        }
    }
    ASSERT_GE(tracks.size(), 3u);
    EXPECT_EQ(tracks[0], "LOBBY");
    EXPECT_EQ(tracks[1], "BATTLE_BEGIN");
    // Both crowd tracks are accepted, so the test doesn't depend on how large the crowd is at that
    // moment.
    EXPECT_TRUE(tracks[2] == "BATTLE_CROWD_BIG" || tracks[2] == "BATTLE_CROWD_SMALL") << tracks[2];
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), "CROWN_GLEE"), tracks.end());
}

}  // namespace
}  // namespace Client::Tests
