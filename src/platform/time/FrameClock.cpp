#include "platform/time/FrameClock.h"

#include <cmath>
#include <string>

#include "base/Exceptions.h"

namespace Platform {

FrameClock::FrameClock(UtcTime utcStart) : utcAnchor_(utcStart) {}

void FrameClock::Advance(double dt) {
    if (!std::isfinite(dt) || dt < 0.0) {
        throw Ember::ArgumentOutOfRangeException("dt", std::to_string(dt), "A frame's delta must be finite and not negative");
    }
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    gameTime_ += deltaTime_;
    unscaledTime_ += dt;
    realtime_ += dt;
}

void FrameClock::SetTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0.0) {
        throw Ember::ArgumentOutOfRangeException("timeScale", std::to_string(scale),
                                                 "The time scale must be finite and not negative");
    }
    timeScale_ = scale;
}

UtcTime FrameClock::UtcNow() const {
    const double elapsed = realtime_ - realtimeAtUtcAnchor_;
    return utcAnchor_ + std::chrono::microseconds(std::llround(elapsed * 1e6));
}

void FrameClock::SetUtcNow(UtcTime now) {
    utcAnchor_ = now;
    realtimeAtUtcAnchor_ = realtime_;
}

}  // namespace Platform
