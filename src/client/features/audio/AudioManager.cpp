/*
 * Turns slider values into mixer decibels and plays effects through pooled sources. A clip group
 * goes from PlaySFX or PlayLoopedSFX into StartGroup, which decides whether it may play, then
 * through a timer into StartNow, which picks the clip and gets a source from GetSfxSource.
 * One-shots stay in clipInfos_ until StopSfx, loops in loopedSfx_ until StopLoopedSFX, and both
 * give their source back through ReturnSource. Single clips skip this path and share sfxSource_.
 * Initialize must run before sounds or music are asked for.
 */
#include "client/features/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/MusicController.h"
#include "client/features/audio/MusicAudioSource.h"
#include "client/features/audio/MusicEventsHandler.h"
#include "client/persistence/sections/SettingsData.h"
#include "meta/army/SquadEvents.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/SceneNode.h"
#include "platform/math/FloatMath.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace Client {
namespace {

// Every tween of a mixer parameter carries this id, so a new one can end the others.
const Platform::TweenId MixerTweenId("AudioManager.MixerParameter");

bool IsZero(float value) { return Platform::FloatMath::Approximately(value, 0.0f); }

// Converts a slider volume to decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. The cut-off
// also keeps 0 away from the logarithm, which has no finite value there.
float DecibelOf(float volume) {
    return volume <= AudioManager::MinVolumeValue ? AudioManager::VolumeOff
                                                  : AudioManager::LogSpeed * std::log10(volume);
}

}  // namespace

std::string AudioManager::SfxInfo::ToString() const {
    std::string sourceName;
    std::string clipName;
    if (Source) {
        if (Source->Node() != nullptr) sourceName = Source->Node()->Name();
        if (Source->Clip()) clipName = Source->Clip()->Name;
    }
    return "EntryId: " + EntryId + ", Source: " + sourceName + "/" + clipName;
}

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() {
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventPlayInventoryContentsSound>(
        this, &AudioManager::OnPlayInventoryContentsSound);
}

// The order matters: RefreshVolume needs the mixer, the music controller needs the mixer and the
// root, and the first GetSfxSource builds the pool from root_ and sourceTemplate_. A missing
// mixer, a missing template or a repeated music id throws and cuts the set-up short.
void AudioManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    auto engine = Platform::Engine::Current();
    Platform::ResourceTypes::Register<MusicAudioSource>();

    const auto mixerAsset =
        std::dynamic_pointer_cast<const Platform::AudioMixerAsset>(engine->LoadResource(MixerPath));
    if (!mixerAsset) {
        throw Ember::InvalidOperationException(Ember::Format("The audio mixer \"{0}\" is missing", MixerPath));
    }
    mixer_ = mixerAsset->Mixer();
    sfxGroup_ = mixer_->FindGroup(SfxGroupName);

    for (const auto& resource : engine->LoadAllResources(MusicFolder)) {
        auto settings = std::dynamic_pointer_cast<const AudioClipSettings>(resource);
        // Resources of another type in the folder are passed over.
        if (!settings) continue;
        if (!musicSettings_.emplace(settings->ID, settings).second) {
            throw Ember::ArgumentException(Ember::Format("An item with the same key has already been added. Key: {0}",
                                                         AudioIdName(settings->ID)));
        }
    }

    RefreshVolume();
    soundDelayTable_.clear();

    Platform::SceneNode& root = engine->CreateNode(std::string(RootName));
    engine->DontDestroyOnLoad(root);
    root_ = root.Handle();

    musicController_ = std::make_unique<Client::MusicController>(mixer_);
    musicController_->Initialize(root);
    musicEventsHandler_ = std::make_unique<MusicEventsHandler>(*this, *musicController_);
    musicEventsHandler_->Initialize(serviceLocator);

    sourceTemplate_ =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(SourceTemplatePath));
    if (!sourceTemplate_) {
        throw Ember::InvalidOperationException(
            Ember::Format("The audio source template \"{0}\" is missing", SourceTemplatePath));
    }
    // With a null clip GetSfxSource sets the source up but doesn't start it. It isn't returned to
    // the pool here, so it counts as in use from now on.
    sfxSource_ = GetSfxSource(nullptr, {}, 1.0f, 1.0f, false, 0.0f);

    ServiceBus::Instance().Subscribe<Meta::Managers::EventPlayInventoryContentsSound>(
        this, &AudioManager::OnPlayInventoryContentsSound);
}

