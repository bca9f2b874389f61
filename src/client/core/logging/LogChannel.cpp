/*
 * Turns each log call into an entry and takes it through the filters, the ring buffer and the
 * writer, in that order. The level methods differ only in the level they store; the shared write
 * step does the rest and catches what those stages throw.
 */
#include "client/core/logging/LogChannel.h"

#include <cstdio>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/logging/LogLevel.h"

namespace Client {

LogChannel::LogChannel(std::shared_ptr<ILogWriter> logWriter, int32_t maxLogsCount)
    : logs_(maxLogsCount), logWriter_(std::move(logWriter)) {
    // Tests the member because the parameter has been moved from. The buffer is initialized
    // earlier, so a count below 1 throws before a null writer is noticed.
    if (!logWriter_) {
        throw Ember::ArgumentNullException("logWriter");
    }
}

void LogChannel::Trace(std::string_view channel, std::string_view message) {
    Write(LogEntry(channel, static_cast<int32_t>(LogLevel::Trace), message, nullptr));
}

void LogChannel::Debug(std::string_view channel, std::string_view message) {
    Write(LogEntry(channel, static_cast<int32_t>(LogLevel::Debug), message, nullptr));
}

void LogChannel::Info(std::string_view channel, std::string_view message) {
    Write(LogEntry(channel, static_cast<int32_t>(LogLevel::Info), message, nullptr));
}

void LogChannel::Warning(std::string_view channel, std::string_view message) {
    Write(LogEntry(channel, static_cast<int32_t>(LogLevel::Warning), message, nullptr));
}

void LogChannel::Error(std::string_view channel, std::string_view message) {
    Write(LogEntry(channel, static_cast<int32_t>(LogLevel::Error), message, nullptr));
}

void LogChannel::Error(std::string_view channel, std::exception_ptr exception,
                       std::string_view message) {
    Write(LogEntry(channel, static_cast<int32_t>(LogLevel::Error), message, std::move(exception)));
}

std::vector<LogEntry> LogChannel::Entries() const {
    // Held for the whole copy, so the size and the indices cannot shift under the loop.
    std::lock_guard lock(logsSync_);
    std::vector<LogEntry> entries;
    entries.reserve(static_cast<size_t>(logs_.Size()));
    for (int32_t i = 0; i < logs_.Size(); ++i) {
        entries.push_back(logs_.At(i));
    }
    return entries;
}

void LogChannel::Write(const LogEntry& entry) noexcept {
    try {
        // A rejected entry is neither buffered nor written.
        if (!filters_.IsPermitted(entry)) {
            return;
        }
        {
            // The inner scope releases the lock before the writer runs, so slow output does not
            // hold up other threads, and a writer that logs back into this channel does not
            // deadlock on this mutex.
            std::lock_guard lock(logsSync_);
            logs_.Add(entry);
        }
        // If this throws, the entry is already in the buffer and stays there.
        WriteToTarget(entry);
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

void LogChannel::WriteToTarget(const LogEntry& entry) {
    const auto level = entry.Level();
    const auto name = LogLevelName(level);
    if (name.empty()) {
        return;  // not a level: kept in the buffer, never printed
    }
    const auto line =
        Ember::Format("{0}:> {1}{2}", name, entry.Message(), Ember::ExceptionText(entry.Exception()));
    // Relies on the numeric order of the levels: 0 to 2 take the plain route and 3 the warning
    // route. Only 4 can reach the last branch, as unnamed levels have already returned.
    if (level <= static_cast<int32_t>(LogLevel::Info)) {
        logWriter_->WriteLog(line);
    } else if (level == static_cast<int32_t>(LogLevel::Warning)) {
        logWriter_->WriteLogWarning(line);
    } else {
        logWriter_->WriteLogError(line);
    }
}

void LogChannel::ReportFailure(const std::exception_ptr& failure) noexcept {
    try {
        // Goes straight to the writer and not through the write step, so a failing writer cannot
        // cause endless recursion.
        logWriter_->WriteException(failure, "Exception when trying to write log");
    } catch (...) {
        // The writer cannot even report: one line to standard error, and the log call
        // still returns normally.
        std::fputs("Log writer failed while reporting a failed log write\n", stderr);
    }
}

}  // namespace Client
