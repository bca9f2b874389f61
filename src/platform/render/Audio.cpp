/*
 * Keeps the state and the call log of audio playback without producing sound. A mixer asset builds
 * its mixer lazily from the names and levels it read, and sources refer to that mixer's groups
 * through handles. A source logs each play or stop request, and Step then moves the playing time
 * on until the clip ends or wraps.
 */
#include "platform/render/Audio.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Platform {

AudioListener::AudioListener() = default;
AudioListener::~AudioListener() = default;

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groups,
                       std::vector<std::pair<std::string, float>> exposedParameters)
    : name_(std::move(name)), parameters_(std::move(exposedParameters)) {
    for (const auto& group : groups) {
        // Looks only among the groups added so far, so the second of two equal names is the one
        // that throws.
        if (FindGroup(group)) {
            throw Ember::ArgumentException(Ember::Format("The mixer group \"{0}\" is listed twice.", group), "groups");
        }
        groups_.push_back(std::make_shared<AudioMixerGroup>(group));
    }
}

ObjectHandle<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto it = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g->Name() == name; });
    return it == groups_.end() ? ObjectHandle<AudioMixerGroup>() : ObjectHandle<AudioMixerGroup>(*it);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == parameter; });
    if (it == parameters_.end()) {
        return false;
    }
    it->second = value;
    // Logged even when the value equals the old one, so the log shows each accepted write and not
    // just changes.
    writes_.push_back({it->first, value});
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == parameter; });
    // On a miss the caller's value is left as it was.
    if (it == parameters_.end()) {
        return false;
    }
    value = it->second;
    return true;
}

AudioMixerAsset::AudioMixerAsset() = default;
AudioMixerAsset::~AudioMixerAsset() = default;

const SerializedMembers<AudioMixerAsset>& AudioMixerAsset::Serialized() {
    using M = SerializedMembers<AudioMixerAsset>;
    static const M members{M::Member<&AudioMixerAsset::groups_>("groups"),
                           M::Member<&AudioMixerAsset::parameters_>("parameters")};
    return members;
}

void AudioMixerAsset::AfterRead() const {
    try {
        // Built only to run the constructor's duplicate check, then discarded; the failure is
        // passed on as a FormatException, as a read error.
        AudioMixer check(Name, groups_, parameters_);
    } catch (const Ember::ArgumentException& e) {
        throw Ember::FormatException(e.what());
    }
}

const std::shared_ptr<AudioMixer>& AudioMixerAsset::Mixer() const {
    // Later calls return this same mixer, so levels set through one holder are seen by the others.
    if (!mixer_) {
        mixer_ = std::make_shared<AudioMixer>(Name, groups_, parameters_);
    }
    return mixer_;
}

void AudioSource::Record(AudioCallKind kind, const Platform::Clip* clip, float volume) {
    const AudioMixerGroup* group = group_.Get();
    // Names are copied as text, so an entry stays valid after the clip or group is gone.
    calls_.push_back(
        {kind, clip ? clip->Name : std::string(), volume, group ? group->Name() : std::string(), pitch_});
}

void AudioSource::Play() {
    Record(AudioCallKind::Play, clip_.get(), volume_);
    playing_ = clip_ != nullptr;
    time_ = 0.0;
    // Remembers the frame so that Step, if it still runs in this one, does not count time that
    // passed before the clip began.
    playFrame_ = Clock().FrameCount();
}

void AudioSource::Stop() {
    Record(AudioCallKind::Stop, clip_.get(), volume_);
    playing_ = false;
    time_ = 0.0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const Platform::Clip>& clip, float volumeScale) {
    if (!clip) {
        throw Ember::ArgumentNullException("clip");
    }
    Record(AudioCallKind::PlayOneShot, clip.get(), volumeScale);
}

void AudioSource::Step(const FrameClock& clock) {
    if (!playing_ || clock.FrameCount() == playFrame_) {
        return;
    }
    if (!clip_) {  // the clip was taken away while it played
        playing_ = false;
        time_ = 0.0;
        return;
    }
    time_ += clock.UnscaledDeltaTime();
    // Read anew on each step, so a clip swapped in during play is measured by its own length.
    const double length = clip_->Length;
    if (time_ >= length) {
        if (loop_ && length > 0.0) {
            // Keeps the overshoot so that the loop does not drift: with a length of 2 s, a time of
            // 2.2 s becomes 0.2 s. A length of zero ends play instead, since fmod by zero gives
            // NaN.
            time_ = std::fmod(time_, length);
        } else {
            playing_ = false;
            time_ = 0.0;
        }
    }
}

}  // namespace Platform
