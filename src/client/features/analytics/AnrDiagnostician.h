#pragma once
// App-not-responding tracking over the platform's watchdog.

#include <cstdint>

namespace Client {

class AnrDiagnostician {
public:
    static constexpr int32_t TrackedAnrDurationMs = 4000;

    // Starts the watchdog and logs "Started tracking ANRs of 4000ms".
    static void StartTracking();
};

}  // namespace Client
