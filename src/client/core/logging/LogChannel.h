#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "client/core/logging/AggregationFilters.h"
#include "client/core/logging/CircularBuffer.h"
#include "client/core/logging/ILogChannel.h"
#include "client/core/logging/ILogWriter.h"
#include "client/core/logging/LogEntry.h"

namespace Client {

// Keeps the latest entries in a ring buffer and writes each one as a line
// "{level}:> {message}{exception text}". The lock covers the buffer add only, so lines
// from several threads reach the writer concurrently. No log call ever throws.
class LogChannel : public ILogChannel {
public:
    LogChannel(std::shared_ptr<ILogWriter> logWriter, int32_t maxLogsCount);

    void Trace(std::string_view channel, std::string_view message) override;
    void Debug(std::string_view channel, std::string_view message) override;
    void Info(std::string_view channel, std::string_view message) override;
    void Warning(std::string_view channel, std::string_view message) override;
    void Error(std::string_view channel, std::string_view message) override;
    void Error(std::string_view channel, std::exception_ptr exception,
               std::string_view message) override;

    // The entries held, oldest first (a copy taken under the lock).
    std::vector<LogEntry> Entries() const;

protected:
    // Filters, buffers and writes one entry; every failure is reported to the writer.
    void Write(const LogEntry& entry) noexcept;

private:
    void WriteToTarget(const LogEntry& entry);
    void ReportFailure(const std::exception_ptr& failure) noexcept;

    CircularBuffer<LogEntry> logs_;
    mutable std::mutex logsSync_;
    std::shared_ptr<ILogWriter> logWriter_;
    AggregationFilters filters_;
};

}  // namespace Client
