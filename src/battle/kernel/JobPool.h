#pragma once
// The process-wide pool that runs the parallel jobs of every battle: 16 workers fed by
// one queue. Many battles at once (the regression runner plays up to 200) share it; a
// battle thread runs none of the parts it enqueues: it only waits for them.
//
// An idle worker spins a bounded while before it sleeps, since the next step's jobs
// usually follow within microseconds; the bound keeps spinning workers from starving the
// others on a machine with fewer cores than workers. One of them at a time, the lead, spins
// longer, through the serial part of a battle step. Work queued while a worker spins wakes
// nobody; otherwise sleepers are woken one at a time, each woken worker waking the next while
// work is left, so the enqueuing thread pays at most one wake-up. Parts queued only as help
// (EnqueueHelpers) wake nobody while any worker is awake; their waiting thread wakes one if
// none began. The shared pool is never destroyed: a worker caught in a part that never returns
// could not be joined, and the process must still exit.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Battle {

// Work that the pool runs in numbered parts.
class IPoolWork {
public:
    virtual ~IPoolWork() = default;
    // Must not throw: the work catches its own failures.
    virtual void RunPart(int part) noexcept = 0;
};

class JobPool {
public:
    static constexpr int WorkerCount = 16;

    // The one pool of the process, started on first use and never destroyed.
    static JobPool& Shared();

    explicit JobPool(int workerCount);
    JobPool(int workerCount, int helpers);
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;
    ~JobPool();

    // Queues one part of the work; the queue keeps the work alive until the part ran.
    void Enqueue(std::shared_ptr<IPoolWork> work, int part);
    // Queues parts 0 .. parts - 1 under one lock, waking at most one sleeper.
    void EnqueueParts(const std::shared_ptr<IPoolWork>& work, int parts);
    // The same for parts that only help: a worker that is awake may take them late and
    // nobody is woken, so the thread waiting for them wakes one should none have begun.
    void EnqueueHelpers(const std::shared_ptr<IPoolWork>& work, int parts);

    int Workers() const { return static_cast<int>(workers_.size()); }
    // At application quit: every worker ends after the part it runs; queued parts stay unrun.
    void Cancel();
    bool IsCancelled() const { return cancelled_.load(std::memory_order_acquire); }
    // Workers worth inviting to one run: half the hardware threads (all workers when the
    // count is unknown). Measured on a 15-thread machine, a battle step at 500 and 1000 units
    // was a tenth faster with 5 to 9 helpers than with 14: the threads share cores and caches,
    // so each index costs more the more threads run, and every helper is one more hand-over.
    int Helpers() const { return helpers_; }

    // Spins a caller waiting for a condition does before it blocks; shared with the job
    // runner so both sides give up the processor alike.
    static constexpr int SpinRounds = 4000;
    // The lead's spin before it sleeps.
    static constexpr int LeadSpinRounds = 10 * SpinRounds;
    // One round of a spin: a processor pause, and every so often a yield.
    static void SpinPause(int round) noexcept;

private:
    struct Task {
        std::shared_ptr<IPoolWork> work;
        int part = 0;
    };

    void Work();
    // Under the mutex: takes the oldest task; false when none is queued.
    bool PopLocked(Task& task);
    // Spins a bounded while for a task; false when none came (or the pool is stopping).
    bool TakeSpinning(Task& task);
    void PushLocked(std::shared_ptr<IPoolWork> work, int part);
    // After work was queued: wakes a sleeper unless a worker spins.
    void WakeOne();
    // After helpers were queued: wakes a sleeper only when no other worker is awake.
    void WakeIfAllAsleep();
    // Queues parts 0 .. parts - 1 under one lock; false when there were none.
    bool PushParts(const std::shared_ptr<IPoolWork>& work, int parts);

    std::mutex mutex_;
    std::condition_variable available_;
    // A ring buffer: steady use allocates nothing. It starts with room for every task a few
    // battles queue at once, so that it seldom grows while battles run.
    std::vector<Task> ring_;
    size_t head_ = 0;
    // Written under the mutex, read without it by spinning workers.
    std::atomic<size_t> count_{0};
    std::atomic<int> sleepers_{0};
    // Workers spinning for a task: while one is, a new task needs no wake-up.
    std::atomic<int> spinners_{0};
    // Workers not waiting on the condition variable; changed under the mutex.
    std::atomic<int> awake_{0};
    // Set while one worker spins as the lead.
    std::atomic<bool> lead_{false};
    bool stopping_ = false;
    std::atomic<bool> cancelled_{false};
    const int helpers_;
    std::vector<std::thread> workers_;
};

}  // namespace Battle
