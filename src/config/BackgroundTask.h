#pragma once
// The handle of one piece of background work: running, then completed, failed with its
// error, or cancelled before it began. Safe to wait on and read from any thread.

#include <condition_variable>
#include <exception>
#include <mutex>

namespace Config {

class BackgroundTask {
public:
    enum class Status { Running, RanToCompletion, Faulted, Canceled };

    Status GetStatus() const {
        std::lock_guard lock(mutex_);
        return status_;
    }
    // Ended in any way.
    bool IsCompleted() const { return GetStatus() != Status::Running; }
    std::exception_ptr Exception() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    void Wait() const {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return status_ != Status::Running; });
    }
    // Waits, then rethrows the failure of a failed task.
    void Get() const {
        Wait();
        if (auto error = Exception()) std::rethrow_exception(error);
    }

    void Complete() { End(Status::RanToCompletion, nullptr); }
    void Fail(std::exception_ptr error) { End(Status::Faulted, std::move(error)); }
    void Cancel() { End(Status::Canceled, nullptr); }

private:
    void End(Status status, std::exception_ptr error) {
        {
            std::lock_guard lock(mutex_);
            if (status_ != Status::Running) return;
            status_ = status;
            error_ = std::move(error);
        }
        ended_.notify_all();
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable ended_;
    Status status_ = Status::Running;
    std::exception_ptr error_;
};

}  // namespace Config
