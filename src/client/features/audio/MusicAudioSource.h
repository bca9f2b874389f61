#pragma once
// One pooled music source: the track it plays and its fades, on real time.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "client/config/settings/AudioSettings.h"
#include "platform/Component.h"
#include "platform/render/Audio.h"
#include "platform/render/ObjectHandle.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class MusicAudioSource final : public Platform::Component {
public:
    enum class State : int32_t { NORMAL = 0, FADE_IN = 1, FADE_OUT = 2 };
    using Completion = std::function<void(MusicAudioSource&)>;

    MusicAudioSource();
    ~MusicAudioSource() override;

    const std::shared_ptr<Platform::AudioSource>& AudioSource() const { return audioSource_; }
    Client::AudioID AudioID() const { return audioId_; }
    State CurrentState() const { return currentState_; }

    // Takes the track into the given mixer group at the start volume; continuing keeps the
    // clip where it is. Then fades to the track's volume (over 0 s without a fade).
    void Play(const AudioClipSettings& settings, bool fade, float startVolume, bool continuePlaying,
              Platform::ObjectHandle<Platform::AudioMixerGroup> group);
    // A duration of 0 ends at once. At the end a target of 0 stops playback.
    void Fade(float targetVolume, float duration, Completion onComplete = {});
    void Stop();

    static const Platform::SerializedMembers<MusicAudioSource>& Serialized();

protected:
    void OnCreate() override;

private:
    void KillTweens();
    void EndFade(float targetVolume, const Completion& onComplete);

    std::shared_ptr<Platform::AudioSource> audioSource_;
    Client::AudioID audioId_ = Client::AudioID::LOBBY;
    State currentState_ = State::NORMAL;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MusicAudioSource, "Client.MusicAudioSource")
