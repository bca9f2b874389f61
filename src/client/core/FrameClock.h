#pragma once
// The clocks the task runtime reads: game time (scaled seconds since start), real time
// (unscaled seconds since start) and the frame count. The engine supplies one; tests drive a
// ManualFrameClock by hand.

#include <cstdint>

namespace Client::Tasks {

class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    virtual double GameTime() const = 0;
    virtual double RealTime() const = 0;
    virtual int64_t FrameCount() const = 0;
};

// Advances only when told to: one Advance is one frame of the given unscaled length.
class ManualFrameClock final : public IFrameClock {
public:
    double GameTime() const override { return gameTime_; }
    double RealTime() const override { return realTime_; }
    int64_t FrameCount() const override { return frameCount_; }

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double timeScale) { timeScale_ = timeScale; }

    void Advance(double unscaledSeconds) {
        ++frameCount_;
        realTime_ += unscaledSeconds;
        gameTime_ += unscaledSeconds * timeScale_;
    }

private:
    double gameTime_ = 0;
    double realTime_ = 0;
    int64_t frameCount_ = 0;
    double timeScale_ = 1;
};

}  // namespace Client::Tasks
