#pragma once
// Plays a hero's showcase sound set on its own source: a start sound after a short real-time
// delay, then its loop sounds in turn for ever, while the music is turned down for a while. One
// set plays at a time; a hero upgraded past level 1 plays its set too. Main thread only.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/GachaInfo.h"
#include "platform/SceneNode.h"
#include "platform/tween/Tween.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class EventHeroUpgraded;
}

namespace Platform {
class AudioSource;
}

namespace Client {

class AudioManager;

class AudioHeroesShowcaseManager final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                         public IHeroShowcaseAudio,
                                         public std::enable_shared_from_this<AudioHeroesShowcaseManager> {
public:
    static constexpr float MusicFadeOutTime = 0.8f;
    static constexpr float MusicFadeInTime = 1.0f;
    static constexpr float MusicVolumeFadePercent = 0.5f;
    static constexpr const char* RootName = "AudioHeroesShowcaseManager";

    AudioHeroesShowcaseManager();
    ~AudioHeroesShowcaseManager() override;

    // Takes the audio manager, makes its own source (routed to "SFX") on a node that survives
    // scene loads and listens for upgraded heroes.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // True from Play until Stop, even once every tween of the set has run out.
    bool IsPlaying() const { return !runningTweens_.empty(); }
    // The player's music setting; 0 without the settings section.
    float CurrentMusicValue() const;
    void Play(const std::shared_ptr<const AudioHeroesShowcase>& set, bool duckMusic) override;
    // Ends the set, silences the source and puts the music back at once.
    void Stop() override;

    std::shared_ptr<Platform::AudioSource> Source() const { return source_.lock(); }

private:
    void OnHeroUpgraded(Meta::Managers::EventHeroUpgraded& event);
    void StartLoop();

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<AudioManager> audioManager_;
    std::weak_ptr<Platform::AudioSource> source_;
    std::vector<Platform::TweenHandle> runningTweens_;
    Platform::TweenHandle musicFadeTween_;
    std::shared_ptr<const AudioHeroesShowcase> current_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AudioHeroesShowcaseManager, "Client.AudioHeroesShowcaseManager")
