#pragma once

#include <string>

#include "platform/time/Stopwatch.h"

namespace Client {

// Times a scope on the platform's real-time stopwatch and logs, when it ends (also by an
// error), "<caller>: <id> completed in <ms>ms" through the shared log channel.
class DurationReporter {
public:
    DurationReporter(std::string id, std::string caller);
    DurationReporter(const DurationReporter&) = delete;
    DurationReporter& operator=(const DurationReporter&) = delete;
    ~DurationReporter() { Dispose(); }

    // Logs once; later calls do nothing.
    void Dispose();

private:
    std::string id_;
    std::string caller_;
    Platform::Stopwatch stopwatch_;
    bool disposed_ = false;
};

}  // namespace Client
