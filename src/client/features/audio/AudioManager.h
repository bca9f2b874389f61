/*
 * Keeps playing effects in two tables: clipInfos_ for one-shots under generated ids and loopedSfx_
 * for loops under ids chosen by the caller. Each has its own stop call, while the sources for both
 * come from one pool. The mixer, root node and source template are filled by Initialize, and the
 * volume and playback calls build on them. Timers reach the manager through weak_from_this, so it
 * has to be owned by a shared_ptr.
 */
#pragma once
// The client's one audio service: the mixer levels from the player's sliders, the battle,
// battle-skills and Bramble Siege channels, sound effects from single clips and clip groups
// (delayed, spaced out, looped under an id), and the music (MusicController).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/TypeName.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/util/ScenePools.h"
#include "math/OrderedDictionary.h"
#include "platform/render/Audio.h"
#include "platform/tween/Tween.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class EventPlayInventoryContentsSound;
}

namespace Client {

class MusicController;
class MusicEventsHandler;

class AudioManager final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                           public IServiceLocationUpdate,
                           public std::enable_shared_from_this<AudioManager> {
public:
    static constexpr float VolumeOn = 0.0f;
    // In decibels: the level written for silence.
    static constexpr float VolumeOff = -80.0f;
    // Decibels for each factor of ten in volume.
    static constexpr float LogSpeed = 20.0f;
    // Slider volumes up to this count as silent. Just above it the formula gives about -60 dB, so
    // crossing it is a step of 20 dB down to VolumeOff.
    static constexpr float MinVolumeValue = 0.001f;
    // The mixer looks its parameters up by these names, so they have to match the ones in the
    // mixer asset.
    static constexpr std::string_view MusicVolumeMixerParam = "MusicVolume";
    static constexpr std::string_view SfxVolumeMixerParam = "SFXVolume";
    static constexpr std::string_view BattleVolumeMixerParam = "BattleVolume";
    static constexpr std::string_view BattleSkillsVolumeMixerParam = "BattleSkillsVolume";
    static constexpr std::string_view BrambleSiegeVolumeMixerParam = "BrambleSiegeVolume";

    static constexpr std::string_view MixerPath = "Audio/MainMixer";
    static constexpr std::string_view MusicFolder = "Audio/Music";
    static constexpr std::string_view SourceTemplatePath = "Audio/MusicAudioSource";
    static constexpr std::string_view SfxGroupName = "SFX";
    static constexpr std::string_view RootName = "AudioManager";
    static constexpr std::string_view SfxSourceName = "AudioSource SFX";

    // A playing one-shot effect.
    struct SfxInfo {
        std::string EntryId;
        std::shared_ptr<Platform::AudioSource> Source;
        // Not owned; StopSfx(group) only compares the address to find the group's entries.
        const Client::AudioClipsGroup* AudioClipsGroup = nullptr;
        // "EntryId: <id>, Source: <source name>/<clip name>".
        std::string ToString() const;
    };

    AudioManager();
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Passes the update on to the music events handler and does nothing before Initialize has made
    // it.
    void UpdateService() override;

    // Volumes and mixer.
    void RefreshVolume();
    // Takes a slider volume, with 1 as full level, and converts it to decibels.
    void SetMixerParamLog(std::string_view parameter, float volume);
    void DisableBattleAudio();
    // Takes 0 to 1. A negative value means silence, and values above 1 count as 1.
    void SetBattleVolume(float volume);
    Platform::TweenHandle SetBattleSkillsVolume(float level, float duration);
    Platform::TweenHandle SetBrambleSiegeVolume(float level, float duration);
    // The level is in decibels, and the fade starts from what the mixer holds at that time. A zero
    // duration sets the level at once and returns an empty handle.
    Platform::TweenHandle SetMixerParameterVolumeAnimated(std::string_view parameter, float level, float duration);
    // An empty handle when the duration is zero (the level is set at once).
    Platform::TweenHandle SetMusicVolumeAnimated(float from, float to, float duration);
    void ApplyMixer(Platform::AudioSource& source, std::string_view groupName);
    void PlayMusic(AudioID id, float delay = 0.0f);

    // Sound effects.
    void PlaySFX(const std::shared_ptr<const Platform::Clip>& clip, float delay = 0.0f);
    void PlaySFX(const std::shared_ptr<const AudioClipsGroup>& group, float delay = 0.0f);
    // The group must have isLoop set, or this throws. Give loops that sound together different
    // ids, and don't pass an empty one, since StopLoopedSFX ignores it.
    void PlayLoopedSFX(const std::string& loopId, const std::shared_ptr<const AudioClipsGroup>& group,
                       float delay = 0.0f);
    // An empty or unknown id does nothing. With a fade the id becomes free only when the fade is
    // over.
    void StopLoopedSFX(const std::string& loopId, float fadeOutSeconds = 0.0f);
    // Ends the group's one-shots; its loops aren't in clipInfos_ and play on.
    void StopSfx(const AudioClipsGroup& group);
    void StopSfx(const std::string& entryId);
    // Takes a source from the pool and sets it up. A null clip leaves it silent, ready for
    // PlayOneShot.
    std::shared_ptr<Platform::AudioSource> GetSfxSource(const std::shared_ptr<const Platform::Clip>& clip,
                                                        std::string_view mixerGroup, float pitch, float volume,
                                                        bool loop, float fadeInSeconds);

    Client::MusicController* GetMusicController() const { return musicController_.get(); }
    MusicEventsHandler* GetMusicEventsHandler() const { return musicEventsHandler_.get(); }
    const std::shared_ptr<Platform::AudioMixer>& Mixer() const { return mixer_; }
    const std::shared_ptr<Platform::AudioSource>& SharedSfxSource() const { return sfxSource_; }
    Platform::SceneNode* Root() const { return root_.Get(); }
    // Null for a track without settings.
    std::shared_ptr<const AudioClipSettings> MusicSettings(AudioID id) const;
    // False while a start delay is still running, as the id is entered when the sound begins; true
    // during a fade-out.
    bool IsLoopPlaying(const std::string& loopId) const { return loopedSfx_.count(loopId) != 0; }
    const Battle::Utils::OrderedCollections::OrderedDictionary<std::string, SfxInfo>& ClipInfos() const {
        return clipInfos_;
    }
    // Effect sources handed out and waiting in the pool.
    int32_t SfxSourcesInUse() const;
    int32_t SfxSourcesFree() const;

private:
    // Needs a clip that isn't null, which PlaySFX has checked.
    void PlayOneShotSFX(const std::shared_ptr<const Platform::Clip>& clip);
    using SourcePool = ComponentObjectPool<Platform::AudioSource>;

    // Chance and spacing are settled here at the time of the request; the clip, pitch and volume
    // are drawn in StartNow after the delay.
    void StartGroup(const std::shared_ptr<const AudioClipsGroup>& group, float delay, const std::string& loopId,
                    bool loop);
    void StartNow(const std::shared_ptr<const AudioClipsGroup>& group, const std::string& loopId, bool loop);
    void ReturnSource(const std::shared_ptr<Platform::AudioSource>& source);
    void SetLevel(std::string_view parameter, float level);
    SourcePool& Pool();
    void OnPlayInventoryContentsSound(const Meta::Managers::EventPlayInventoryContentsSound& event);

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Platform::AudioMixer> mixer_;
    std::shared_ptr<Platform::AudioSource> sfxSource_;
    std::map<AudioID, std::shared_ptr<const AudioClipSettings>> musicSettings_;
    // Holds each loop's source under the caller's id until it goes back to the pool.
    std::map<std::string, std::shared_ptr<Platform::AudioSource>, std::less<>> loopedSfx_;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, SfxInfo> clipInfos_;
    // The game time each spaced-out group last started, by the group itself.
    std::unordered_map<const AudioClipsGroup*, float> soundDelayTable_;
    std::unique_ptr<MusicEventsHandler> musicEventsHandler_;
    // Where effects go when their group names no mixer group or an unknown one.
    Platform::ObjectHandle<Platform::AudioMixerGroup> sfxGroup_;
    std::shared_ptr<const Platform::NodeTemplate> sourceTemplate_;
    // Null until Pool() is first called, so the counters report 0 before that.
    std::unique_ptr<SourcePool> pool_;
    std::unique_ptr<Client::MusicController> musicController_;
    Platform::NodeHandle root_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AudioManager, "Client.AudioManager")
