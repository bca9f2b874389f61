#pragma once
// The clip player: plays one of its clips at a time by name, at the animation step on scaled
// time, firing the clip's events. A looping clip plays until stopped; another stops at its end.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/anim/AnimationRunner.h"
#include "platform/resources/Assets.h"

namespace Platform {

class ClipPlayer : public AnimatedComponent {
public:
    ClipPlayer() = default;

    const std::shared_ptr<const Clip>& DefaultClip() const { return clip_; }
    void SetDefaultClip(std::shared_ptr<const Clip> clip) { clip_ = std::move(clip); }
    // The clips it can play by name (the default clip among them).
    void AddClip(std::shared_ptr<const Clip> clip);
    std::shared_ptr<const Clip> GetClip(std::string_view name) const;

    // The default clip from its start; false when there is none.
    bool Play();
    // False, with a console warning naming it, when it has no clip of that name.
    bool Play(std::string_view name);
    void Stop();
    // Switches to the clip of that name, stopping the others of its layer (the player has one
    // layer); the fade is recorded, headless the switch is at once. False, with the warning of
    // Play, without such a clip.
    bool CrossFade(std::string_view name, float fadeLength);
    // The fade of the last cross-fade, in seconds.
    float LastFadeLength() const { return lastFadeLength_; }
    // The speed of one clip's state, times the player's speed while that clip plays (default 1).
    void SetClipSpeed(std::string_view name, float speed);
    float ClipSpeed(std::string_view name) const;
    // Whether the default clip starts when the player is enabled.
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->Name == name; }
    // The playing clip's time in seconds (past its length for a looping clip).
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    static const SerializedMembers<ClipPlayer>& Serialized();

protected:
    void OnEnable() override;
    void Animate(float delta, float unscaledDelta) override;

private:
    void Begin(std::shared_ptr<const Clip> clip);

    std::shared_ptr<const Clip> clip_;
    std::vector<std::shared_ptr<const Clip>> clips_;
    bool playAutomatically_ = true;
    float speed_ = 1.0f;
    std::shared_ptr<const Clip> playing_;
    float time_ = 0.0f;
    bool entered_ = false;
    float lastFadeLength_ = 0.0f;
    std::vector<std::pair<std::string, float>> clipSpeeds_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::ClipPlayer, "Platform.ClipPlayer")
