/*
 * Queues small jobs and runs a limited number of them per frame from a before-render hook. Add
 * registers the hook when none is active, and RunSteps removes it once the queue is empty.
 */
#include "client/core/FramePrewarm.h"

#include <utility>

namespace Client {

// A step count of 0 becomes 1; otherwise the queue would never drain and the hook would stay
// registered.
FramePrewarm::FramePrewarm(Platform::IEngine& engine, size_t stepsPerFrame, int32_t waitFrames)
    : engine_(engine), stepsPerFrame_(stepsPerFrame == 0 ? 1 : stepsPerFrame), waitFrames_(waitFrames) {}

FramePrewarm::~FramePrewarm() = default;

void FramePrewarm::Add(Step step) {
    steps_.push_back(std::move(step));
    if (!hook_.IsRegistered()) hook_ = engine_.AddFrameHook(Platform::FrameStep::BeforeRender, [this] { RunSteps(); });
}

void FramePrewarm::RunSteps() {
    // The wait is used up once and not renewed for later batches: with waitFrames 2, steps start
    // on the third call.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    for (size_t i = 0; i < stepsPerFrame_ && !steps_.empty(); ++i) {
        // Taken off the queue before it runs, so a throwing step is not retried and a step may
        // itself call Add.
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        try {
            step();
        } catch (...) {
            // Only a cache stays cold; the real use reports the fault.
        }
    }
    if (steps_.empty()) hook_.Remove();
}

}  // namespace Client
