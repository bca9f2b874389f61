#pragma once
// The client's one asynchronous task: a single-threaded C++20 coroutine type. A task ends
// once: with a value, failed with its errors, or cancelled. Coroutines that await it are
// resumed by the per-frame pump (TaskScheduler::Main().RunPending()), in the order they began
// waiting, never inside the code that ended the task, so completing a task from a bus handler
// runs no awaiting code inside the publication.
//
// Ownership: a Task is a copyable handle to a reference-counted state. A suspended coroutine
// does not own the state it waits on; that state owns the waiting frame. When everything that
// could still end a pending state is gone (its completion sources, or the coroutine computing
// it), the frames waiting on it are destroyed without being resumed, and so on down the chain.
// Main thread only; pool work (RunOnPool) hands its outcome back through the pump.

#include <cassert>
#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/Exceptions.h"
#include "battle/kernel/JobPool.h"
#include "client/core/Cancellation.h"
#include "client/core/FrameClock.h"
#include "client/core/TaskPool.h"
#include "platform/time/LockStepWork.h"

namespace Client::Tasks {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

// Which clock a delay runs on: game time stands still while the time scale is 0.
enum class DelayClock { GameTime, RealTime };

template <typename T>
class Task;
template <typename T>
class TaskCompletionSource;

namespace Detail {

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Whether the calling thread is the one that runs the pump (the process's main thread).
bool IsMainThread();

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Running; }

    // A completion source or a computing coroutine that can still end the state.
    void AddProducer() { ++producers_; }
    void ReleaseProducer();

    // The frame is resumed by the pump once the state has ended.
    void AddWaiter(std::coroutine_handle<> frame);

    // False when the state has ended already. errors: the failures of a faulted state, or the
    // one cancellation error of a cancelled state.
    bool TryComplete(TaskStatus status, std::vector<std::exception_ptr> errors);

    // Rethrows the first failure of a faulted state, the cancellation error of a cancelled one.
    void ThrowIfNotSucceeded() const;
    const std::vector<std::exception_ptr>& Errors() const { return errors_; }
    // The AggregateException of a faulted state, the same object at every call; else null.
    std::exception_ptr Aggregate() const;

protected:
    bool SetSucceeded() { return TryComplete(TaskStatus::RanToCompletion, {}); }

private:
    void Abandon();
    void PostWaiters();

    TaskStatus status_ = TaskStatus::Running;
    int producers_ = 0;
    bool abandoned_ = false;
    std::vector<std::exception_ptr> errors_;
    mutable std::exception_ptr aggregate_;
    // The first waiter inline: most tasks have one.
    std::coroutine_handle<> firstWaiter_;
    std::vector<std::coroutine_handle<>> moreWaiters_;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(Stored<T> value) {
        if (IsCompleted()) {
            return false;
        }
        result_.emplace(std::move(value));
        return SetSucceeded();
    }
    const Stored<T>& Value() const { return *result_; }

private:
    std::optional<Stored<T>> result_;
};

// The error of a cancelled task that nobody named one for.
std::exception_ptr CanceledError();

// Pool work's outcome, delivered on the main thread by the pump.
class IPoolCompletion {
public:
    virtual ~IPoolCompletion() = default;
    virtual void Deliver() = 0;
};

template <typename T>
class TaskPromise;
template <typename T>
class TaskPromiseBase;
struct TaskAccess;

}  // namespace Detail

// Resumes awaiting coroutines and ends frame waits and delays. RunPending is the pump: the
// engine calls it once per frame (its tasks step), tests call it by hand.
class TaskScheduler {
public:
    // The process's one scheduler. It is never destroyed: frames may still wait at exit, and
    // destroying them then could reach objects that are gone already.
    static TaskScheduler& Main();

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // One pump, in this order: pool work that ended before the call hands over its outcome;
    // NextFrame waits made before the call end; delays made before the call that are due by
    // the clock end; then every continuation that is ready is resumed, first ready first,
    // including those that become ready while this runs, so a chain of awaits unwinds within
    // the pump in which its innermost task ended. NextFrame waits and delays made during the
    // pump wait for the next one. Returns the number of continuations resumed.
    size_t RunPending();

    // Continuations ready and waiting for the pump.
    size_t PendingCount() const { return ready_.size() - readyHead_; }
    // Pool work that has ended and waits for the pump to hand its outcome over; any thread.
    size_t PoolCompletionsQueued() const;
    // In lock-step each pump first waits for the pool work started before it, so a headless run
    // repeats frame for frame however busy the machine is. Returns the previous setting.
    bool SetPoolLockStep(bool on);
    bool PoolLockStep() const;