void AudioManager::UpdateService() {
    if (musicEventsHandler_) musicEventsHandler_->Update();
}

// ---- volumes and mixer

void AudioManager::RefreshVolume() {
    // Without a locator, a save provider or a settings section the mixer keeps the levels it has.
    if (locator_ == nullptr) return;
    std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> saves;
    try {
        saves = locator_->GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    } catch (const Ember::Exception&) {
        return;
    }
    const SettingsData* settings = saves ? saves->Get<SettingsData>() : nullptr;
    if (settings == nullptr) return;
    // The battle and battle-skills channels follow the effects slider too, so a refresh overwrites
    // what SetBattleVolume or SetBattleSkillsVolume set before. The Bramble Siege channel is left
    // alone.
    const std::pair<std::string_view, float> levels[] = {
        {MusicVolumeMixerParam, settings->MusicValue},
        {SfxVolumeMixerParam, settings->SfxValue},
        {BattleVolumeMixerParam, settings->SfxValue},
        {BattleSkillsVolumeMixerParam, settings->SfxValue},
    };
    for (const auto& [parameter, volume] : levels) {
        SetMixerParamLog(parameter, volume);
        Platform::Trace::Write("audio", Ember::Format("mixer {0} {1} dB", parameter, DecibelOf(volume)));
    }
}

// Takes decibels as they are; slider values go through SetMixerParamLog instead.
void AudioManager::SetLevel(std::string_view parameter, float level) {
    if (mixer_) mixer_->SetFloat(parameter, level);
}

void AudioManager::SetMixerParamLog(std::string_view parameter, float volume) { SetLevel(parameter, DecibelOf(volume)); }

// Mutes the music and effects parameters and leaves the battle ones as they are. RefreshVolume
// brings the saved levels back.
void AudioManager::DisableBattleAudio() {
    SetLevel(MusicVolumeMixerParam, VolumeOff);
    SetLevel(SfxVolumeMixerParam, VolumeOff);
}

void AudioManager::SetBattleVolume(float volume) {
    // Linear in decibels, unlike the sliders: 1 gives 0, 0.5 gives -40 and 0 gives -80, where
    // SetMixerParamLog would turn 0.5 into about -6.
    SetLevel(BattleVolumeMixerParam, volume < 0.0f ? VolumeOff : std::min(volume, 1.0f) * 80.0f - 80.0f);
}

Platform::TweenHandle AudioManager::SetBattleSkillsVolume(float level, float duration) {
    return SetMixerParameterVolumeAnimated(BattleSkillsVolumeMixerParam, level, duration);
}

Platform::TweenHandle AudioManager::SetBrambleSiegeVolume(float level, float duration) {
    return SetMixerParameterVolumeAnimated(BrambleSiegeVolumeMixerParam, level, duration);
}

Platform::TweenHandle AudioManager::SetMixerParameterVolumeAnimated(std::string_view parameter, float level,
                                                                    float duration) {
    // Runs before the zero-duration case as well, so an older tween can't move the level again
    // after it has been set. The id is shared between parameters: a new Bramble Siege fade also
    // ends a battle-skills fade in progress.
    Platform::Tween::Kill(MixerTweenId);
    if (!mixer_) return {};
    if (IsZero(duration)) {
        // The tween would only land on the level at the next tween step.
        SetLevel(parameter, level);
        return {};
    }
    // The tween outlives this call, so it holds the mixer itself and a copy of the name; the
    // string_view may point at text that is gone by then.
    auto mixer = mixer_;
    std::string name(parameter);
    return Platform::Tween::To(
               [mixer, name] {
                   float value = 0.0f;
                   mixer->GetFloat(name, value);
                   return value;
               },
               [mixer, name](float value) { mixer->SetFloat(name, value); }, level, duration)
        .SetId(MixerTweenId);
}

