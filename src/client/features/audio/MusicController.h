#pragma once
// Plays one music track at a time on a pool of music sources, with each track's way of
// taking over from the others, and delayed actions on real-time timers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/AudioSettings.h"
#include "client/features/audio/MusicAudioSource.h"
#include "client/util/ScenePools.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"

namespace Platform {
class AudioMixer;
}

namespace Client {

class MusicController final {
public:
    static constexpr float DefaultFadeoutTime = 1.2f;
    static constexpr std::string_view SourceTemplatePath = "Audio/MusicAudioSource";

    explicit MusicController(std::shared_ptr<Platform::AudioMixer> mixer);
    ~MusicController();
    MusicController(const MusicController&) = delete;
    MusicController& operator=(const MusicController&) = delete;

    void Initialize(Platform::SceneNode& container);
    void Play(std::shared_ptr<const AudioClipSettings> settings, float delay);
    // Fades every active source whose track is not excepted to 0, then returns it to the pool.
    void FadeOutAll(float delay, float duration, std::vector<AudioID> excepted = {});
    bool IsPlaying(AudioID id, bool checkFadeOut) const;
    // Kills the pending delayed actions, last to first.
    void StopAllDelayedFunctions();
    void FadeIn(const AudioClipSettings& settings);

    // The sources in use, in the order they were taken.
    std::vector<std::shared_ptr<MusicAudioSource>> ActiveSources() const;
    const std::vector<std::string>& PendingIds() const { return pendingIds_; }

private:
    using Pool = ComponentObjectPool<MusicAudioSource>;

    void RunDelayed(float delay, std::function<void()> action);
    void PlayNow(const AudioClipSettings& settings);
    Pool& SourcePool();

    std::shared_ptr<Platform::AudioMixer> mixer_;
    Platform::NodeHandle container_;
    std::shared_ptr<const Platform::NodeTemplate> sourceTemplate_;
    std::unique_ptr<Pool> pool_;
    std::vector<std::string> pendingIds_;
    // Timer callbacks outlive nothing: they test this before touching the controller.
    std::shared_ptr<bool> alive_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MusicController, "Client.MusicController")
