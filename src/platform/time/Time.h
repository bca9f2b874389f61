#pragma once
// The frame clock of the current engine (Engine::Current()), read as client code reads it:
// floats where a float is read, the double forms beside them. A fresh engine has fresh clocks.

#include <cstdint>

#include "platform/time/FrameClock.h"

namespace Platform {

class Time {
public:
    // This frame's scaled and unscaled deltas, in seconds.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int32_t FrameCount();
    // Scaled time since start-up.
    static float GameTime();
    static double GameTimeAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    // The sum of the unscaled deltas so far.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    // The device's UTC clock; it starts at the settings' start time and moves with real time.
    static UtcTime UtcNow();
    static void SetUtcNow(UtcTime now);
};

}  // namespace Platform