    // The clock delays read; returns the previous one. None is installed at first.
    std::shared_ptr<const IFrameClock> InstallClock(std::shared_ptr<const IFrameClock> clock);
    const IFrameClock* Clock() const { return clock_.get(); }

    Task<void> NextFrame();
    // Ends at the next RunEndOfFrame, which the engine calls after the UI's end of frame.
    Task<void> EndOfFrame();
    Task<void> Delay(double seconds, DelayClock clock, CancellationToken token);
    // Ends the end-of-frame waits made before the call and resumes what became ready.
    size_t RunEndOfFrame();

    // The runtime's own doors.
    void Post(std::shared_ptr<Detail::TaskStateBase> state, std::coroutine_handle<> frame);
    void PostFromPool(std::shared_ptr<Detail::IPoolCompletion> completion);
    void PoolWorkStarted();
    void PoolWorkNotStarted();

    // Destroys frames whose task can no longer end; a frame destroyed meanwhile may hand over
    // more, which are destroyed in the same loop, so a long chain does not grow the stack.
    void DestroyFrames(std::coroutine_handle<> first, std::vector<std::coroutine_handle<>>&& more);

private:
    union Immortal;
    TaskScheduler();
    ~TaskScheduler();

    struct ReadyEntry {
        std::shared_ptr<Detail::TaskStateBase> state;  // null: a frame to destroy, not resume
        std::coroutine_handle<> frame;
    };
    struct DelayEntry;

    void CompleteNextFrames();
    void CompleteDueDelays();
    size_t ResumeReady();
    void DeliverPoolWork();

    std::vector<ReadyEntry> ready_;
    size_t readyHead_ = 0;
    bool pumping_ = false;
    std::vector<TaskCompletionSource<void>> nextFrame_;
    std::vector<TaskCompletionSource<void>> nextFrameEnding_;
    std::vector<TaskCompletionSource<void>> endOfFrame_;
    std::vector<TaskCompletionSource<void>> endOfFrameEnding_;
    std::vector<DelayEntry> delays_;
    std::vector<std::coroutine_handle<>> destroying_;
    bool destroyingFrames_ = false;
    std::shared_ptr<const IFrameClock> clock_;
    mutable std::mutex poolLock_;  // the one thing other threads touch
    std::vector<std::shared_ptr<Detail::IPoolCompletion>> poolDone_;
    std::vector<std::shared_ptr<Detail::IPoolCompletion>> poolDelivering_;
    size_t poolRunning_ = 0;
    bool poolLockStep_ = false;
    std::condition_variable poolIdle_;
};

template <typename T = void>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    TaskStatus Status() const { return state_->Status(); }
    // Ended in any way.
    bool IsCompleted() const { return state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // An AggregateException holding the failures of a faulted task, in the order they came;
    // null for any other task.
    std::exception_ptr Exception() const { return state_->Aggregate(); }

    // The value. A faulted task rethrows its first failure, a cancelled one its cancellation
    // error; a task still running has none.
    decltype(auto) Result() const {
        if (!state_->IsCompleted()) {
            throw Ember::InvalidOperationException("The task has not completed yet.");
        }
        state_->ThrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(state_->Value());
        }
    }

    // co_await: a copy of the value, or the failure (the cancellation error) thrown. A task that
    // has ended does not suspend.
    auto operator co_await() const {
        // Holds no reference: the awaited expression keeps the state alive until the frame
        // suspends, then the state owns the frame, and the pump holds the state while it resumes.
        struct Awaiter {
            Detail::TaskState<T>* state;
            bool await_ready() const noexcept { return state->IsCompleted(); }
            void await_suspend(std::coroutine_handle<> awaiting) { state->AddWaiter(awaiting); }
            T await_resume() const {
                state->ThrowIfNotSucceeded();
                if constexpr (!std::is_void_v<T>) {
                    return state->Value();
                }
            }
        };
        return Awaiter{state_.get()};
    }

    // The same task.
    bool operator==(const Task& other) const { return state_ == other.state_; }

private:
    template <typename>
    friend class TaskCompletionSource;
    friend class Detail::TaskPromiseBase<T>;
    friend struct Detail::TaskAccess;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> state_;
};