Platform::TweenHandle AudioManager::SetMusicVolumeAnimated(float from, float to, float duration) {
    // With no duration the from value plays no part.
    if (IsZero(duration)) {
        SetMixerParamLog(MusicVolumeMixerParam, to);
        return {};
    }
    // The tween runs over the slider volume while the mixer holds decibels, so the current value
    // lives in this shared float and each step converts it. A fade from 0.8 to 0.4 moves the mixer
    // from about -1.9 to -8 dB. MixerTweenId isn't set here, so SetMixerParameterVolumeAnimated
    // leaves this tween running; the caller ends it through the handle.
    auto value = std::make_shared<float>(from);
    std::weak_ptr<AudioManager> self = weak_from_this();
    return Platform::Tween::To([value] { return *value; },
                               [value, self](float v) {
                                   *value = v;
                                   if (auto manager = self.lock()) manager->SetMixerParamLog(MusicVolumeMixerParam, v);
                               },
                               to, duration);
}

void AudioManager::ApplyMixer(Platform::AudioSource& source, std::string_view groupName) {
    if (!mixer_) return;
    // An unknown group name leaves the source's present routing as it is.
    if (auto group = mixer_->FindGroup(groupName)) {
        source.SetOutputGroup(std::move(group));
    }
}

void AudioManager::PlayMusic(AudioID id, float delay) {
    const auto it = musicSettings_.find(id);
    // An unknown id is logged and the controller isn't called, so the current music is not
    // disturbed.
    if (it == musicSettings_.end()) {
        Platform::Engine::Current()->LogError("Can't find audio with id = " + AudioIdName(id));
        return;
    }
    musicController_->Play(it->second, delay);
}

std::shared_ptr<const AudioClipSettings> AudioManager::MusicSettings(AudioID id) const {
    const auto it = musicSettings_.find(id);
    return it == musicSettings_.end() ? nullptr : it->second;
}

// ---- sound effects

void AudioManager::PlaySFX(const std::shared_ptr<const Platform::Clip>& clip, float delay) {
    if (!clip) return;
    // A zero delay plays within this call instead of going through the timer service.
    if (IsZero(delay)) {
        PlayOneShotSFX(clip);
        return;
    }
    std::weak_ptr<AudioManager> self = weak_from_this();
    CentralizedTimerService::Instance()->RegisterDelayed(
        delay,
        [self, clip] {
            if (auto manager = self.lock()) manager->PlayOneShotSFX(clip);
        },
        std::string(), true);
}

// Plays on the shared source and makes no entry in clipInfos_, so StopSfx can't end such a sound.
void AudioManager::PlayOneShotSFX(const std::shared_ptr<const Platform::Clip>& clip) {
    if (!sfxSource_) return;
    Platform::Trace::Write("audio", "sfx " + clip->Name);
    sfxSource_->PlayOneShot(clip);
}

void AudioManager::PlaySFX(const std::shared_ptr<const AudioClipsGroup>& group, float delay) {
    // A null group passes this check and is dropped in StartGroup.
    if (group && group->isLoop) {
        // Without a loop id nothing could ever stop it.
        Platform::Engine::Current()->LogError(
            Ember::Format("Can't play '{0}' as a one-shot SFX: it loops. Use PlayLoopedSFX with a loop id", group->Name));
        return;
    }
    StartGroup(group, delay, std::string(), false);
}

void AudioManager::PlayLoopedSFX(const std::string& loopId, const std::shared_ptr<const AudioClipsGroup>& group,
                                 float delay) {
    if (!group) return;
    // The opposite mismatch, a looping group given to PlaySFX, is only logged; this one throws.
    if (!group->isLoop) {
        throw Ember::InvalidOperationException("Can't play '" + group->Name + "' as looped SFX. Field " + group->Name +
                                               ".isLoop must be set to true");
    }
    // A repeated request for a running loop is ignored. That includes a loop still fading out,
    // whose id stays taken until the fade ends.
    if (IsLoopPlaying(loopId)) return;
    StartGroup(group, delay, loopId, true);
}

