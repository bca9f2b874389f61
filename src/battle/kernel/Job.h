#pragma once
// The job of a job system: Execute(i) computes the result of input item i on a worker.
// It reads only the job's inputs, writes only entry i of its presized result lists and
// draws no random numbers, so results do not depend on threads or timing.

#include <memory>

#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/Services.h"

namespace Battle {

class Job {
public:
    explicit Job(IServiceLocator& locator);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    // Subclasses take their inputs and size their result lists, then call the base.
    virtual void Start(int count) { parallelJob_->Start(count); }
    virtual void Complete() { parallelJob_->Complete(); }
    bool IsRunning() const { return parallelJob_->IsRunning(); }

protected:
    virtual void Execute(int index) = 0;

private:
    std::unique_ptr<IParallelJob> parallelJob_;
};

}  // namespace Battle
