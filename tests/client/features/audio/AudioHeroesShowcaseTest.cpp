// The hero showcase sounds: the start sound and the loop on their delays, the music turned down
// and back on the decibel curve, upgrades that play a set, and showcase models that start and
// stop it.

#include <gtest/gtest.h>

#include <cmath>

#include "AudioFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioHeroesShowcaseManager.h"
#include "client/features/audio/AudioManager.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroEvents.h"
#include "platform/Engine.h"
#include "platform/render/Audio.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

// Turns a linear volume into decibels: 0.4 gives about -7.96 and 0.8 about -1.94. Zero gives minus
// infinity, so a muted level has to be read from the mixer instead of computed here.
float Db(float volume) { return 20.0f * std::log10(volume); }

class AudioHeroesShowcaseTest : public AudioFixture {
protected:
    // The sliders are set before Start, so the first mixer levels already follow them: music at
    // 0.8, effects at 1.
    void SetUp() override {
        AudioFixture::SetUp();
        SetSliders(0.8f, 1.0f);
        Start();
        showcase_ = std::make_shared<AudioHeroesShowcaseManager>();
        showcase_->Initialize(ServiceLocator::Instance());
        // Install hands back what was installed before, and TearDown puts that back so the next
        // test doesn't meet this manager.
        previous_ = IHeroShowcaseAudio::Install(showcase_);
    }
    void TearDown() override {
        IHeroShowcaseAudio::Install(previous_);
        showcase_.reset();
        AudioFixture::TearDown();
    }
    // The delays keep their defaults, and the first test depends on that. Empty lists make a set
    // without sound that still counts as playing, which is enough to test the ducking alone.
    std::shared_ptr<AudioHeroesShowcase> Set(const std::vector<std::string>& start, const std::vector<std::string>& loop) {
        auto set = std::make_shared<AudioHeroesShowcase>();
        for (const auto& name : start) set->StartSounds.push_back(MakeClip(name, 0.1f));
        for (const auto& name : loop) set->LoopSounds.push_back(MakeClip(name, 0.1f));
        set->SoundLength = 2.0f;
        return set;
    }
    // Frames of 0.01 s; the showcase source's one-shots with the real time since the mark.
    void Watch(double seconds) {
        // Rounded and not truncated, because a quotient such as 5.6 / 0.01 may land just below 560
        // and lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / 0.01));
        for (int i = 0; i < frames; ++i) {
            // Calls past this count were made in the frame that follows, so each gets that frame's
            // time, exact to 0.01 s.
            const size_t count = showcase_->Source()->Calls().size();
            RunFrames(1, 0.01);
            const auto& calls = showcase_->Source()->Calls();
            for (size_t k = count; k < calls.size(); ++k) {
                heard_.emplace_back(calls[k].Clip, Platform::Time::RealtimeSinceStartup() - mark_);
            }
        }
    }
    void Mark() { mark_ = Platform::Time::RealtimeSinceStartup(); }

    std::shared_ptr<AudioHeroesShowcaseManager> showcase_;
    std::shared_ptr<IHeroShowcaseAudio> previous_;
    // Clip name and seconds since the mark, in the order played. Nothing clears it between calls
    // of Watch.
    std::vector<std::pair<std::string, float>> heard_;
    float mark_ = 0.0f;
};

TEST_F(AudioHeroesShowcaseTest, TheStartSoundAndTheLoopComeOnTheirDelaysAndTheLoopRunsOnForEver) {
    const auto set = Set({"start"}, {"a", "b"});
    EXPECT_FLOAT_EQ(set->StartDelay, 0.15f);
    EXPECT_FLOAT_EQ(set->LoopDelay, 1.15f);
    EXPECT_FLOAT_EQ(set->IntervalBetweenLoops, 1.4f);
    Mark();
    showcase_->Play(set, false);
    Watch(5.6);
    ASSERT_EQ(heard_.size(), 5u);
    // The loop takes its sounds in turn, 1.4 s apart: 1.15, 2.55, 3.95, 5.35. The next would come
    // at 6.75, after the 5.6 s watched, hence five in all.
    const std::vector<std::pair<std::string, float>> expected{
        {"start", 0.15f}, {"a", 1.15f}, {"b", 2.55f}, {"a", 3.95f}, {"b", 5.35f}};
    // The loop is made by the delayed call inside a tween step, so it starts with the next
    // frame's step: up to two frames late, then 1.4 s apart.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard_[i].first, expected[i].first) << i;
        EXPECT_NEAR(heard_[i].second, expected[i].second, i == 0 ? 0.011f : 0.021f) << i;
    }
    // Starts at 2 because the gap before the first loop sound is 1.15 - 0.15 = 1.0 s and not the
    // loop interval.
    for (size_t i = 2; i < heard_.size(); ++i) EXPECT_NEAR(heard_[i].second - heard_[i - 1].second, 1.4f, 0.011f) << i;
    EXPECT_TRUE(showcase_->IsPlaying());
    showcase_->Stop();
    EXPECT_FALSE(showcase_->IsPlaying());
    EXPECT_FALSE(showcase_->Source()->Enabled());
}

