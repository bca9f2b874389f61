/*
 * Builds the runner with a single step that forwards each index to the virtual Execute through
 * this.
 */
#include "battle/kernel/Job.h"

namespace Battle {

Job::Job(IServiceLocator& locator) {
    auto factory = locator.GetInstance<IParallelJob::ParallelJobFactory>();
    std::vector<IParallelJob::ParallelJobDelegate> steps;
    steps.emplace_back([this](int idx) { Execute(idx); });
    parallelJob_ = (*factory)(std::move(steps));
}

}  // namespace Battle
