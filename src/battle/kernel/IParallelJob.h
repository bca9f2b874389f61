#pragma once
// The host's runner of one parallel job: every step of the list runs for each index
// 0 .. count - 1, one step after another, the indices of a step concurrently.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Battle {

class IParallelJob {
public:
    // One step of a job, for one index.
    using ParallelJobDelegate = std::function<void(int idx)>;
    // Builds the host's runner over the steps; each host registers one in the battle's locator.
    class ParallelJobFactory final : public virtual Meta::Core::ServiceLocation::IService {
    public:
        using Function = std::function<std::unique_ptr<IParallelJob>(std::vector<ParallelJobDelegate> steps)>;
        explicit ParallelJobFactory(Function function) : function_(std::move(function)) {}
        std::unique_ptr<IParallelJob> operator()(std::vector<ParallelJobDelegate> steps) const {
            return function_(std::move(steps));
        }

    private:
        Function function_;
    };

    virtual ~IParallelJob() = default;

    // Blocks until the job has finished; rethrows step failures as one aggregate error.
    virtual void Complete() = 0;
    // Returns without waiting; count 0 starts nothing.
    virtual void Start(int count) = 0;
    // From Start until the last index of the last step has finished.
    virtual bool IsRunning() const = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IParallelJob::ParallelJobFactory, "Battle.IParallelJob.ParallelJobFactory")