// The producing side of a task that no coroutine computes. Copies share the task; when the
// last copy goes while the task is pending, the coroutines waiting on it are destroyed.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<Detail::TaskState<T>>()) { state_->AddProducer(); }
    TaskCompletionSource(const TaskCompletionSource& other) : state_(other.state_) {
        if (state_) state_->AddProducer();
    }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~TaskCompletionSource() {
        if (state_) state_->ReleaseProducer();
    }

    Task<T> GetTask() const { return Task<T>(state_); }

    // The Set forms throw InvalidOperationException when the task has ended already; the Try
    // forms return false then.
    template <typename... A>
    void SetResult(A&&... value) {
        if (!TrySetResult(std::forward<A>(value)...)) ThrowCompleted();
    }
    template <typename... A>
    bool TrySetResult(A&&... value) {
        return state_->TrySetResult(Detail::Stored<T>(std::forward<A>(value)...));
    }

    void SetException(std::exception_ptr failure) {
        if (!TrySetException(std::move(failure))) ThrowCompleted();
    }
    bool TrySetException(std::exception_ptr failure) {
        if (!failure) throw Ember::ArgumentNullException("exception");
        return state_->TryComplete(TaskStatus::Faulted, {std::move(failure)});
    }
    // Several failures at once, kept in this order.
    bool TrySetException(std::vector<std::exception_ptr> failures) {
        if (failures.empty()) throw Ember::ArgumentException("The exceptions collection was empty.", "exceptions");
        for (const auto& failure : failures) {
            if (!failure) throw Ember::ArgumentNullException("exceptions");
        }
        return state_->TryComplete(TaskStatus::Faulted, std::move(failures));
    }

    void SetCanceled() {
        if (!TrySetCanceled()) ThrowCompleted();
    }
    // error: what awaiting the task throws (TaskCanceledException when none is given).
    bool TrySetCanceled(std::exception_ptr error = nullptr) {
        return state_->TryComplete(TaskStatus::Canceled, {error ? std::move(error) : Detail::CanceledError()});
    }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw Ember::InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<Detail::TaskState<T>> state_;
};

namespace Detail {

// A coroutine returning Task<T> starts at once, runs until its first wait and frees its frame
// when it returns. An OperationCanceledException escaping the body ends the task cancelled with
// that error, any other error ends it faulted.
template <typename T>
class TaskPromiseBase {
public:
    TaskPromiseBase() { state_->AddProducer(); }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { state_->ReleaseProducer(); }

    Task<T> get_return_object() { return Task<T>(state_); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        std::exception_ptr error = std::current_exception();
        try {
            throw;
        } catch (const Ember::OperationCanceledException&) {
            state_->TryComplete(TaskStatus::Canceled, {std::move(error)});
        } catch (...) {
            state_->TryComplete(TaskStatus::Faulted, {std::move(error)});
        }
    }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <typename V>
    void return_value(V&& value) {
        this->state_->TrySetResult(T(std::forward<V>(value)));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { state_->TrySetResult(std::monostate{}); }
};

struct TaskAccess {
    template <typename T>
    static TaskStateBase& State(const Task<T>& task) {
        return *task.state_;
    }
};

// Waits for a task to end, in any way, without throwing.
struct Settled {
    TaskStateBase* state;
    bool await_ready() const noexcept { return state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) { state->AddWaiter(awaiting); }
    void await_resume() const noexcept {}
};

template <typename R>
class PoolWork final : public Battle::IPoolWork,
                       public IPoolCompletion,
                       public std::enable_shared_from_this<PoolWork<R>> {
public:
    template <typename F>
    explicit PoolWork(F&& work) : work_(std::forward<F>(work)) {}

    Task<R> GetTask() const { return source_.GetTask(); }

    // On a worker: touches only the work and its outcome, never the task.
    void RunPart(int) noexcept override {
        try {
            if constexpr (std::is_void_v<R>) {
                work_();
                value_.emplace();
            } else {
                value_.emplace(work_());
            }
        } catch (...) {
            error_ = std::current_exception();
        }
        work_ = nullptr;
        TaskScheduler::Main().PostFromPool(this->shared_from_this());
    }

    // On the main thread, in the pump.
    void Deliver() override {
        TaskCompletionSource<R> source = std::move(source_);
        if (!error_) {
            source.TrySetResult(std::move(*value_));
            return;
        }
        try {
            std::rethrow_exception(error_);
        } catch (const Ember::OperationCanceledException&) {
            source.TrySetCanceled(error_);
        } catch (...) {
            source.TrySetException(error_);
        }
    }

private:
    std::function<R()> work_;
    std::optional<Stored<R>> value_;
    std::exception_ptr error_;
    TaskCompletionSource<R> source_;
};

Task<void> RunWhenAll(std::vector<Task<void>> tasks, TaskCompletionSource<void> all);

template <typename T>
Task<void> RunWhenAll(std::vector<Task<T>> tasks, TaskCompletionSource<std::vector<T>> all);

}  // namespace Detail

template <typename T>
Task<std::remove_cvref_t<T>> FromResult(T&& value) {
    TaskCompletionSource<std::remove_cvref_t<T>> source;
    source.SetResult(std::forward<T>(value));
    return source.GetTask();
}

Task<void> CompletedTask();
Task<void> FromException(std::exception_ptr failure);
template <typename T>
Task<T> FromException(std::exception_ptr failure) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(failure));
    return source.GetTask();
}
template <typename T = void>
Task<T> FromCanceled() {
    TaskCompletionSource<T> source;
    source.SetCanceled();
    return source.GetTask();
}

