#pragma once
// The timeline director: plays a timeline asset's time at the animation step and records each
// evaluation (its tracks are not simulated, so the time is what it shows). At the end it holds
// the last moment, loops, or stops, as its wrap mode says.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/AnimationRunner.h"
#include "platform/SceneNode.h"

namespace Platform {

enum class DirectorWrapMode { Hold, Loop, None };
std::span<const std::pair<std::string_view, DirectorWrapMode>> SerializedEnumNames(DirectorWrapMode);
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
std::span<const std::pair<std::string_view, DirectorUpdateMode>> SerializedEnumNames(DirectorUpdateMode);
enum class PlayState { Paused, Playing };

class PlayableDirector : public AnimatedComponent {
public:
    PlayableDirector() = default;

    const std::shared_ptr<const TimelineAsset>& PlayableAsset() const { return asset_; }
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) { asset_ = std::move(asset); }
    DirectorWrapMode ExtrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorUpdateMode TimeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }

    void Play();
    void Pause() { state_ = PlayState::Paused; }
    void Resume() { state_ = PlayState::Playing; }
    // Paused, back at 0.
    void Stop();
    // Shows the current time at once (recorded).
    void Evaluate();
    PlayState State() const { return state_; }
    double Time() const { return time_; }
    // Where play starts when the director is created.
    float InitialTime() const { return initialTime_; }
    void SetInitialTime(float seconds) { initialTime_ = seconds; }
    void SetTime(double seconds) { time_ = seconds; }
    // The asset's duration; 0 without one.
    double Duration() const { return asset_ ? asset_->Duration : 0.0; }

    // The object a track animates, by the track's binding key; an empty handle when unbound.
    void SetGenericBinding(const std::string& key, NodeHandle target) { bindings_[key] = target; }
    NodeHandle GetGenericBinding(const std::string& key) const {
        const auto it = bindings_.find(key);
        return it != bindings_.end() ? it->second : NodeHandle();
    }

    // The times of every evaluation so far, in order.
    const std::vector<double>& Evaluations() const { return evaluations_; }
    // How often Play and Stop were called, so a replay (stop, then play) tells from a play.
    int32_t PlayCount() const { return playCount_; }
    int32_t StopCount() const { return stopCount_; }

    static const SerializedMembers<PlayableDirector>& Serialized();

protected:
    void OnCreate() override;
    void Animate(float delta, float unscaledDelta) override;

private:
    std::map<std::string, NodeHandle> bindings_;
    std::shared_ptr<const TimelineAsset> asset_;
    bool playOnAwake_ = true;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::Hold;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    float initialTime_ = 0.0f;
    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
    std::vector<double> evaluations_;
    int32_t playCount_ = 0;
    int32_t stopCount_ = 0;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::DirectorWrapMode, "Platform.DirectorWrapMode")
EMBER_TYPE_NAME(Platform::DirectorUpdateMode, "Platform.DirectorUpdateMode")
EMBER_TYPE_NAME(Platform::PlayableDirector, "Platform.PlayableDirector")
