#include "battle/kernel/JobPool.h"

#include <algorithm>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Battle {

namespace {

// Half the hardware threads, or every worker when the count is unknown.
int DefaultHelpers(int workerCount) {
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return hardware > 0 ? std::clamp(hardware / 2, 1, std::max(workerCount, 1)) : workerCount;
}

}  // namespace

JobPool& JobPool::Shared() {
    static JobPool* const pool = new JobPool(WorkerCount);
    return *pool;
}

void JobPool::SpinPause(int round) noexcept {
    if ((round & 63) == 63) {
        std::this_thread::yield();
        return;
    }
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
}

JobPool::JobPool(int workerCount) : JobPool(workerCount, DefaultHelpers(workerCount)) {}

JobPool::JobPool(int workerCount, int helpers) : ring_(256), helpers_(std::max(helpers, 1)) {
    awake_.store(workerCount, std::memory_order_relaxed);
    workers_.reserve(static_cast<size_t>(workerCount));
    for (int i = 0; i < workerCount; ++i) {
        workers_.emplace_back([this] { Work(); });
    }
}

JobPool::~JobPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    available_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
}

void JobPool::Cancel() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cancelled_.store(true, std::memory_order_release);
    }
    available_.notify_all();
}

void JobPool::PushLocked(std::shared_ptr<IPoolWork> work, int part) {
    const size_t count = count_.load(std::memory_order_relaxed);
    if (count == ring_.size()) {
        std::vector<Task> grown(ring_.size() * 2);
        for (size_t i = 0; i < count; ++i) {
            grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        }
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[(head_ + count) % ring_.size()] = Task{std::move(work), part};
    count_.store(count + 1, std::memory_order_release);
}

void JobPool::WakeOne() {
    // A counted spinner takes the work without a kernel call. A spinner counts itself off
    // under the mutex when it takes a task (and then wakes for whatever is left, as below),
    // or before it checks the queue under the mutex on giving up; either way, one still
    // counted here will look at the queue after this task is in it.
    if (spinners_.load(std::memory_order_seq_cst) > 0) {
        return;
    }
    // A sleeper counts itself under the mutex before it waits, so one seen here is either
    // waiting or about to see the new count; one not seen yet will see it under the mutex.
    if (sleepers_.load(std::memory_order_seq_cst) > 0) {
        available_.notify_one();
    }
}

namespace {
// The pool whose worker this thread is, if any.
thread_local const JobPool* workerOf = nullptr;
}  // namespace

void JobPool::WakeIfAllAsleep() {
    // A worker counts itself asleep under the mutex before it checks the queue and waits, so
    // one still counted awake here will look at the queue after this task is in it. A worker
    // queuing work (the next step of a job) does not count itself.
    const int self = workerOf == this ? 1 : 0;
    if (awake_.load(std::memory_order_seq_cst) > self) {
        return;
    }
    if (sleepers_.load(std::memory_order_seq_cst) > 0) {
        available_.notify_one();
    }
}

void JobPool::Enqueue(std::shared_ptr<IPoolWork> work, int part) {
    {
        std::lock_guard lock(mutex_);
        PushLocked(std::move(work), part);
    }
    WakeOne();
}

bool JobPool::PushParts(const std::shared_ptr<IPoolWork>& work, int parts) {
    if (parts <= 0) {
        return false;
    }
    std::lock_guard lock(mutex_);
    for (int p = 0; p < parts; ++p) {
        PushLocked(work, p);
    }
    return true;
}

void JobPool::EnqueueParts(const std::shared_ptr<IPoolWork>& work, int parts) {
    if (PushParts(work, parts)) {
        WakeOne();
    }
}

void JobPool::EnqueueHelpers(const std::shared_ptr<IPoolWork>& work, int parts) {
    if (PushParts(work, parts)) {
        WakeIfAllAsleep();
    }
}

bool JobPool::PopLocked(Task& task) {
    const size_t count = count_.load(std::memory_order_relaxed);
    if (count == 0) {
        return false;
    }
    task = std::move(ring_[head_]);
    head_ = (head_ + 1) % ring_.size();
    count_.store(count - 1, std::memory_order_release);
    return true;
}

bool JobPool::TakeSpinning(Task& task) {
    // Only try the lock: sixteen spinners blocking on it at once would each pay a kernel
    // round trip, and the enqueuing thread behind them. One that loses the race to the
    // last task spins on instead of going to sleep.
    spinners_.fetch_add(1, std::memory_order_seq_cst);
    bool idle = false;
    const bool lead = lead_.compare_exchange_strong(idle, true, std::memory_order_relaxed);
    const int rounds = lead ? LeadSpinRounds : SpinRounds;
    struct LeadRelease {
        std::atomic<bool>& flag;
        bool held;
        ~LeadRelease() {
            if (held) {
                flag.store(false, std::memory_order_relaxed);
            }
        }
    } release{lead_, lead};
    for (int round = 0; round < rounds; ++round) {
        if (count_.load(std::memory_order_acquire) > 0 && mutex_.try_lock()) {
            const bool taken = PopLocked(task);
            const bool stopping = stopping_;
            if (taken || stopping) {
                spinners_.fetch_sub(1, std::memory_order_seq_cst);
            }
            mutex_.unlock();
            if (taken) {
                return true;
            }
            if (stopping) {
                return false;
            }
        }
        SpinPause(round);
    }
    spinners_.fetch_sub(1, std::memory_order_seq_cst);
    return false;
}

void JobPool::Work() {
    workerOf = this;
    for (;;) {
        if (cancelled_.load(std::memory_order_acquire)) {
            return;
        }
        Task task;
        if (!TakeSpinning(task)) {
            std::unique_lock lock(mutex_);
            awake_.fetch_sub(1, std::memory_order_seq_cst);
            while (count_.load(std::memory_order_relaxed) == 0 && !stopping_) {
                sleepers_.fetch_add(1, std::memory_order_seq_cst);
                available_.wait(lock);
                sleepers_.fetch_sub(1, std::memory_order_relaxed);
            }
            awake_.fetch_add(1, std::memory_order_seq_cst);
            if (!PopLocked(task)) {
                return;  // stopping
            }
        }
        // Work is left: wake the next sleeper, who wakes the one after, and so on.
        if (count_.load(std::memory_order_acquire) > 0) {
            WakeOne();
        }
        task.work->RunPart(task.part);
        task.work.reset();
    }
}

}  // namespace Battle
