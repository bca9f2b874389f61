/*
 * Moves a time value forward while the director is playing and has an asset, applies the wrap mode
 * once the duration is reached, and records the resulting time through Evaluate. Play, Stop and
 * Animate share the state and the time: Stop rewinds, whereas Play continues from wherever the
 * time stands.
 */
#include "platform/anim/PlayableDirector.h"

#include <cmath>

namespace Platform {

// The unnamed parameter only selects the overload by enum type. The table is static, so the
// returned span stays valid.
std::span<const std::pair<std::string_view, DirectorWrapMode>> SerializedEnumNames(DirectorWrapMode) {
    static constexpr std::pair<std::string_view, DirectorWrapMode> names[]{
        {"Hold", DirectorWrapMode::Hold},
        {"Loop", DirectorWrapMode::Loop},
        {"None", DirectorWrapMode::None},
    };
    return names;
}

std::span<const std::pair<std::string_view, DirectorUpdateMode>> SerializedEnumNames(DirectorUpdateMode) {
    static constexpr std::pair<std::string_view, DirectorUpdateMode> names[]{
        {"GameTime", DirectorUpdateMode::GameTime},
        {"UnscaledGameTime", DirectorUpdateMode::UnscaledGameTime},
    };
    return names;
}

const SerializedMembers<PlayableDirector>& PlayableDirector::Serialized() {
    using M = SerializedMembers<PlayableDirector>;
    static const M members{
        M::Member<&PlayableDirector::asset_>("playableAsset"),
        M::Member<&PlayableDirector::playOnAwake_>("playOnAwake"),
        M::Member<&PlayableDirector::wrapMode_>("wrapMode"),
        M::Member<&PlayableDirector::updateMode_>("timeUpdateMode"),
        M::Member<&PlayableDirector::initialTime_>("initialTime"),
    };
    return members;
}

void PlayableDirector::OnCreate() {
    AnimatedComponent::OnCreate();
    // Set before Play, which leaves the time alone, so playback starts from here.
    time_ = initialTime_;
    if (playOnAwake_) {
        Play();
    }
}

void PlayableDirector::Play() {
    // Counted even without an asset, though the state then stays as it was.
    ++playCount_;
    if (asset_) {
        state_ = PlayState::Playing;
    }
}

void PlayableDirector::Stop() {
    ++stopCount_;
    state_ = PlayState::Paused;
    time_ = 0.0;
}

void PlayableDirector::Evaluate() { evaluations_.push_back(time_); }

void PlayableDirector::Animate(float delta, float unscaledDelta) {
    if (state_ != PlayState::Playing || !asset_) {
        return;
    }
    time_ += updateMode_ == DirectorUpdateMode::UnscaledGameTime ? unscaledDelta : delta;
    const double duration = Duration();
    if (time_ >= duration) {
        switch (wrapMode_) {
            // The state remains Playing, so each later step records the duration again.
            case DirectorWrapMode::Hold:
                time_ = duration;
                break;
            case DirectorWrapMode::Loop:
                // Keeps the overshoot: with a duration of 2, a time of 2.5 becomes 0.5. A zero
                // duration is handled apart because fmod by zero gives NaN.
                time_ = duration > 0.0 ? std::fmod(time_, duration) : 0.0;
                break;
            case DirectorWrapMode::None:
                time_ = duration;
                // The end must be recorded before Stop sets the time to 0; returning then avoids
                // recording that 0 as well.
                Evaluate();
                Stop();
                return;
        }
    }
    Evaluate();
}

}  // namespace Platform
