#pragma once

#include <cstdint>

namespace Platform {

// Measures real time since start-up (Time::RealtimeSinceStartup) of the current engine, so a
// headless run measures frames, not the machine.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    // Stopped, with nothing measured.
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;
    int64_t ElapsedMilliseconds() const;

private:
    bool running_ = false;
    double startedAt_ = 0.0;
    double accumulated_ = 0.0;
};

}  // namespace Platform