// Ends in the pump after the one it was asked in (the next pump when asked outside one).
Task<void> NextFrame();
// Resumes after this frame's layout rebuild (the engine's before-render step).
Task<void> EndOfFrame();

// Ends in the first pump at which the clock reads at least its start plus the seconds; at once
// for 0 seconds or less. A cancellation ends it cancelled, at once, inside Cancel.
Task<void> Delay(double seconds, CancellationToken token = {});
Task<void> Delay(double seconds, DelayClock clock, CancellationToken token = {});

// Ends when every task has ended: faulted with all their failures in argument order when any
// failed, else cancelled when any was cancelled, else with the values in argument order.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    TaskCompletionSource<std::vector<T>> all;
    Task<std::vector<T>> task = all.GetTask();
    Detail::RunWhenAll(std::move(tasks), std::move(all));
    return task;
}

// Runs the work on a worker of the task pool; the task ends in the first pump after the
// work did, with its value or its error (an OperationCanceledException cancels it). In
// lock-step the next pump waits for the work anyway, so it runs at once on the calling thread:
// one of the orders a worker could have taken, without two thread hand-overs per piece of work.
template <typename F>
auto RunOnPool(F&& work) -> Task<std::invoke_result_t<std::decay_t<F>&>> {
    using R = std::invoke_result_t<std::decay_t<F>&>;
    auto job = std::make_shared<Detail::PoolWork<R>>(std::forward<F>(work));
    Task<R> task = job->GetTask();
    TaskScheduler::Main().PoolWorkStarted();
    if (TaskScheduler::Main().PoolLockStep()) {
        const Platform::LockStepWork::Scope onWorker;
        job->RunPart(0);
        return task;
    }
    try {
        PostToTaskPool(std::move(job));
    } catch (...) {
        TaskScheduler::Main().PoolWorkNotStarted();
        throw;
    }
    return task;
}

namespace Detail {

// Failures in argument order; true when a task was cancelled.
template <typename T>
bool CollectFailures(const std::vector<Task<T>>& tasks, std::vector<std::exception_ptr>& errors) {
    bool canceled = false;
    for (const Task<T>& task : tasks) {
        const TaskStateBase& state = TaskAccess::State(task);
        if (state.Status() == TaskStatus::Faulted) {
            errors.insert(errors.end(), state.Errors().begin(), state.Errors().end());
        }
        canceled = canceled || state.Status() == TaskStatus::Canceled;
    }
    return canceled;
}

template <typename T>
Task<void> RunWhenAll(std::vector<Task<T>> tasks, TaskCompletionSource<std::vector<T>> all) {
    for (const Task<T>& task : tasks) {
        Settled settled{&TaskAccess::State(task)};
        co_await settled;
    }
    std::vector<std::exception_ptr> errors;
    bool canceled = CollectFailures(tasks, errors);
    if (!errors.empty()) {
        all.TrySetException(std::move(errors));
    } else if (canceled) {
        all.TrySetCanceled();
    } else {
        std::vector<T> values;
        values.reserve(tasks.size());
        for (const Task<T>& task : tasks) {
            values.push_back(task.Result());
        }
        all.TrySetResult(std::move(values));
    }
}

}  // namespace Detail

}  // namespace Client::Tasks
