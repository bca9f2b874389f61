/*
 * Turns an asynchronous battle job into a blocking one by starting and completing the wrapped job
 * in a single call.
 */
#include "client/battle/driver/FrameBoundParallelJob.h"

#include <utility>

#include "battle/kernel/ParallelJob.h"

namespace Client {

FrameBoundParallelJob::FrameBoundParallelJob(std::unique_ptr<Battle::IParallelJob> inner) : inner_(std::move(inner)) {}

void FrameBoundParallelJob::Start(int count) {
    // Outside the try: a failure to launch reaches the caller at once, while one raised during the
    // wait is stored for Complete.
    inner_->Start(count);
    try {
        inner_->Complete();
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void FrameBoundParallelJob::Complete() {
    if (failure_) std::rethrow_exception(failure_);
}

std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> FrameBoundParallelJob::Factory() {
    auto pooled = Battle::ParallelJob::Factory();
    return std::make_shared<ParallelJobFactory>(
        [pooled](std::vector<ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<FrameBoundParallelJob>((*pooled)(std::move(steps)));
        });
}

}  // namespace Client
