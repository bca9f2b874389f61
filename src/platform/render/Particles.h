#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "platform/math/Vector3.h"
#include "platform/render/FrameStepped.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

// Emits for its duration (or until stopped, when looping); it is alive while it emits and
// while the last particles live, start lifetime seconds after the emission ended. Game time.
class ParticleSystem : public FrameStepped {
public:
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A single constant, or the least of a range between two constants.
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) {
        startLifetime_ = seconds;
        startLifetimeMax_.reset();
    }
    // The most of the range; the constant itself without one.
    float StartLifetimeMax() const { return startLifetimeMax_.value_or(startLifetime_); }
    bool HasStartLifetimeRange() const { return startLifetimeMax_.has_value(); }
    void SetStartLifetimeRange(float min, float max) {
        startLifetime_ = min;
        startLifetimeMax_ = max;
    }

    // Each acts on this system and, with children, on every particle system below its node
    // (inactive ones included), in child order.
    // Starts emitting from the beginning; while a system already emits, it goes on as it was.
    void Play(bool withChildren = true);
    // Stops emitting; what was emitted lives on.
    void Stop(bool withChildren = true);
    // Removes every particle and stops: the system ends at once.
    void Clear(bool withChildren = true);

    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || elapsed_ < emissionEnd_ + StartLifetimeMax(); }
    // Seconds since Play.
    double Time() const { return elapsed_; }
    // How many times Play reached this system, emitting or not.
    int32_t PlayCalls() const { return playCalls_; }

    static const SerializedMembers<ParticleSystem>& Serialized();

protected:
    void Step(const FrameClock& clock) override;

private:
    template <typename F>
    void ForEach(bool withChildren, F&& action);
    void PlayOne();
    void StopOne();
    void ClearOne();

    float duration_ = 5.0f;
    bool loop_ = true;
    float startLifetime_ = 5.0f;
    std::optional<float> startLifetimeMax_;
    bool emitting_ = false;
    double elapsed_ = 0.0;
    double emissionEnd_ = -std::numeric_limits<double>::infinity();
    int32_t playFrame_ = -1;  // the frame of Play: that frame's step does not count
    int32_t playCalls_ = 0;
};

// The path its node took over the last Time seconds of game time, one point per frame while
// it emits.
class TrailRenderer : public FrameStepped {
public:
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    int32_t PositionCount() const { return static_cast<int32_t>(points_.size()); }
    Vector3 GetPosition(int32_t index) const { return points_.at(static_cast<size_t>(index)).Position; }
    void Clear() { points_.clear(); }

    static const SerializedMembers<TrailRenderer>& Serialized();

protected:
    void Step(const FrameClock& clock) override;

private:
    struct Point {
        Vector3 Position;
        double Time;
    };
    float time_ = 5.0f;
    bool emitting_ = true;
    std::vector<Point> points_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::ParticleSystem, "Platform.ParticleSystem")
EMBER_TYPE_NAME(Platform::TrailRenderer, "Platform.TrailRenderer")
