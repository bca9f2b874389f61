#include "battle/kernel/ParallelJob.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <tuple>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Battle {

// State shared by the job and the pool tasks running it; a task keeps it alive.
class ParallelJob::Run final : public IPoolWork, public std::enable_shared_from_this<Run> {
public:
    Run(std::vector<ParallelJobDelegate> steps, JobPool& pool) : steps_(std::move(steps)), pool_(pool) {}

    bool HasSteps() const { return !steps_.empty(); }

    void Begin(int count, int workers) {
        SplitInto(count, workers, ranges_);
        const int parts = static_cast<int>(ranges_.size());
        failures_.clear();
        step_.store(0, std::memory_order_relaxed);
        remaining_.store(parts, std::memory_order_relaxed);
        {
            std::lock_guard lock(mutex_);
            finished_ = false;
        }
        EnqueueStep();
    }

    void RunPart(int part) noexcept override {
        const int step = step_.load(std::memory_order_acquire);
        const auto [start, len] = ranges_[static_cast<size_t>(part)];
        const auto& execute = steps_[static_cast<size_t>(step)];
        for (int i = start; i < start + len; ++i) {
            try {
                execute(i);
            } catch (...) {
                std::lock_guard lock(mutex_);
                failures_.push_back({step, start, i, std::current_exception()});
            }
        }
        if (remaining_.fetch_sub(1, std::memory_order_acq_rel) != 1) {
            return;
        }
        if (static_cast<size_t>(step) + 1 < steps_.size()) {
            step_.store(step + 1, std::memory_order_release);
            remaining_.store(static_cast<int>(ranges_.size()), std::memory_order_release);
            EnqueueStep();
            return;
        }
        std::lock_guard lock(mutex_);
        finished_ = true;
        done_.notify_all();
    }

    bool Finished() const {
        std::lock_guard lock(mutex_);
        return finished_;
    }

    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return done_.wait_for(lock, timeout, [this] { return finished_; });
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return finished_; });
    }

    int Step() const { return step_.load(std::memory_order_acquire); }
    int Parts() const { return static_cast<int>(ranges_.size()); }
    int Active() const { return remaining_.load(std::memory_order_acquire); }

    // After the run finished: the failures in a stable order, and none kept.
    std::vector<std::exception_ptr> TakeFailures() {
        std::lock_guard lock(mutex_);
        std::sort(failures_.begin(), failures_.end(), [](const Failure& a, const Failure& b) {
            return std::tie(a.step, a.rangeStart, a.index) < std::tie(b.step, b.rangeStart, b.index);
        });
        std::vector<std::exception_ptr> errors;
        errors.reserve(failures_.size());
        for (auto& failure : failures_) {
            errors.push_back(std::move(failure.error));
        }
        failures_.clear();
        return errors;
    }

private:
    struct Failure {
        int step;
        int rangeStart;
        int index;
        std::exception_ptr error;
    };

    // Reads nothing of the run after the first part is queued: that part may finish the job,
    // and the battle thread may then start the next run over the same state.
    void EnqueueStep() {
        const int parts = static_cast<int>(ranges_.size());
        JobPool& pool = pool_;
        auto self = shared_from_this();
        for (int p = 0; p < parts; ++p) {
            pool.Enqueue(self, p);
        }
    }

    const std::vector<ParallelJobDelegate> steps_;
    JobPool& pool_;
    std::vector<Range> ranges_;
    std::atomic<int> step_{0};
    std::atomic<int> remaining_{0};
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = true;
    std::vector<Failure> failures_;
};

ParallelJob::ParallelJob(std::vector<ParallelJobDelegate> steps, int workers, std::chrono::milliseconds timeout,
                         JobPool& pool)
    : run_(std::make_shared<Run>(std::move(steps), pool)), workers_(std::max(1, workers)), timeout_(timeout) {}

ParallelJob::~ParallelJob() {
    if (scheduled_) {
        run_->Wait();
    }
}

void ParallelJob::Start(int count) {
    if (scheduled_) {
        throw Ember::InvalidOperationException("Job already running!");
    }
    if (count <= 0 || !run_->HasSteps()) {
        return;
    }
    scheduled_ = true;
    run_->Begin(count, workers_);
}

void ParallelJob::Complete() {
    if (!scheduled_) {
        return;
    }
    if (!run_->WaitFor(timeout_)) {
        throw Ember::InvalidOperationException(Ember::Format("Timeout waiting job! step:{0} workers:{1} active:{2}",
                                                             run_->Step(), run_->Parts(), run_->Active()));
    }
    scheduled_ = false;
    auto failures = run_->TakeFailures();
    if (!failures.empty()) {
        throw Ember::AggregateException(std::move(failures));
    }
}

bool ParallelJob::IsRunning() const { return scheduled_ && !run_->Finished(); }

void ParallelJob::SplitInto(int count, int workers, std::vector<Range>& ranges) {
    ranges.clear();
    if (count <= 0 || workers <= 0) {
        return;
    }
    const int parts = std::min(count, workers);
    const int length = count / parts;
    const int longer = count % parts;
    int start = 0;
    for (int p = 0; p < parts; ++p) {
        const int len = length + (p < longer ? 1 : 0);
        ranges.push_back({start, len});
        start += len;
    }
}

std::vector<ParallelJob::Range> ParallelJob::Split(int count, int workers) {
    std::vector<Range> ranges;
    SplitInto(count, workers, ranges);
    return ranges;
}

std::shared_ptr<IParallelJob::ParallelJobFactory> ParallelJob::Factory() {
    return std::make_shared<ParallelJobFactory>(
        [](std::vector<ParallelJobDelegate> steps) -> std::unique_ptr<IParallelJob> {
            return std::make_unique<ParallelJob>(std::move(steps), DefaultWorkers);
        });
}

}  // namespace Battle