void AudioManager::StartGroup(const std::shared_ptr<const AudioClipsGroup>& group, float delay,
                              const std::string& loopId, bool loop) {
    if (!group || group->clips.empty()) return;
    // playRandom is the chance to play: 0.3 lets about three requests in ten through, 1 or more
    // skips the roll and 0 never passes. A lost roll returns before the time is noted below, so it
    // doesn't hold back the next request.
    if (group->playRandom < 1.0f && !(Platform::EngineRandom::Value() < group->playRandom)) return;
    if (group->isUseDelayBetween) {
        const float now = Platform::Time::GameTime();
        const auto it = soundDelayTable_.find(group.get());
        // The comparison is strict. With a last start at 10.0 and a delayBetween of 0.5, a request
        // at 10.5 is still dropped and one at 10.6 plays. The time noted is that of the accepted
        // request, before the start delay.
        if (it != soundDelayTable_.end() && !(it->second + group->delayBetween < now)) return;
        soundDelayTable_[group.get()] = now;
    }
    // A positive delay in the group wins over the caller's: 0.2 in the group and 1 from the caller
    // gives 0.2. The two aren't added up.
    const float startDelay = group->delay > 0.0f ? group->delay : delay;
    std::weak_ptr<AudioManager> self = weak_from_this();
    CentralizedTimerService::Instance()->RegisterDelayed(
        startDelay,
        [self, group, loopId, loop] {
            if (auto manager = self.lock()) manager->StartNow(group, loopId, loop);
        },
        std::string(), true);
}

void AudioManager::StartNow(const std::shared_ptr<const AudioClipsGroup>& group, const std::string& loopId,
                            bool loop) {
    // Two requests for one id can both pass the check in PlayLoopedSFX while their delays run.
    // Without this second check the later one would replace the source in loopedSfx_, and the
    // first would play on with no id to stop it.
    if (loop && IsLoopPlaying(loopId)) return;
    const auto count = static_cast<int32_t>(group->clips.size());
    // StartGroup has turned away empty groups, so there is a clip to pick. The entry itself may be
    // null, which the code below allows for.
    const auto& clip = group->clips[static_cast<size_t>(Platform::EngineRandom::Range(0, count))];
    float pitch = Platform::EngineRandom::Range(group->pitchRandom.min, group->pitchRandom.max);
    // Read once, at the start: a pitch of 1.2 at time scale 0.5 plays at 0.6, and a later change
    // of the time scale doesn't alter it.
    if (group->pitchTimeScale) pitch *= Platform::Time::TimeScale();
    const float volume = Platform::EngineRandom::Range(group->volumeRandom.min, group->volumeRandom.max);
    auto source = GetSfxSource(clip, group->audioMixerGroup, pitch, volume, loop, group->fadeInSeconds);
    // A loop gets no end timer and no entry in clipInfos_; it runs until StopLoopedSFX is called
    // with its id.
    if (loop) {
        loopedSfx_[loopId] = source;
        return;
    }
    // The new Guid keeps the ids apart when the same clip plays several times at once.
    std::string entryId =
        loopId.empty() ? Ember::Format("audio_{0}_{1}", clip ? clip->Name : std::string(), Ember::NewGuidString())
                       : loopId;
    clipInfos_.SetItem(entryId, SfxInfo{entryId, source, group.get()});
    std::weak_ptr<AudioManager> self = weak_from_this();
    // Returns the source when the clip has run its length. The timer carries entryId so that
    // StopSfx can cancel it when the sound is stopped early; a null clip gets a length of 0.
    CentralizedTimerService::Instance()->RegisterDelayed(
        clip ? clip->Length : 0.0f,
        [self, entryId] {
            if (auto manager = self.lock()) manager->StopSfx(entryId);
        },
        entryId, true);
}

void AudioManager::StopLoopedSFX(const std::string& loopId, float fadeOutSeconds) {
    if (loopId.empty()) return;
    const auto it = loopedSfx_.find(loopId);
    if (it == loopedSfx_.end()) return;
    auto source = it->second;
    if (fadeOutSeconds <= 0.0f) {
        ReturnSource(source);
        loopedSfx_.erase(it);
        return;
    }
    // This only lowers the volume. The timer below, set to the same duration, gives the source
    // back and frees the id.
    if (source->Node() != nullptr) {
        Platform::Tween::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, 0.0f,
                            fadeOutSeconds)
            .SetUpdate(true)
            .SetLink(*source->Node());
    }
    std::weak_ptr<AudioManager> self = weak_from_this();
    CentralizedTimerService::Instance()->RegisterDelayed(
        fadeOutSeconds,
        [self, loopId, source] {
            auto manager = self.lock();
            if (!manager) return;
            const auto found = manager->loopedSfx_.find(loopId);
            // A second stop may have finished it already and a new loop taken the id.
            if (found == manager->loopedSfx_.end() || found->second != source) return;
            manager->ReturnSource(source);
            manager->loopedSfx_.erase(found);
        },
        std::string(), false);
}

