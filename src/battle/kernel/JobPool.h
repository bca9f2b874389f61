#pragma once
// The process-wide pool that runs the parallel jobs of every battle: 16 workers fed by
// one blocking queue. Many battles at once (the regression runner plays up to 200) share
// it; a battle thread only enqueues and waits on its own job, never a worker.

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

    // The one pool of the process, started on first use.
    static JobPool& Shared();

    explicit JobPool(int workerCount);
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;
    ~JobPool();

    // Queues one part of the work; the queue keeps the work alive until the part ran.
    void Enqueue(std::shared_ptr<IPoolWork> work, int part);

    int Workers() const { return static_cast<int>(workers_.size()); }

private:
    struct Task {
        std::shared_ptr<IPoolWork> work;
        int part = 0;
    };

    void Work();

    std::mutex mutex_;
    std::condition_variable available_;
    // A ring buffer: steady use allocates nothing.
    std::vector<Task> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace Battle
