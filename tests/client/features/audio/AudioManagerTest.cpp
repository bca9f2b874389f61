// The audio manager's mixer levels and sound effects: single clips, clip groups with their
// chance, delays and spacing, one-shots that end with their clip, looped effects, the pool of
// effect sources, inventory sounds and the death sounds of killed units.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "base/Exceptions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "client/core/IUnitDeathSfxSource.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/SfxService.h"
#include "meta/army/SquadEvents.h"
#include "platform/SceneNode.h"

namespace Client::Tests {
namespace {

using Platform::AudioCall;
using Platform::AudioCallKind;

// Reads the manager's state through its root node, its table of playing one-shots and its count of
// sources, so the tests need no access to its inner parts.
class AudioManagerTest : public AudioFixture {
protected:
    // Every play call of the effect sources made so far (the shared one included).
    std::vector<AudioCall> Plays() const {
        // The calls are grouped by source and not sorted by time. The last entry is the newest
        // play only if the newest call went to the last source under the root.
        std::vector<AudioCall> plays;
        for (const auto& node : audio_->Root()->Children()) {
            // Children with another name are passed over, so their calls can't change the counts.
            if (node->Name() != AudioManager::SfxSourceName) continue;
            for (const auto& call : node->GetComponent<Platform::AudioSource>()->Calls()) {
                if (call.Kind != AudioCallKind::Stop) plays.push_back(call);
            }
        }
        return plays;
    }
    // The first playing one-shot, copied.
    AudioManager::SfxInfo FirstInfo() const {
        // Callers need at least one entry. The expectation records a failure but doesn't leave the
        // function, and ASSERT can't be used in one that returns a value.
        EXPECT_GT(audio_->ClipInfos().Count(), 0);
        return (*audio_->ClipInfos().begin()).second;
    }
    // Sources handed out for effects, the shared one left out.
    int32_t InUse() const { return audio_->SfxSourcesInUse() - 1; }
};

TEST_F(AudioManagerTest, TheSlidersSetTheChannelsOnTheDecibelCurve) {
    struct Case {
        float music;
        float sfx;
        float musicDb;
        float sfxDb;
    };
    Start();
    // The curve is 20 * log10(volume): 0.1 gives -20 and 0.5 gives -6.0206. By the curve 0.001
    // would be -60, yet it already gets the floor of -80, while 0.0011 just above it follows the
    // curve to -59.172.
    for (const Case& c : {Case{1.0f, 0.1f, 0.0f, -20.0f}, Case{0.5f, 1.0f, -6.0206f, 0.0f},
                          Case{0.001f, 0.0f, -80.0f, -80.0f}, Case{0.0f, 0.0011f, -80.0f, -59.172f}}) {
        SetSliders(c.music, c.sfx);
        audio_->RefreshVolume();
        EXPECT_NEAR(Level("MusicVolume"), c.musicDb, 1e-3) << c.music;
        // The one effects slider drives all three of these parameters.
        for (const char* parameter : {"SFXVolume", "BattleVolume", "BattleSkillsVolume"}) {
            EXPECT_NEAR(Level(parameter), c.sfxDb, 1e-3) << parameter << " at " << c.sfx;
        }
    }
}

TEST_F(AudioManagerTest, WithoutTheSettingsSectionTheLevelsStayAsTheyAre) {
    // Removed before Start, so neither the start nor the refresh has a slider to read. The empty
    // list of writes covers both of them.
    RemoveSettings();
    Start();
    audio_->RefreshVolume();
    EXPECT_TRUE(audio_->Mixer()->Writes().empty());
    EXPECT_EQ(Level("MusicVolume"), 0.0f);
}

TEST_F(AudioManagerTest, DisablingBattleAudioSilencesMusicAndEffectsAtOnce) {
    SetSliders(1.0f, 1.0f);
    Start();
    audio_->DisableBattleAudio();
    EXPECT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_EQ(Level("SFXVolume"), -80.0f);
    // Only the music and the general effects are silenced; the battle channel keeps its level.
    EXPECT_EQ(Level("BattleVolume"), 0.0f);
}

TEST_F(AudioManagerTest, TheBattleVolumeIsAStraightLine) {
    Start();
    // The level is -80 + 80 * volume with the volume held between 0 and 1: 0.25 gives -60 and 0.5
    // gives -40, where the decibel curve would give -6.02. So 2.0 counts as 1, and -0.1 as 0.
    for (const auto& [volume, level] : std::vector<std::pair<float, float>>{
             {0.25f, -60.0f}, {0.5f, -40.0f}, {2.0f, 0.0f}, {-0.1f, -80.0f}, {0.0f, -80.0f}}) {
        audio_->SetBattleVolume(volume);
        EXPECT_FLOAT_EQ(Level("BattleVolume"), level) << volume;
    }
}

TEST_F(AudioManagerTest, AParameterTweenEndsTheRunningOnesAndAZeroDurationSetsAtOnce) {
    SetSliders(1.0f, 1.0f);
    Start();
    auto skills = audio_->SetBattleSkillsVolume(-80.0f, 2.0f);
    EXPECT_TRUE(skills.IsActive());
    RunSeconds(1.0);
    // Kept to show later that the ended tween stays where it was and doesn't jump to its target of
    // -80.
    const float halfway = Level("BattleSkillsVolume");
    EXPECT_LT(halfway, 0.0f);
    EXPECT_GT(halfway, -80.0f);

    // A zero duration sets the level inside the call and returns a tween that is not active. It
    // still ends the running tween, although that one moves another parameter.
    auto bramble = audio_->SetBrambleSiegeVolume(-80.0f, 0.0f);
    EXPECT_FALSE(bramble.IsActive());
    EXPECT_EQ(Level("BrambleSiegeVolume"), -80.0f);
    EXPECT_FALSE(skills.IsActive());
    // Long enough for the skills tween to have finished if it were still running, so an unchanged
    // level proves that it ended.
    RunSeconds(2.0);
    EXPECT_EQ(Level("BattleSkillsVolume"), halfway);

    audio_->SetMixerParameterVolumeAnimated("BrambleSiegeVolume", 0.0f, 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(Level("BrambleSiegeVolume"), 0.0f);
}

TEST_F(AudioManagerTest, TheAnimatedMusicVolumeFollowsTheCurveAtEveryStep) {
    Start();
    // The arguments are the start, the end and the duration. With no duration the end value
    // applies at once: 0.1 on the curve is -20 dB.
    EXPECT_FALSE(audio_->SetMusicVolumeAnimated(1.0f, 0.1f, 0.0f).IsActive());
    EXPECT_NEAR(Level("MusicVolume"), -20.0f, 1e-4);

    auto tween = audio_->SetMusicVolumeAnimated(0.1f, 1.0f, 1.0f);
    EXPECT_TRUE(tween.IsActive());
    RunSeconds(0.5);
    // Only the bounds are checked halfway, so the test doesn't tie the tween to one easing.
    EXPECT_GT(Level("MusicVolume"), -20.0f);
    EXPECT_LT(Level("MusicVolume"), 0.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(Level("MusicVolume"), 0.0f, 1e-5);
}

TEST_F(AudioManagerTest, StartUpBuildsTheRootTheSharedSourceAndTheTrackTable) {
    Start();
    Platform::SceneNode* root = audio_->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "AudioManager");
    ASSERT_TRUE(audio_->SharedSfxSource());
    EXPECT_EQ(audio_->SharedSfxSource()->Node()->Name(), "AudioSource SFX");
    EXPECT_EQ(audio_->SharedSfxSource()->Node()->Parent(), root);
    EXPECT_EQ(audio_->SharedSfxSource()->OutputGroup()->Name(), "SFX");
    // This one is the shared source, which InUse subtracts.
    EXPECT_EQ(audio_->SfxSourcesInUse(), 1);
    // Walks the ids as numbers, so the values from 0 to Library must have no gaps and each needs
    // an asset with a clip. An id added after Library is not covered until this bound moves.
    for (int32_t id = 0; id <= static_cast<int32_t>(AudioID::Library); ++id) {
        const auto settings = audio_->MusicSettings(static_cast<AudioID>(id));
        ASSERT_TRUE(settings) << id;
        EXPECT_EQ(static_cast<int32_t>(settings->ID), id);
        EXPECT_TRUE(settings->Clip) << id;
    }
    // The root must outlive a scene change, since the manager goes on using the same node.
    Engine().LoadScene("Main");
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_EQ(audio_->Root(), root);
}

TEST_F(AudioManagerTest, TheShippedClipGroupsAndTheMixerHoldWhatTheManagerNeeds) {
    Start();
    for (const char* parameter : {"MusicVolume", "SFXVolume", "BattleVolume", "BattleSkillsVolume", "BrambleSiegeVolume"}) {
        float level = 1.0f;
        // What counts is that the mixer knows the parameter; the level itself is not compared.
        EXPECT_TRUE(audio_->Mixer()->GetFloat(parameter, level)) << parameter;
    }
    const auto groups = Engine().LoadAllResources("Audio/Groups");
    ASSERT_FALSE(groups.empty());
    for (const auto& resource : groups) {
        // The cast gives null for an asset of another type, so this folder may hold clip groups
        // only.
        const auto group = std::dynamic_pointer_cast<const AudioClipsGroup>(resource);
        ASSERT_TRUE(group) << resource->Name;
        EXPECT_FALSE(group->clips.empty()) << group->Name;
        for (const auto& clip : group->clips) EXPECT_TRUE(clip && clip->Length > 0.0f) << group->Name;
        // A group may leave its mixer group empty, but a name that is given has to exist in the
        // mixer.
        if (!group->audioMixerGroup.empty()) {
            EXPECT_TRUE(audio_->Mixer()->FindGroup(group->audioMixerGroup)) << group->Name;
        }
    }
    for (int32_t id = 0; id <= static_cast<int32_t>(AudioID::Library); ++id) {
        const auto settings = audio_->MusicSettings(static_cast<AudioID>(id));
        ASSERT_TRUE(settings);
        EXPECT_TRUE(audio_->Mixer()->FindGroup(settings->AudioMixerGroup)) << settings->Name;
    }
}

TEST_F(AudioManagerTest, ATrackIdOnTwoAssetsFailsTheStart) {
    auto second = std::make_shared<AudioClipSettings>();
    second->Name = "LobbyAgain";
    second->ID = AudioID::LOBBY;
    // The asset has a path and a name of its own, so the clash is on the id alone. It is added
    // before Start because the track table is built there.
    Engine().AddResource("Audio/Music/LobbyAgain", second);
    EXPECT_THROW(Start(), Ember::ArgumentException);
}

TEST_F(AudioManagerTest, AClipPlaysOnTheSharedSourceAtOnceOrAfterItsDelayOnGameTime) {
    Start();
    auto hit = MakeClip("hit", 0.2f);
    audio_->PlaySFX(hit, 0.0f);
    // A null clip is ignored without an error. The typed pointer picks the overload for a single
    // clip, where a bare nullptr could also mean a group.
    audio_->PlaySFX(std::shared_ptr<const Platform::Clip>(), 0.0f);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].Kind, AudioCallKind::PlayOneShot);
    EXPECT_EQ(Plays()[0].Clip, "hit");

