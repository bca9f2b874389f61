// Particles and trails on game time, audio sources and the mixer.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "base/Exceptions.h"
#include "platform/render/Audio.h"
#include "platform/render/Particles.h"

namespace PlatformTests {
namespace {

using namespace Platform;

class ParticlesTest : public RenderFixture {
protected:
    // Frames of 0.25 s until the system is no longer alive (at most 100).
    int FramesAlive(ParticleSystem& system) {
        // The cap makes a system that never dies come back as 100, so a wrong count fails the test
        // instead of hanging it.
        int frames = 0;
        while (system.IsAlive() && frames < 100) {
            // 0.25 is exact in binary, so times added up from these frames can be compared without
            // a tolerance.
            RunFrames(1, 0.25);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ParticlesTest, ANonLoopingSystemLivesForItsDurationPlusTheStartLifetimeOfGameTime) {
    struct Case {
        double timeScale;
        int frames;
    };
    // Duration 2 plus lifetime 1 is 3 s of game time: 12 frames of 0.25 s at scale 1, or 24 at
    // scale 0.5, where a frame adds only 0.125 s.
    for (const Case& c : {Case{1.0, 12}, Case{0.5, 24}}) {
        auto system = Add<ParticleSystem>(Engine().CreateNode("Sparks"));
        system->SetLoop(false);
        system->SetDuration(2.0f);
        system->SetStartLifetime(1.0f);
        Engine().Clock().SetTimeScale(c.timeScale);
        EXPECT_FALSE(system->IsAlive());
        system->Play();
        EXPECT_EQ(FramesAlive(*system), c.frames) << c.timeScale;
        EXPECT_FALSE(system->IsEmitting());
    }
}

TEST_F(ParticlesTest, ALoopingSystemLivesUntilItsLifetimeAfterStopAndClearEndsItAtOnce) {
    auto system = Add<ParticleSystem>(Engine().CreateNode("Smoke"));
    system->SetDuration(1.0f);
    system->SetStartLifetime(1.0f);
    system->Play();
    // 5 s is well past the 1 s duration, so being alive here depends on looping, which is on
    // without a SetLoop call.
    RunFrames(20, 0.25);
    EXPECT_TRUE(system->IsAlive());
    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    // Stop ends emission only; a particle born just before it still has its 1 s lifetime, four
    // frames, to live.
    EXPECT_EQ(FramesAlive(*system), 4);

    system->Play();
    RunFrames(2, 0.25);
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
    RunFrames(1, 0.25);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticlesTest, ASystemOnAnInactiveNodeDoesNotAdvance) {
    auto& node = Engine().CreateNode("Hidden");
    auto system = Add<ParticleSystem>(node);
    system->SetLoop(false);
    system->SetDuration(0.5f);
    system->SetStartLifetime(0.5f);
    system->Play();
    // The node is switched off after Play, so the system is playing but gets no time: 2.5 s pass,
    // and its full 0.5 + 0.5 s, four frames, is still left afterwards.
    Engine().SetActive(node, false);
    RunFrames(10, 0.25);
    EXPECT_EQ(system->Time(), 0.0);
    Engine().SetActive(node, true);
    EXPECT_EQ(FramesAlive(*system), 4);
}

TEST_F(ParticlesTest, PlayStopAndClearReachTheSystemsBelowUnlessToldOtherwise) {
    auto& root = Engine().CreateNode("Effect");
    auto& hidden = Engine().CreateChild("Hidden", &root);
    auto& leaf = Engine().CreateChild("Leaf", &hidden);
    auto top = Add<ParticleSystem>(root);
    auto inner = Add<ParticleSystem>(leaf);
    // The middle node has no system and is inactive, so the calls on the root must walk past both
    // to reach the leaf.
    Engine().SetActive(hidden, false);
    top->Play(false);
    EXPECT_FALSE(inner->IsEmitting());
    top->Play();
    EXPECT_TRUE(inner->IsEmitting());
    top->Stop();
    EXPECT_FALSE(inner->IsEmitting());
    EXPECT_TRUE(inner->IsAlive());
    top->Clear();
    EXPECT_FALSE(inner->IsAlive());
    EXPECT_FALSE(top->IsAlive());
    // Every Play that reached a system counts, even one that found it emitting.
    EXPECT_EQ(top->PlayCalls(), 2);
    // Play(false) stopped at the root, so the inner system counts one call fewer.
    EXPECT_EQ(inner->PlayCalls(), 1);
}

TEST_F(ParticlesTest, ATrailKeepsItsLastSecondsAndClearEmptiesIt) {
    auto& node = Engine().CreateNode("Arrow");
    auto trail = Add<TrailRenderer>(node);
    trail->SetTime(0.5f);
    for (int i = 1; i <= 4; ++i) {
        node.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        RunFrames(1, 0.25);
    }
    // The frames end at 0.25, 0.5, 0.75 and 1 s. At 1 s the point x = 2 is exactly 0.5 s old and
    // already dropped, which leaves 3 and 4, oldest first.
    ASSERT_EQ(trail->PositionCount(), 2);
    EXPECT_EQ(trail->GetPosition(0), (Vector3{3, 0, 0}));
    EXPECT_EQ(trail->GetPosition(1), (Vector3{4, 0, 0}));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(false);
    RunFrames(1, 0.25);
    EXPECT_EQ(trail->PositionCount(), 0);
}

class AudioTest : public RenderFixture {
protected:
    static std::shared_ptr<const Clip> MakeClip(std::string name, float length) {
        auto clip = std::make_shared<Clip>();
        clip->Name = std::move(name);
        clip->Length = length;
        return clip;
    }
    AudioMixer mixer_{"Main", {"Master", "Music", "SFX"}, {{"MusicVolume", 0.0f}, {"SfxVolume", -5.0f}}};
};

TEST_F(AudioTest, PlaysAreRecordedWithClipVolumeGroupAndPitch) {
    auto source = Add<AudioSource>(Engine().CreateNode("Voice"));
    source->SetOutputGroup(mixer_.FindGroup("SFX"));
    source->SetVolume(0.8f);
    // A one-shot records its own 0.7 rather than 0.8 x 0.7, and does not make the source count as
    // playing.
    source->PlayOneShot(MakeClip("hit", 0.2f), 0.7f);
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(MakeClip("theme", 0.5f));
    source->Play();
    // Group and pitch change after Play, so its record must be a snapshot; only the Stop entry
    // shows the new values.
    source->SetOutputGroup({});
    source->SetPitch(1.5f);
    source->Stop();
    const std::vector<AudioCall> expected = {
        {AudioCallKind::PlayOneShot, "hit", 0.7f, "SFX", 1.0f},
        {AudioCallKind::Play, "theme", 0.8f, "SFX", 1.0f},
        {AudioCallKind::Stop, "theme", 0.8f, "", 1.5f},
    };
    EXPECT_EQ(source->Calls(), expected);
    EXPECT_THROW(source->PlayOneShot(nullptr), Ember::ArgumentNullException);
    EXPECT_FALSE(mixer_.FindGroup("Voices").IsAlive());
}

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTimeUnlessItLoops) {
    auto source = Add<AudioSource>(Engine().CreateNode("Music"));
    source->SetClip(MakeClip("theme", 0.5f));
    // Game time stands still here, so only real time can end the 0.5 s clip, after two frames.
    Engine().Clock().SetTimeScale(0.0);
    source->Play();
    RunFrames(1, 0.25);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(1, 0.25);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    source->Play();
    RunFrames(3, 0.25);
    EXPECT_TRUE(source->IsPlaying());
    // Three frames are 0.75 s; the 0.5 s clip has wrapped round once.
    EXPECT_EQ(source->Time(), 0.25);
    source->SetClip(nullptr);
    RunFrames(1, 0.25);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AnExposedParameterReadsBackAndAnUnknownOneChangesNothing) {
    EXPECT_TRUE(mixer_.SetFloat("MusicVolume", -10.0f));
    float value = 99.0f;
    EXPECT_TRUE(mixer_.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -10.0f);
    EXPECT_FALSE(mixer_.SetFloat("Reverb", 1.0f));
    // Reset to a marker, since a failed read must leave the caller's value alone.
    value = 99.0f;
    EXPECT_FALSE(mixer_.GetFloat("Reverb", value));
    EXPECT_EQ(value, 99.0f);
    // The refused Reverb write leaves no record.
    EXPECT_EQ(mixer_.Writes(), (std::vector<MixerWrite>{{"MusicVolume", -10.0f}}));
    EXPECT_THROW(AudioMixer("Dup", {"A", "A"}, {}), Ember::ArgumentException);
}

}  // namespace
}  // namespace PlatformTests
