#pragma once
// The client's runner of a battle job: the pieces run on the shared pool as the headless
// runner's do, but Start returns only once they have finished. The step driver starts a step's
// jobs in its late update and the next step completes them; between the two the battle views
// read the model (a projectile's position, a unit's pose) on the main thread, which the jobs
// write, so no job may still run when the frame goes on.

#include <exception>
#include <memory>
#include <vector>

#include "battle/kernel/IParallelJob.h"

namespace Client {

class FrameBoundParallelJob final : public Battle::IParallelJob {
public:
    explicit FrameBoundParallelJob(std::unique_ptr<Battle::IParallelJob> inner);

    // Starts the pieces and waits for them; a failure (a piece's, or the wait's time-out) is
    // kept for Complete.
    void Start(int count) override;
    // Raises the kept failure, as every later Complete does; the step goes to its failure popup.
    void Complete() override;
    bool IsRunning() const override { return false; }

    // The factory the client registers: the pooled job, bound to the frame.
    static std::shared_ptr<ParallelJobFactory> Factory();

private:
    std::unique_ptr<Battle::IParallelJob> inner_;
    std::exception_ptr failure_;
};

}  // namespace Client
