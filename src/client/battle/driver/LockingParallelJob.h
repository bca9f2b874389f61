#pragma once
// A parallel job that runs every step on the calling thread inside Start, each step over the
// indices in an order reshuffled from the previous step's: it shows whether a job's steps
// depend on the order of their items, which the pooled job would hide.

#include <exception>
#include <vector>

#include "battle/kernel/IParallelJob.h"

namespace Client {

class LockingParallelJob final : public Battle::IParallelJob {
public:
    explicit LockingParallelJob(std::vector<ParallelJobDelegate> steps);
    ~LockingParallelJob() override;

    // Runs everything before returning; the first failure stops the run and waits for Complete.
    void Start(int count) override;
    // Raises the recorded failure once, as an aggregate, and forgets it.
    void Complete() override;
    bool IsRunning() const override { return running_; }

private:
    std::vector<ParallelJobDelegate> steps_;
    bool running_ = false;
    std::exception_ptr exception_;
    std::vector<int> randomized_;
};

}  // namespace Client
