#pragma once
// The client's one asynchronous task: a single-threaded C++20 coroutine type. A task ends
// once, with a value or a failure; a coroutine that awaits it is resumed by the per-frame
// loop (TaskScheduler::Main().RunPending()), never inside the code that ended the task, so
// completing a task from a bus handler runs no awaiting code inside the publication.
// Main thread only.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/Exceptions.h"

namespace Client::Tasks {

// Coroutines whose awaited task has ended, waiting for the next frame.
class TaskScheduler {
public:
    static TaskScheduler& Main() {
        static TaskScheduler scheduler;
        return scheduler;
    }

    void Post(std::coroutine_handle<> continuation) { pending_.push_back(continuation); }

    // Resumes what was posted before the call; what those post waits for the next call.
    size_t RunPending() {
        std::vector<std::coroutine_handle<>> ready;
        ready.swap(pending_);
        for (auto continuation : ready) {
            continuation.resume();
        }
        return ready.size();
    }

    size_t PendingCount() const { return pending_.size(); }

private:
    std::vector<std::coroutine_handle<>> pending_;
};

namespace Detail {

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct TaskState {
    std::optional<Stored<T>> result;
    std::exception_ptr failure;
    std::coroutine_handle<> continuation;

    bool IsCompleted() const { return result.has_value() || failure != nullptr; }

    void Finish() {
        if (continuation) {
            TaskScheduler::Main().Post(std::exchange(continuation, {}));
        }
    }

    void SetResult(Stored<T> value) {
        ThrowIfCompleted();
        result.emplace(std::move(value));
        Finish();
    }

    void SetException(std::exception_ptr error) {
        ThrowIfCompleted();
        failure = std::move(error);
        Finish();
    }

    void ThrowIfCompleted() const {
        if (IsCompleted()) {
            throw Ember::InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already completed.");
        }
    }
};

template <typename T>
class TaskPromise;
template <typename T>
class TaskPromiseBase;

}  // namespace Detail

template <typename T = void>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    bool IsCompleted() const { return state_->IsCompleted(); }
    bool IsFaulted() const { return state_->failure != nullptr; }
    std::exception_ptr Exception() const { return state_->failure; }

    // The value; rethrows the failure of a faulted task; a task still running has none.
    decltype(auto) Result() const {
        if (state_->failure) {
            std::rethrow_exception(state_->failure);
        }
        if (!state_->result) {
            throw Ember::InvalidOperationException("The task has not completed yet.");
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*state_->result);
        }
    }

    // co_await: a copy of the value, or the failure thrown.
    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<Detail::TaskState<T>> state;
            bool await_ready() const { return state->IsCompleted(); }
            void await_suspend(std::coroutine_handle<> awaiting) {
                if (state->continuation) {
                    throw Ember::InvalidOperationException("The task is awaited already.");
                }
                state->continuation = awaiting;
            }
            T await_resume() const {
                if (state->failure) {
                    std::rethrow_exception(state->failure);
                }
                if constexpr (!std::is_void_v<T>) {
                    return *state->result;
                }
            }
        };
        return Awaiter{state_};
    }

private:
    template <typename>
    friend class TaskCompletionSource;
    friend class Detail::TaskPromiseBase<T>;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> state_;
};

// The producing side of a task that no coroutine computes.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<Detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    // Both throw InvalidOperationException when the task has ended already.
    template <typename... A>
    void SetResult(A&&... value) {
        state_->SetResult(Detail::Stored<T>(std::forward<A>(value)...));
    }
    void SetException(std::exception_ptr failure) { state_->SetException(std::move(failure)); }

private:
    std::shared_ptr<Detail::TaskState<T>> state_;
};

namespace Detail {

// A coroutine returning Task<T> starts at once, runs until its first wait and frees its
// frame when it returns; one that never gets resumed keeps its frame.
template <typename T>
class TaskPromiseBase {
public:
    Task<T> get_return_object() { return Task<T>(state_); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state_->SetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <typename V>
    void return_value(V&& value) {
        this->state_->SetResult(T(std::forward<V>(value)));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { state_->SetResult(std::monostate{}); }
};

}  // namespace Detail

}  // namespace Client::Tasks
