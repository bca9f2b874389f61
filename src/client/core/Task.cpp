/*
 * Runs the client's coroutine tasks on a pump that the main thread drives. Ending a task queues
 * its waiting frames in ready_, and RunPending or RunEndOfFrame later resumes them. RunPending
 * first delivers finished pool work, then ends next-frame waits and due delays, so their waiters
 * run in the same pump. Frames whose task can no longer end are destroyed instead of resumed. Pool
 * threads share just the lists and counts guarded by poolLock_; the rest of the scheduler's state
 * has no lock.
 */
#include "client/core/Task.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Client::Tasks {

namespace Detail {

namespace {

// Static initialisation runs on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

TaskStateBase::~TaskStateBase() {
    if (firstWaiter_ || !moreWaiters_.empty()) {
        TaskScheduler::Main().DestroyFrames(std::exchange(firstWaiter_, {}), std::move(moreWaiters_));
    }
}

void TaskStateBase::ReleaseProducer() {
    // With the last producer gone, a task still running can't be ended by anyone, so its waiters
    // are given up.
    if (--producers_ == 0 && status_ == TaskStatus::Running) {
        Abandon();
    }
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> frame) {
    if (abandoned_) {
        // Nothing can end this task any more: the frame goes at the next pump.
        TaskScheduler::Main().Post(nullptr, frame);
        return;
    }
    // The first waiter has its own field and the vector takes the later ones. An empty
    // firstWaiter_ therefore means no waiters at all, which Abandon and PostWaiters rely on.
    if (!firstWaiter_) {
        firstWaiter_ = frame;
    } else {
        moreWaiters_.push_back(frame);
    }
}

bool TaskStateBase::TryComplete(TaskStatus status, std::vector<std::exception_ptr> errors) {
    assert(IsMainThread() && "tasks end on the main thread; pool work hands its outcome to the pump");
    // The first outcome wins: a delay cancelled before it falls due stays cancelled, and the later
    // attempt returns false.
    if (status_ != TaskStatus::Running) {
        return false;
    }
    status_ = status;
    errors_ = std::move(errors);
    // Waiters are queued, not resumed here, so the code ending a task doesn't run its waiters'
    // code inside its own call.
    PostWaiters();
    return true;
}

void TaskStateBase::ThrowIfNotSucceeded() const {
    if (status_ == TaskStatus::Faulted || status_ == TaskStatus::Canceled) {
        // A cancelled task must carry an error too, as front() needs a non-empty list. With
        // several errors the first is thrown; Aggregate gives them all.
        std::rethrow_exception(errors_.front());
    }
}

std::exception_ptr TaskStateBase::Aggregate() const {
    if (status_ != TaskStatus::Faulted) {
        return nullptr;
    }
    // Built on first request and kept, so repeated calls return the same exception object.
    if (!aggregate_) {
        aggregate_ = std::make_exception_ptr(Ember::AggregateException(errors_));
    }
    return aggregate_;
}

void TaskStateBase::Abandon() {
    abandoned_ = true;
    if (firstWaiter_) {
        TaskScheduler::Main().DestroyFrames(std::exchange(firstWaiter_, {}), std::exchange(moreWaiters_, {}));
    }
}

void TaskStateBase::PostWaiters() {
    if (!firstWaiter_) {
        return;
    }
    TaskScheduler& scheduler = TaskScheduler::Main();
    std::shared_ptr<TaskStateBase> self = shared_from_this();
    // The non-null state marks the entry for resuming, where a null one means destroy, and it
    // keeps the task's result alive until the frame reads it.
    scheduler.Post(self, std::exchange(firstWaiter_, {}));
    for (auto frame : moreWaiters_) {
        scheduler.Post(self, frame);
    }
    moreWaiters_.clear();
}

std::exception_ptr CanceledError() { return std::make_exception_ptr(Ember::TaskCanceledException()); }

}  // namespace Detail

struct TaskScheduler::DelayEntry {
    double due = 0;
    DelayClock clock = DelayClock::GameTime;
    TaskCompletionSource<void> source;
    CancellationTokenRegistration registration;
};

// The empty destructor leaves the scheduler undestroyed at exit, so static objects that end late
// can still reach it.
union TaskScheduler::Immortal {
    Immortal() : scheduler() {}
    ~Immortal() {}
    TaskScheduler scheduler;
};

TaskScheduler& TaskScheduler::Main() {
    static Immortal main;
    return main.scheduler;
}

TaskScheduler::TaskScheduler() = default;
TaskScheduler::~TaskScheduler() = default;

size_t TaskScheduler::RunPending() {
    // A nested pump would erase entries and reset readyHead_ while the outer loop is still using
    // them.
    if (pumping_) {
        throw Ember::InvalidOperationException("The task pump is running already.");
    }
    pumping_ = true;
    struct EndPump {
        TaskScheduler& scheduler;
        ~EndPump() {
            // Runs on an exception as well. Just the entries already taken are erased, so those
            // behind a throwing frame wait for the next pump.
            scheduler.ready_.erase(scheduler.ready_.begin(),
                                   scheduler.ready_.begin() + static_cast<std::ptrdiff_t>(scheduler.readyHead_));
            scheduler.readyHead_ = 0;
            scheduler.pumping_ = false;
        }
    } endPump{*this};

    DeliverPoolWork();
    CompleteNextFrames();
    CompleteDueDelays();
    return ResumeReady();
}

size_t TaskScheduler::RunEndOfFrame() {
    if (pumping_) {
        throw Ember::InvalidOperationException("The task pump is running already.");
    }
    pumping_ = true;
    struct EndPump {
        TaskScheduler& scheduler;
        ~EndPump() {
            scheduler.ready_.erase(scheduler.ready_.begin(),
                                   scheduler.ready_.begin() + static_cast<std::ptrdiff_t>(scheduler.readyHead_));
            scheduler.readyHead_ = 0;
            scheduler.pumping_ = false;
        }
    } endPump{*this};
    // Waits requested by the frames resumed below land in the other list and end at the next end
    // of frame.
    std::swap(endOfFrame_, endOfFrameEnding_);
    for (auto& source : endOfFrameEnding_) {
        source.TrySetResult();
    }
    endOfFrameEnding_.clear();
    return ResumeReady();
}

size_t TaskScheduler::ResumeReady() {
    size_t resumed = 0;
    // The size is read anew each round, so frames queued by a resumed frame run in this same pump.
    // The entry is moved out because such a push may reallocate the vector.
    while (readyHead_ < ready_.size()) {
        ReadyEntry entry = std::move(ready_[readyHead_++]);
        if (entry.state) {
            entry.frame.resume();
            ++resumed;
        } else {
            DestroyFrames(entry.frame, {});
        }
    }
    return resumed;
}

size_t TaskScheduler::PoolCompletionsQueued() const {
    std::lock_guard lock(poolLock_);
    return poolDone_.size();
}

std::shared_ptr<const IFrameClock> TaskScheduler::InstallClock(std::shared_ptr<const IFrameClock> clock) {
    // Returns the previous clock, so a caller can put it back.
    return std::exchange(clock_, std::move(clock));
}

Task<void> TaskScheduler::NextFrame() {
    nextFrame_.emplace_back();
    return nextFrame_.back().GetTask();
}

Task<void> TaskScheduler::EndOfFrame() {
    endOfFrame_.emplace_back();
    return endOfFrame_.back().GetTask();
}

Task<void> TaskScheduler::Delay(double seconds, DelayClock clock, CancellationToken token) {
    if (std::isnan(seconds)) {
        throw Ember::ArgumentOutOfRangeException("seconds", "NaN", "The delay is not a number.");
    }
    // The order of checks matters: a cancelled token wins even over a zero delay, and a zero or
    // negative delay needs no clock.
    if (token.IsCancellationRequested()) {
        return FromCanceled<void>();
    }
    if (seconds <= 0) {
        return CompletedTask();
    }
    if (!clock_) {
        throw Ember::InvalidOperationException("No clock is installed for delays.");
    }
    DelayEntry entry;
    entry.clock = clock;
    // An absolute time on the chosen clock: a delay of 1.5 requested at 12.0 is due at 13.5 and
    // ends in the first pump that reads at least that.
    entry.due = (clock == DelayClock::GameTime ? clock_->GameTime() : clock_->RealTime()) + seconds;
    if (token.CanBeCanceled()) {
        // Cancelling ends the task through a copy of the source; the entry itself stays in delays_
        // until CompleteDueDelays drops it.
        entry.registration = token.Register([source = entry.source]() mutable { source.TrySetCanceled(); });
    }
    Task<void> task = entry.source.GetTask();
    delays_.push_back(std::move(entry));
    return task;
}

void TaskScheduler::Post(std::shared_ptr<Detail::TaskStateBase> state, std::coroutine_handle<> frame) {
    ready_.push_back(ReadyEntry{std::move(state), frame});
}

void TaskScheduler::PostFromPool(std::shared_ptr<Detail::IPoolCompletion> completion) {
    {
        std::lock_guard lock(poolLock_);
        // Queued under the same lock that lowers the count, so a lock-step pump that sees zero
        // running also finds this completion.
        poolDone_.push_back(std::move(completion));
        if (poolRunning_ > 0) --poolRunning_;
    }
    poolIdle_.notify_all();
}

void TaskScheduler::PoolWorkStarted() {
    std::lock_guard lock(poolLock_);
    ++poolRunning_;
}

// Takes back a PoolWorkStarted whose work didn't start; otherwise a lock-step pump would wait for
// it until its time limit.
void TaskScheduler::PoolWorkNotStarted() {
    {
        std::lock_guard lock(poolLock_);
        if (poolRunning_ > 0) --poolRunning_;
    }
    poolIdle_.notify_all();
}

bool TaskScheduler::SetPoolLockStep(bool on) {
    std::lock_guard lock(poolLock_);
    return std::exchange(poolLockStep_, on);
}

bool TaskScheduler::PoolLockStep() const {
    std::lock_guard lock(poolLock_);
    return poolLockStep_;
}

void TaskScheduler::DestroyFrames(std::coroutine_handle<> first, std::vector<std::coroutine_handle<>>&& more) {
    if (first) {
        destroying_.push_back(first);
    }
    destroying_.insert(destroying_.end(), more.begin(), more.end());
    // Destroying a frame can drop the last reference to another task, whose destructor calls back
    // here. The inner call just appends, so a long chain of tasks is taken down in one loop, not
    // by deep recursion.
    if (destroyingFrames_) {
        return;  // the loop below, further up the stack, takes them
    }
    destroyingFrames_ = true;
    for (size_t i = 0; i < destroying_.size(); ++i) {
        std::coroutine_handle<> frame = destroying_[i];  // the list may grow while it goes
        frame.destroy();
    }
    destroying_.clear();
    destroyingFrames_ = false;
}

void TaskScheduler::CompleteNextFrames() {
    std::swap(nextFrame_, nextFrameEnding_);
    for (auto& source : nextFrameEnding_) {
        source.TrySetResult();
    }
    nextFrameEnding_.clear();
}

void TaskScheduler::CompleteDueDelays() {
    if (delays_.empty() || !clock_) {
        return;
    }
    // Both clocks are read once, so all delays are judged against the same moment.
    const double gameTime = clock_->GameTime();
    const double realTime = clock_->RealTime();
    // Ending a delay only queues its waiters, so no delay is added during this walk.
    size_t kept = 0;
    // Kept entries slide forward in order: with A and C ended out of A, B, C, D, B moves to slot 0
    // and D to slot 1, and the erase starts at slot 2.
    for (auto& entry : delays_) {
        bool ended = entry.source.GetTask().IsCompleted();  // cancelled
        if (!ended && (entry.clock == DelayClock::GameTime ? gameTime : realTime) >= entry.due) {
            entry.source.TrySetResult();
            ended = true;
        }
        if (ended) {
            entry.registration.Dispose();
        } else {
            if (&delays_[kept] != &entry) delays_[kept] = std::move(entry);
            ++kept;
        }
    }
    delays_.erase(delays_.begin() + static_cast<std::ptrdiff_t>(kept), delays_.end());
}

void TaskScheduler::DeliverPoolWork() {
    {
        std::unique_lock lock(poolLock_);
        if (poolLockStep_) {
            // Bounded, so work that never ends cannot hang the run; the pump then goes on freely.
            poolIdle_.wait_for(lock, std::chrono::seconds(60), [this] { return poolRunning_ == 0; });
        }
        // Swapped out under the lock but delivered after it is freed, so Deliver can start new
        // pool work without blocking on poolLock_.
        std::swap(poolDone_, poolDelivering_);
    }
    for (auto& completion : poolDelivering_) {
        completion->Deliver();
    }
    poolDelivering_.clear();
}

Task<void> CompletedTask() {
    TaskCompletionSource<void> source;
    source.SetResult();
    return source.GetTask();
}

Task<void> FromException(std::exception_ptr failure) { return FromException<void>(std::move(failure)); }

Task<void> NextFrame() { return TaskScheduler::Main().NextFrame(); }

Task<void> EndOfFrame() { return TaskScheduler::Main().EndOfFrame(); }

Task<void> Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayClock::GameTime, std::move(token));
}

Task<void> Delay(double seconds, DelayClock clock, CancellationToken token) {
    return TaskScheduler::Main().Delay(seconds, clock, std::move(token));
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    TaskCompletionSource<void> all;
    // The task is taken before the source is moved into the coroutine.
    Task<void> task = all.GetTask();
    Detail::RunWhenAll(std::move(tasks), std::move(all));
    return task;
}

namespace Detail {

// The parameters are taken by value so that the coroutine's frame owns them while it is suspended.
Task<void> RunWhenAll(std::vector<Task<void>> tasks, TaskCompletionSource<void> all) {
    // Waiting in list order still ends after the slowest task. An empty list waits for nothing and
    // succeeds.
    for (const Task<void>& task : tasks) {
        Settled settled{&TaskAccess::State(task)};
        co_await settled;
    }
    std::vector<std::exception_ptr> errors;
    bool canceled = CollectFailures(tasks, errors);
    // Errors outrank cancellation: one failed and one cancelled task give a failure.
    if (!errors.empty()) {
        all.TrySetException(std::move(errors));
    } else if (canceled) {
        all.TrySetCanceled();
    } else {
        all.TrySetResult();
    }
}

}  // namespace Detail

}  // namespace Client::Tasks
