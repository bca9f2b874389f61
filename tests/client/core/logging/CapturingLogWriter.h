/*
 * Stands in for a log writer in tests: the four write operations go through Record, which stores
 * the call and can then throw to play a broken writer. Calls() hands out a copy, so a test can
 * look at it while other threads still write.
 */
#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "client/core/logging/ILogWriter.h"

namespace Client::Tests {

// Records every call; locks inside, as channels call writers from several threads.
class CapturingLogWriter : public ILogWriter {
public:
    struct Call {
        std::string Operation;
        std::string Text;
        std::exception_ptr Error;
    };

    // Read without the lock, so set both flags before other threads start to write.
    bool ThrowOnWrite = false;
    bool ThrowOnException = false;

    void WriteLog(const std::string& message) override { Record("WriteLog", message, ThrowOnWrite); }
    void WriteLogWarning(const std::string& message) override { Record("WriteLogWarning", message, ThrowOnWrite); }
    void WriteLogError(const std::string& message) override { Record("WriteLogError", message, ThrowOnWrite); }
    void WriteException(const std::exception_ptr& e, const std::string& message) override {
        Record("WriteException", message, ThrowOnException, e);
    }

    std::vector<Call> Calls() const {
        std::lock_guard lock(lock_);
        return calls_;
    }

private:
    void Record(const char* operation, const std::string& text, bool fail, std::exception_ptr e = nullptr) {
        {
            std::lock_guard lock(lock_);
            calls_.push_back({operation, text, e});
        }
        // Stored before the throw, so a failed write is still counted.
        if (fail) {
            throw std::runtime_error(std::string(operation) + " broke");
        }
    }

    mutable std::mutex lock_;
    std::vector<Call> calls_;
};

}  // namespace Client::Tests
