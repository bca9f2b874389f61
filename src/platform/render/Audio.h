#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/render/FrameStepped.h"
#include "platform/render/ObjectHandle.h"
#include "platform/resources/Assets.h"

namespace Platform {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// One write of an exposed mixer parameter.
struct MixerWrite {
    std::string Parameter;
    float Value = 0.0f;
    bool operator==(const MixerWrite&) const = default;
};

// A mixer of named groups (it owns them) with exposed float parameters.
class AudioMixer final {
public:
    AudioMixer(std::string name, const std::vector<std::string>& groups,
               std::vector<std::pair<std::string, float>> exposedParameters);

    const std::string& Name() const { return name_; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }
    // Empty when no group has that name.
    ObjectHandle<AudioMixerGroup> FindGroup(std::string_view name) const;

    // False, and nothing changes, for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    const std::vector<MixerWrite>& Writes() const { return writes_; }

private:
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<std::pair<std::string, float>> parameters_;
    std::vector<MixerWrite> writes_;
};

// A mixer as a resource file holds it: "groups" (names) and "parameters" (the exposed ones
// with their starting levels). The asset is shared and read-only; the mixer it makes is the
// one live object every loader of the path gets.
class AudioMixerAsset final : public Resource {
public:
    AudioMixerAsset();
    ~AudioMixerAsset() override;

    // Made on first use, under the asset's name.
    const std::shared_ptr<AudioMixer>& Mixer() const;

    static const SerializedMembers<AudioMixerAsset>& Serialized();
    // A group listed twice fails the read.
    void AfterRead() const;

private:
    std::vector<std::string> groups_;
    std::vector<std::pair<std::string, float>> parameters_;
    mutable std::shared_ptr<AudioMixer> mixer_;
};

enum class AudioCallKind { Play, PlayOneShot, Stop };

// What a source was asked to play: the clip's name, the volume, the mixer group's name
// (empty without one) and the pitch.
struct AudioCall {
    AudioCallKind Kind = AudioCallKind::Play;
    std::string Clip;
    float Volume = 1.0f;
    std::string Group;
    float Pitch = 1.0f;
    bool operator==(const AudioCall&) const = default;
};

// Where the scene is heard from; one per scene (headless it only marks the node).
class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;
};

// Plays named clips through a mixer group; nothing is heard. A clip that does not loop
// plays for its length in unscaled time.
class AudioSource : public FrameStepped {
public:
    std::shared_ptr<const Platform::Clip> Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const Platform::Clip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Recorded with each call; the clip's playing time does not follow it.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    ObjectHandle<AudioMixerGroup> OutputGroup() const { return group_; }
    void SetOutputGroup(ObjectHandle<AudioMixerGroup> group) { group_ = std::move(group); }

    // Plays the clip from the start (without a clip, nothing plays).
    void Play();
    void Stop();
    // Plays clip once beside whatever plays, at volumeScale; it changes neither the clip nor
    // IsPlaying.
    void PlayOneShot(const std::shared_ptr<const Platform::Clip>& clip, float volumeScale = 1.0f);
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    double Time() const { return time_; }
    const std::vector<AudioCall>& Calls() const { return calls_; }

    static const SerializedMembers<AudioSource>& Serialized();

protected:
    void Step(const FrameClock& clock) override;

private:
    void Record(AudioCallKind kind, const Platform::Clip* clip, float volume);

    std::shared_ptr<const Platform::Clip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    ObjectHandle<AudioMixerGroup> group_;
    bool playing_ = false;
    double time_ = 0.0;
    int32_t playFrame_ = -1;
    std::vector<AudioCall> calls_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::AudioSource, "Platform.AudioSource")
EMBER_TYPE_NAME(Platform::AudioMixerAsset, "Platform.AudioMixer")
EMBER_TYPE_NAME(Platform::AudioListener, "Platform.AudioListener")