void AudioManager::StopSfx(const AudioClipsGroup& group) {
    // The ids are collected first because StopSfx(entryId) removes from clipInfos_, which must not
    // change while it is being walked.
    std::vector<std::string> ids;
    for (const auto& [entryId, info] : clipInfos_) {
        if (info.AudioClipsGroup == &group) ids.push_back(entryId);
    }
    for (const auto& entryId : ids) StopSfx(entryId);
}

void AudioManager::StopSfx(const std::string& entryId) {
    if (entryId.empty()) return;
    const SfxInfo* info = clipInfos_.ValueOrNull(entryId);
    if (info == nullptr) return;
    // Copied because info points into clipInfos_ and the entry is removed below.
    const auto source = info->Source;
    if (auto* timers = CentralizedTimerService::Instance()) timers->Kill(entryId, true);
    ReturnSource(source);
    clipInfos_.Remove(entryId);
}

// Built on first use, as the factory copies sourceTemplate_ and root_, which Initialize has to
// fill first. Later changes to those fields wouldn't reach the pool.
AudioManager::SourcePool& AudioManager::Pool() {
    if (!pool_) {
        pool_ = std::make_unique<SourcePool>(
            [original = sourceTemplate_, root = root_] {
                Platform::SceneNode& node = Detail::Instantiate(*original, root);
                node.SetName(std::string(SfxSourceName));
                return node.GetComponent<Platform::AudioSource>();
            },
            [](const std::shared_ptr<Platform::AudioSource>& source) {
                Platform::SceneNode* node = Detail::NodeOf(source);
                if (node == nullptr) return;
                // Ends fades tied to the node before the source is put away. One left running
                // would go on changing the volume after the source had been handed out for another
                // sound.
                Platform::Tween::Kill(*node);
                source->Stop();
                Detail::SetNodeActive(node, false);
            });
    }
    return *pool_;
}

void AudioManager::ReturnSource(const std::shared_ptr<Platform::AudioSource>& source) {
    if (pool_ && source) pool_->Release(source);
}

int32_t AudioManager::SfxSourcesInUse() const { return pool_ ? pool_->UsedCount() : 0; }
int32_t AudioManager::SfxSourcesFree() const { return pool_ ? pool_->FreeCount() : 0; }

std::shared_ptr<Platform::AudioSource> AudioManager::GetSfxSource(const std::shared_ptr<const Platform::Clip>& clip,
                                                                  std::string_view mixerGroup, float pitch,
                                                                  float volume, bool loop, float fadeInSeconds) {
    auto source = Pool().Get();
    Platform::ObjectHandle<Platform::AudioMixerGroup> group;
    if (!mixerGroup.empty() && mixer_) group = mixer_->FindGroup(mixerGroup);
    // An empty or unknown group name falls back to the SFX group. Group, volume, pitch, clip and
    // loop flag are all set on each call, because a reused source still carries those of its last
    // sound.
    source->SetOutputGroup(group ? std::move(group) : sfxGroup_);
    const bool fadeIn = fadeInSeconds > 0.0f && source->Node() != nullptr;
    // A fade-in starts silent and the tween below raises it to volume; starting at full volume
    // would be heard as a jump.
    source->SetVolume(fadeIn ? 0.0f : volume);
    source->SetPitch(pitch);
    source->SetClip(clip);
    source->SetLoop(loop);
    if (clip) source->Play();
    if (fadeIn) {
        Platform::Tween::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, volume,
                            fadeInSeconds)
            .SetLink(*source->Node());
    }
    return source;
}

void AudioManager::OnPlayInventoryContentsSound(const Meta::Managers::EventPlayInventoryContentsSound& event) {
    const auto sounds = UIInventoryContentsSounds::Instance();
    // Without the sound table the event is ignored.
    if (!sounds) return;
    PlaySFX(sounds->GetSound(event.SoundKey), 0.0f);
}

}  // namespace Client
