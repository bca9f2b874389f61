#include "platform/time/Stopwatch.h"

#include <cmath>

#include "platform/time/Time.h"

namespace Platform {

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    if (!running_) {
        running_ = true;
        startedAt_ = Time::RealtimeSinceStartupAsDouble();
    }
}

void Stopwatch::Stop() {
    if (running_) {
        accumulated_ += Time::RealtimeSinceStartupAsDouble() - startedAt_;
        running_ = false;
    }
}

void Stopwatch::Reset() {
    running_ = false;
    accumulated_ = 0.0;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return accumulated_ + (running_ ? Time::RealtimeSinceStartupAsDouble() - startedAt_ : 0.0);
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    // Whole milliseconds, as a count of them reads.
    return static_cast<int64_t>(std::floor(ElapsedSeconds() * 1000.0 + 1e-9));
}

}  // namespace Platform