    // At half speed a delay of 0.5 s of game time takes 1.0 s of real time: silent at 0.9 s,
    // played by 1.1 s.
    SetTimeScale(0.5);
    audio_->PlaySFX(hit, 0.5f);
    RunSeconds(0.9);
    EXPECT_EQ(Plays().size(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(AudioManagerTest, ASpacedOutGroupPlaysOncePerSpacingOfGameTime) {
    Start();
    auto group = MakeGroup("Coins", {MakeClip("coins", 0.1f)});
    group->isUseDelayBetween = true;
    group->delayBetween = 1.0f;
    // At half speed the real waits of 0.1, 1.0 and 1.0 s add up to 0.05, 0.55 and 1.05 s of game
    // time.
    SetTimeScale(0.5);
    audio_->PlaySFX(group);
    RunSeconds(0.1);
    audio_->PlaySFX(group);  // 0.05 s of game time later
    RunSeconds(1.0);
    // Refused as well, and a refusal doesn't restart the spacing. If it did, the call at 1.05 s
    // would come only 0.5 s after this one and be refused too.
    audio_->PlaySFX(group);  // 0.55 s
    RunSeconds(1.0);
    EXPECT_EQ(Plays().size(), 1u);
    audio_->PlaySFX(group);  // 1.05 s
    RunSeconds(0.1);
    EXPECT_EQ(Plays().size(), 2u);
    // Another group with the same content keeps its own clock.
    auto twin = MakeGroup("Coins", {MakeClip("coins", 0.1f)});
    twin->isUseDelayBetween = true;
    twin->delayBetween = 1.0f;
    audio_->PlaySFX(twin);
    RunSeconds(0.1);
    EXPECT_EQ(Plays().size(), 3u);
}

TEST_F(AudioManagerTest, AGroupsOwnDelayReplacesTheCallersAndZeroWaitsForTheTimers) {
    Start();
    struct Case {
        float groupDelay;
        float callerDelay;
        double silentUntil;
        double playedBy;
    };
    // The group's 0.5 s wins over the caller's 2.0 s, so the sound falls between 0.45 and 0.6 s. A
    // group delay of 0 means none of its own, and the caller's 0.3 s applies.
    for (const Case& c : {Case{0.5f, 2.0f, 0.45, 0.6}, Case{0.0f, 0.3f, 0.25, 0.4}}) {
        const size_t before = Plays().size();
        auto group = MakeGroup("Skill", {MakeClip("cast", 0.1f)});
        group->delay = c.groupDelay;
        audio_->PlaySFX(group, c.callerDelay);
        RunSeconds(c.silentUntil);
        EXPECT_EQ(Plays().size(), before) << c.groupDelay;
        RunSeconds(c.playedBy - c.silentUntil);
        EXPECT_EQ(Plays().size(), before + 1) << c.groupDelay;
    }
    const size_t before = Plays().size();
    audio_->PlaySFX(MakeGroup("Now", {MakeClip("now", 0.1f)}), 0.0f);
    // Even without a delay a group doesn't play inside the call but from a timer. This is why
    // other tests run two or three frames before they count.
    EXPECT_EQ(Plays().size(), before);
    RunFrames(2);
    EXPECT_EQ(Plays().size(), before + 1);
}

TEST_F(AudioManagerTest, ThePlayChanceIsTheShareOfStartsThatPlay) {
    Start();
    struct Case {
        float playRandom;
        size_t least;
        size_t most;
    };
    // For 200 starts the bounds leave room for chance: 0.3 averages 60 with a spread of about 6.5,
    // and 0.9 averages 180 with about 4.2. At 0 and 1 the result is exact, and 1.5 acts like 1.
    for (const Case& c : {Case{0.0f, 0, 0}, Case{0.3f, 40, 80}, Case{0.9f, 160, 195}, Case{1.0f, 200, 200},
                          Case{1.5f, 200, 200}}) {
        auto group = MakeGroup("Chance", {MakeClip("chance", 0.05f)});
        group->playRandom = c.playRandom;
        const size_t before = Plays().size();
        for (int i = 0; i < 200; ++i) audio_->PlaySFX(group);
        RunFrames(3);
        const size_t played = Plays().size() - before;
        EXPECT_GE(played, c.least) << c.playRandom;
        EXPECT_LE(played, c.most) << c.playRandom;
        // Gives the 0.05 s clips time to end before the next case adds its own.
        RunSeconds(0.1);
    }
}

TEST_F(AudioManagerTest, AOneShotEndsAfterItsClipOnGameTimeAndGivesItsSourceBack) {
    Start();
    auto group = MakeGroup("Hit", {MakeClip("arrow", 0.5f)});
    // The 0.5 s clip takes 1.0 s of real time at half speed, so its source is still out after 0.9
    // s and back after 1.1 s.
    SetTimeScale(0.5);
    audio_->PlaySFX(group);
    RunFrames(2);
    ASSERT_EQ(audio_->ClipInfos().Count(), 1);
    // The entry leaves the table when the clip ends, so the copy is what keeps the source at hand
    // for the checks after that.
    const AudioManager::SfxInfo info = FirstInfo();
    const std::string entryId = info.EntryId;
    // The id is the clip's name between a fixed prefix and a unique part of 32 lowercase hex
    // digits, so two plays of one clip get separate entries.
    EXPECT_TRUE(std::regex_match(entryId, std::regex("audio_arrow_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << entryId;
    EXPECT_EQ(info.ToString(), "EntryId: " + entryId + ", Source: AudioSource SFX/arrow");
    EXPECT_EQ(InUse(), 1);
    RunSeconds(0.9);
    EXPECT_EQ(InUse(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(InUse(), 0);
    EXPECT_EQ(audio_->ClipInfos().Count(), 0);
    EXPECT_FALSE(info.Source->IsPlaying());

    // The source that came back is taken again.
    audio_->PlaySFX(group);
    RunFrames(2);
    // The same source object comes back, which shows that the pool reuses it and doesn't create a
    // second one.
    EXPECT_EQ(FirstInfo().Source, info.Source);
}

TEST_F(AudioManagerTest, StoppingAGroupStopsItsOneShotsOnly) {
    Start();
    // The 5 s clips outlast the test, so a source can only come back through StopSfx.
    auto arrows = MakeGroup("Arrows", {MakeClip("arrow", 5.0f)});
    auto swords = MakeGroup("Swords", {MakeClip("sword", 5.0f)});
    audio_->PlaySFX(arrows);
    audio_->PlaySFX(swords);
    audio_->PlaySFX(arrows);
    RunFrames(2);
    EXPECT_EQ(InUse(), 3);
    // Takes both arrows and leaves the sword, so three in use become one without running a frame.
    audio_->StopSfx(*arrows);
    EXPECT_EQ(InUse(), 1);
    ASSERT_EQ(audio_->ClipInfos().Count(), 1);
    EXPECT_EQ(FirstInfo().AudioClipsGroup, swords.get());
    // An empty id and one that matches no entry are both ignored.
    audio_->StopSfx(std::string());
    audio_->StopSfx(std::string("audio_missing"));
    EXPECT_EQ(InUse(), 1);
}

TEST_F(AudioManagerTest, ALoopRunsOncePerIdAndItsFadeOutHoldsTheIdOnRealTime) {
    Start();
    auto ambience = MakeGroup("Ambience", {MakeClip("wind", 2.0f)});
    // PlayLoopedSFX throws for a group without this flag.
    ambience->isLoop = true;
    audio_->PlayLoopedSFX("ambience", ambience);
    RunFrames(2);
    // The id is taken, so this second start is ignored and doesn't add another source.
    audio_->PlayLoopedSFX("ambience", ambience);
    RunFrames(2);
    EXPECT_EQ(InUse(), 1);
    EXPECT_TRUE(audio_->IsLoopPlaying("ambience"));

    // With game time stopped, the fade can only move forward on real time.
    SetTimeScale(0.0);
    audio_->StopLoopedSFX("ambience", 0.5f);
    RunSeconds(0.3);
    // 0.3 s into the 0.5 s fade the loop still holds its id, so this start is ignored. It neither
    // brings the loop back nor waits its turn: at 0.6 s the source is returned and the id is free.
    audio_->PlayLoopedSFX("ambience", ambience);
    RunFrames(2);
    EXPECT_EQ(InUse(), 1);
    EXPECT_TRUE(audio_->IsLoopPlaying("ambience"));
    RunSeconds(0.3);
    EXPECT_EQ(InUse(), 0);
    EXPECT_FALSE(audio_->IsLoopPlaying("ambience"));

    SetTimeScale(1.0);
    audio_->PlayLoopedSFX("ambience", ambience);
    RunFrames(2);
    EXPECT_EQ(InUse(), 1);
    // Without a fade the source and the id are released inside the call, so no frame is run before
    // the checks.
    audio_->StopLoopedSFX("ambience", 0.0f);
    EXPECT_EQ(InUse(), 0);
    EXPECT_FALSE(audio_->IsLoopPlaying("ambience"));
    // An empty id and an id without a loop do nothing.
    audio_->StopLoopedSFX("", 0.5f);
    audio_->StopLoopedSFX("nothing", 0.5f);
}

TEST_F(AudioManagerTest, AGroupThatDoesNotLoopCannotPlayAsALoop) {
    Start();
    auto click = MakeGroup("Click", {MakeClip("click", 0.1f)});
    try {
        // The check runs inside the call, so the caller gets the exception directly and not a log
        // entry.
        audio_->PlayLoopedSFX("click", click);
        FAIL() << "no error";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can't play 'Click' as looped SFX. Field Click.isLoop must be set to true");
    }
    // A null group is ignored and doesn't take the id, unlike a group with the wrong flag.
    audio_->PlayLoopedSFX("none", nullptr);
    EXPECT_FALSE(audio_->IsLoopPlaying("none"));
}

TEST_F(AudioManagerTest, ALoopingGroupStartedAsAOneShotIsRefusedWithAnError) {
    Start();
    auto ambience = MakeGroup("Ambience", {MakeClip("wind", 2.0f)});
    ambience->isLoop = true;
    // This call does not throw. The refusal comes with the start from the timer, so it shows in
    // the log a few frames later, and no source or entry is left behind.
    audio_->PlaySFX(ambience, 0.0f);
    RunFrames(3);
    EXPECT_EQ(InUse(), 0);
    EXPECT_TRUE(audio_->ClipInfos().Count() == 0);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the group and the method to use for loops.
    EXPECT_NE(errors[0].find("'Ambience'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("PlayLoopedSFX"), std::string::npos) << errors[0];
}

TEST_F(AudioManagerTest, PitchFollowsTheTimeSpeedWhenAskedAndSourcesGoToTheGroupsChannel) {
    Start();
    struct Case {
        bool pitchTimeScale;
        const char* group;
        float pitch;
        const char* channel;
    };
    SetTimeScale(0.5);
    // With pitchTimeScale the pitch is 1.2 * 0.5 = 0.6, and without it the time speed has no
    // effect. An empty mixer group and one the mixer doesn't know both end up on SFX.
    for (const Case& c : {Case{true, "Battle", 0.6f, "Battle"}, Case{false, "", 1.2f, "SFX"},
                          Case{false, "Nowhere", 1.2f, "SFX"}}) {
        auto group = MakeGroup("Hit", {MakeClip("hit", 0.1f)});
        // Equal ends make the random draw certain, so pitch and volume can be compared exactly.
        group->pitchRandom = {1.2f, 1.2f};
        group->volumeRandom = {0.5f, 0.5f};
        group->pitchTimeScale = c.pitchTimeScale;
        group->audioMixerGroup = c.group;
        const size_t before = Plays().size();
        audio_->PlaySFX(group);
        RunFrames(2);
        ASSERT_EQ(Plays().size(), before + 1);
        const AudioCall call = Plays().back();
        EXPECT_FLOAT_EQ(call.Pitch, c.pitch) << c.group;
        EXPECT_EQ(call.Group, c.channel);
        EXPECT_FLOAT_EQ(call.Volume, 0.5f);
    }
}

TEST_F(AudioManagerTest, ApplyMixerRoutesToAGroupThatExists) {
    Start();
    Platform::AudioSource& source = *audio_->SharedSfxSource();
    audio_->ApplyMixer(source, "UI");
    EXPECT_EQ(source.OutputGroup()->Name(), "UI");
    // An unknown name leaves the route as it is. It does not fall back to SFX, as a clip group's
    // source does in the test above.
    audio_->ApplyMixer(source, "Nowhere");
    EXPECT_EQ(source.OutputGroup()->Name(), "UI");
}

TEST_F(AudioManagerTest, AFadeInStartsSilentAndReachesTheDrawnVolume) {
    Start();
    auto ambience = MakeGroup("Ambience", {MakeClip("wind", 2.0f)});
    ambience->isLoop = true;
    ambience->fadeInSeconds = 1.0f;
    // A range with equal ends, so the volume the fade must reach is known.
    ambience->volumeRandom = {0.8f, 0.8f};
    audio_->PlayLoopedSFX("ambience", ambience);
    RunFrames(2);
    ASSERT_EQ(Plays().size(), 1u);
    // The recorded call keeps the volume at the moment of playing, so this shows there is no loud
    // first frame before the fade.
    EXPECT_EQ(Plays()[0].Volume, 0.0f);
    RunSeconds(1.1);
    for (const auto& node : audio_->Root()->Children()) {
        auto source = node->GetComponent<Platform::AudioSource>();
        // The loop runs on a pooled source, found here as the one that is playing and is not the
        // shared one.
        if (source != audio_->SharedSfxSource() && source->IsPlaying()) {
            EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
        }
    }
}

TEST_F(AudioManagerTest, AnInventorySoundKeyPlaysItsClip) {
    Start();
    // The counts are running totals: the unknown key plays nothing, so the total stays at 1 until
    // the next key brings it to 2. They are read right after Publish, so the clip has to start
    // while the event is handled.
    for (const auto& [key, plays] : std::vector<std::pair<std::string, size_t>>{{"take", 1}, {"unknown", 1}, {"put", 2}}) {
        Meta::Managers::EventPlayInventoryContentsSound event(key);
        ServiceBus::Instance().Publish(event);
        EXPECT_EQ(Plays().size(), plays) << key;
    }
    EXPECT_EQ(Plays()[0].Clip, "TakeSquad");
    EXPECT_EQ(Plays()[1].Clip, "PutSquad");
}

// Answers for one unit, told apart by its address, and gives null for any other. With Screaming
// left null no unit has a death sound.
class DeathSounds final : public IUnitDeathSfxSource {
public:
    std::shared_ptr<const Platform::Clip> GetDeathSfx(const Battle::Unit& unit) override {
        return &unit == Screaming ? Clip : nullptr;
    }
    const Battle::Unit* Screaming = nullptr;
    std::shared_ptr<const Platform::Clip> Clip;
};

TEST_F(AudioManagerTest, AKilledUnitWithADeathClipPlaysItOnce) {
    Start();
    auto deaths = std::make_shared<DeathSounds>();
    Battle::Unit screaming;
    Battle::Unit quiet;
    deaths->Screaming = &screaming;
    deaths->Clip = MakeClip("DeathTroop", 0.9f);
    auto& locator = ServiceLocator::Instance();
    locator.Register<IUnitDeathSfxSource>(std::shared_ptr<IUnitDeathSfxSource>(deaths));
    // Registered as a factory, so the service is built on request below, once the source of death
    // sounds is in place.
    locator.Register<SfxService>(std::function<std::shared_ptr<SfxService>()>([] { return std::make_shared<SfxService>(); }));
    auto sfx = locator.GetInstance<SfxService>();

    // The quiet unit goes first. Its null clip must add no play, so a single call after both
    // events belongs to the second unit.
    for (Battle::Unit* unit : {&quiet, &screaming}) {
        Battle::EventUnitKilled event(unit);
        ServiceBus::Instance().Publish(event);
    }
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].Clip, "DeathTroop");
    EXPECT_EQ(Plays()[0].Kind, AudioCallKind::PlayOneShot);
}

}  // namespace
}  // namespace Client::Tests
