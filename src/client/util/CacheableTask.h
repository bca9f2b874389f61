#pragma once
// One cached answer: a task that a factory completes once, the cancellation source handed to
// that factory, and the deadline after which the owner drops the entry. Entries live behind
// std::shared_ptr, so a factory still running keeps its entry. Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"

namespace Client {

template <typename T>
class CacheableTask : public std::enable_shared_from_this<CacheableTask<T>> {
public:
    // Fills the entry: may write its CacheTill; observing the token is up to it.
    using CacheableTaskFunc = std::function<Tasks::Task<T>(CacheableTask& task, Tasks::CancellationToken token)>;

    CacheableTask() = default;
    CacheableTask(const CacheableTask&) = delete;
    CacheableTask& operator=(const CacheableTask&) = delete;

    // In the owner's clock; negative: never expires.
    int64_t CacheTill() const { return cacheTill_; }
    void SetCacheTill(int64_t cacheTill) { cacheTill_ = cacheTill; }

    // The same task for every caller.
    Tasks::Task<T> Task() const { return taskCompletionSource_.GetTask(); }

    // Signals the factory only; the task ends as the factory makes it end.
    void Cancel() { cancellationTokenSource_.Cancel(); }

    // Starts the factory and returns at its first suspension. Whatever fails on the way (the
    // factory itself, or its task failing or being cancelled) fails the entry's task with that
    // error; an entry completed already is left as it is.
    void Run(CacheableTaskFunc taskFactory) {
        std::shared_ptr<CacheableTask> self = this->shared_from_this();
        RunFactory(std::move(self), std::move(taskFactory));
    }

    // Both throw InvalidOperationException when the task has ended already.
    void SetResult(T result) { taskCompletionSource_.SetResult(std::move(result)); }
    void SetException(std::exception_ptr e) { taskCompletionSource_.SetException(std::move(e)); }

private:
    // The frame holds the entry, so the factory may write it until it ends.
    static Tasks::Task<void> RunFactory(std::shared_ptr<CacheableTask> self, CacheableTaskFunc taskFactory) {
        try {
            if (!taskFactory) {
                throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
            }
            Tasks::Task<T> task = taskFactory(*self, self->cancellationTokenSource_.Token());
            T result = co_await task;
            self->taskCompletionSource_.TrySetResult(std::move(result));
        } catch (...) {
            self->taskCompletionSource_.TrySetException(std::current_exception());
        }
    }

    int64_t cacheTill_ = 0;
    Tasks::CancellationTokenSource cancellationTokenSource_;
    Tasks::TaskCompletionSource<T> taskCompletionSource_;
};

}  // namespace Client