TEST_F(AudioHeroesShowcaseTest, DuckingTurnsTheMusicDownToHalfAndBackOnTheDecibelCurve) {
    // With no clips in the set, the ducking and the playing state are all that is left to observe.
    showcase_->Play(Set({}, {}), true);
    EXPECT_TRUE(showcase_->IsPlaying());
    RunSeconds(0.8);
    // 0.4 is half of the 0.8 slider. The level is down by 0.8 s, still down at 2.8 s and back by
    // 3.8 s.
    EXPECT_NEAR(Level("MusicVolume"), Db(0.4f), 0.05f);
    RunSeconds(2.0);
    EXPECT_NEAR(Level("MusicVolume"), Db(0.4f), 0.05f) << "held for the sound's length";
    RunSeconds(1.0);
    EXPECT_NEAR(Level("MusicVolume"), Db(0.8f), 0.05f);
    RunSeconds(5.0);
    EXPECT_TRUE(showcase_->IsPlaying()) << "until Stop";
    showcase_->Stop();
    EXPECT_FALSE(showcase_->IsPlaying());

    SetSliders(0.0f, 1.0f);
    audio_->RefreshVolume();
    // Read back from the mixer, since Db(0) is not a finite number. The exact comparison below
    // then shows that ducking wrote nothing else.
    const float silent = Level("MusicVolume");
    showcase_->Play(Set({}, {}), true);
    RunSeconds(1.0);
    EXPECT_EQ(Level("MusicVolume"), silent) << "music off: not touched";
}

TEST_F(AudioHeroesShowcaseTest, AnUpgradePastLevelOnePlaysTheHerosSetWithDucking) {
    Model::Configs::HeroConfig knight;
    knight.SetKey("ember_knight");
    Model::Configs::HeroConfig stranger;
    stranger.SetKey("no_such_hero");
    // The two cases that must stay silent come first, because a set that has started would keep
    // IsPlaying true for them.
    Meta::Managers::EventHeroUpgraded first(&knight, 0, 1);
    ServiceBus::Instance().Publish(first);
    EXPECT_FALSE(showcase_->IsPlaying());
    Meta::Managers::EventHeroUpgraded unknown(&stranger, 1, 2);
    ServiceBus::Instance().Publish(unknown);
    EXPECT_FALSE(showcase_->IsPlaying());
    // The test adds no set for this key, so one has to be among the loaded assets.
    Meta::Managers::EventHeroUpgraded second(&knight, 1, 2);
    ServiceBus::Instance().Publish(second);
    EXPECT_TRUE(showcase_->IsPlaying());
    RunSeconds(0.8);
    EXPECT_NEAR(Level("MusicVolume"), Db(0.4f), 0.05f);
}

TEST_F(AudioHeroesShowcaseTest, HidingAShowcaseModelStopsItsLoopAndPutsTheMusicBackAtOnce) {
    auto& model = Engine().CreateNode("Showcase");
    // The node is inactive while the player is filled in and added, so activating it is what
    // starts the showcase, with the set and the ducking flag already in place.
    Engine().SetActive(model, false);
    auto player = std::make_shared<HeroShowcaseAudioPlayer>();
    player->showcase_ = Set({"start"}, {"a"});
    player->duckMusic_ = true;
    Engine().AddComponent(model, player);
    Engine().SetActive(model, true);
    EXPECT_TRUE(showcase_->IsPlaying());
    RunSeconds(1.5);
    // At 1.5 s the music is still held at about -7.96 dB, below the -6.02 dB of Db(0.5), so hiding
    // the model happens in the middle of the ducking.
    EXPECT_LT(Level("MusicVolume"), Db(0.5f));
    Engine().SetActive(model, false);
    EXPECT_FALSE(showcase_->IsPlaying());
    // No frame has run since the node was hidden, so a fade back would still show the low level
    // here.
    EXPECT_NEAR(Level("MusicVolume"), Db(0.8f), 0.001f);

    player->SetAudioEnabled(false);
    Engine().SetActive(model, true);
    EXPECT_FALSE(showcase_->IsPlaying()) << "its audio is off";
}

}  // namespace
}  // namespace Client::Tests
