/*
 * Plays a music track on the AudioSource of its own node and fades the volume. Play sets the
 * source up and hands over to Fade, which either tweens or goes straight to EndFade; a finished
 * tween ends there too. The node's tweens are killed before a new fade, so two of them don't write
 * the volume at once. OnCreate must have found the source before the other calls.
 */
#include "client/features/audio/MusicAudioSource.h"

#include "platform/SceneNode.h"
#include "platform/math/FloatMath.h"
#include "platform/tween/Tween.h"

namespace Client {

MusicAudioSource::MusicAudioSource() = default;
MusicAudioSource::~MusicAudioSource() = default;

const Platform::SerializedMembers<MusicAudioSource>& MusicAudioSource::Serialized() {
    static const Platform::SerializedMembers<MusicAudioSource> members{};
    return members;
}

void MusicAudioSource::OnCreate() {
    if (Node() != nullptr) {
        audioSource_ = Node()->GetComponent<Platform::AudioSource>();
    }
}

void MusicAudioSource::Play(const AudioClipSettings& settings, bool fade, float startVolume, bool continuePlaying,
                            Platform::ObjectHandle<Platform::AudioMixerGroup> group) {
    audioId_ = settings.ID;
    audioSource_->SetOutputGroup(std::move(group));
    audioSource_->SetClip(settings.Clip);
    audioSource_->SetVolume(startVolume);
    audioSource_->SetLoop(settings.IsLoop);
    KillTweens();
    if (!continuePlaying) {
        audioSource_->Play();
    }
    // Without fade the duration is 0, so the volume reaches settings.Volume within this call.
    Fade(settings.Volume, fade ? settings.FadeDurationSeconds : 0.0f);
}

void MusicAudioSource::Fade(float targetVolume, float duration, Completion onComplete) {
    // From 0 to 0.8 is FADE_IN. Equal volumes with a positive duration still run the tween, so
    // onComplete comes after that time.
    const float current = audioSource_->Volume();
    if (Platform::FloatMath::Approximately(current, targetVolume)) {
        currentState_ = State::NORMAL;
    } else {
        currentState_ = targetVolume > current ? State::FADE_IN : State::FADE_OUT;
    }
    KillTweens();
    if (duration <= 0.0f || Platform::FloatMath::Approximately(duration, 0.0f)) {
        EndFade(targetVolume, onComplete);
        return;
    }
    auto source = audioSource_;
    Platform::Tween::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); },
                        targetVolume, duration)
        .SetUpdate(true)
        .SetLink(*Node())
        .OnComplete([this, targetVolume, onComplete = std::move(onComplete)] { EndFade(targetVolume, onComplete); });
}

void MusicAudioSource::EndFade(float targetVolume, const Completion& onComplete) {
    // A fade to silence also stops the source.
    if (Platform::FloatMath::Approximately(targetVolume, 0.0f)) {
        audioSource_->Stop();
    }
    audioSource_->SetVolume(targetVolume);
    currentState_ = State::NORMAL;
    // Comes last, so the state set by a callback that starts a new fade isn't overwritten here.
    if (onComplete) {
        onComplete(*this);
    }
}

void MusicAudioSource::Stop() {
    KillTweens();
    audioSource_->Stop();
    audioSource_->SetVolume(0.0f);
    currentState_ = State::NORMAL;
}

void MusicAudioSource::KillTweens() {
    if (Node() != nullptr) {
        Platform::Tween::Kill(*Node());
    }
}

}  // namespace Client
