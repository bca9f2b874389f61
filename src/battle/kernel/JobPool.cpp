#include "battle/kernel/JobPool.h"

#include <utility>

namespace Battle {

JobPool& JobPool::Shared() {
    static JobPool pool(WorkerCount);
    return pool;
}

JobPool::JobPool(int workerCount) : ring_(64) {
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

void JobPool::Enqueue(std::shared_ptr<IPoolWork> work, int part) {
    {
        std::lock_guard lock(mutex_);
        if (count_ == ring_.size()) {
            std::vector<Task> grown(ring_.size() * 2);
            for (size_t i = 0; i < count_; ++i) {
                grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
            }
            ring_ = std::move(grown);
            head_ = 0;
        }
        ring_[(head_ + count_) % ring_.size()] = Task{std::move(work), part};
        ++count_;
    }
    available_.notify_one();
}

void JobPool::Work() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            available_.wait(lock, [this] { return stopping_ || count_ > 0; });
            if (count_ == 0) {
                return;
            }
            task = std::move(ring_[head_]);
            head_ = (head_ + 1) % ring_.size();
            --count_;
        }
        task.work->RunPart(task.part);
    }
}

}  // namespace Battle
