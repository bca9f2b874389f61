#pragma once
// The engine's clocks, advanced once per frame by the frame's delta. Everything accumulates
// in double seconds; the float readings of Time are taken from these.

#include <chrono>
#include <cstdint>

namespace Platform {

// A device UTC reading, to the microsecond.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

class FrameClock {
public:
    explicit FrameClock(UtcTime utcStart = {});

    // The first step of a frame: the count goes up by one, the unscaled delta is dt, the
    // scaled delta dt times the time scale, and every clock moves on by its delta.
    void Advance(double dt);

    double TimeScale() const { return timeScale_; }
    // Zero stops game time; negative or non-finite scales are refused.
    void SetTimeScale(double scale);

    int32_t FrameCount() const { return frameCount_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled time since start-up, as of the current frame.
    double GameTime() const { return gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    // The sum of unscaled deltas; never the wall clock.
    double RealtimeSinceStartup() const { return realtime_; }

    // The device clock: where it was last set, plus the real time since.
    UtcTime UtcNow() const;
    void SetUtcNow(UtcTime now);

private:
    double timeScale_ = 1.0;
    int32_t frameCount_ = 0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    UtcTime utcAnchor_;
    double realtimeAtUtcAnchor_ = 0.0;
};

}  // namespace Platform
