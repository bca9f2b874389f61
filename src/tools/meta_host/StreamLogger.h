#pragma once
// The headless jobs' logger: warnings and errors to a stream, marked by level; plain log lines
// are dropped. Battles log from worker threads, so writes take a lock.

#include <mutex>
#include <ostream>
#include <string>

#include "services/ILogger.h"

namespace Ember {

class StreamLogger final : public Meta::Managers::ILogger {
public:
    explicit StreamLogger(std::ostream& out) : out_(out) {}
    void LogError(const std::string& message) override { Write("error: ", message); }
    void Log(const std::string& /*message*/) override {}
    void LogWarning(const std::string& message) override { Write("warning: ", message); }

private:
    void Write(const char* level, const std::string& message) {
        std::lock_guard lock(mutex_);
        out_ << level << message << "\n";
    }
    std::ostream& out_;
    std::mutex mutex_;
};

}  // namespace Ember
