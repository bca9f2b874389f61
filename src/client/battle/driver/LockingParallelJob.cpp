/*
 * Executes a battle job synchronously, storing a failure from Start until Complete raises it.
 */
#include "client/battle/driver/LockingParallelJob.h"

#include <utility>

#include "base/Exceptions.h"
#include "platform/EngineRandom.h"

namespace Client {

LockingParallelJob::LockingParallelJob(std::vector<ParallelJobDelegate> steps) : steps_(std::move(steps)) {
    randomized_.reserve(1000);
}

LockingParallelJob::~LockingParallelJob() = default;

void LockingParallelJob::Start(int count) {
    randomized_.clear();
    for (int i = 0; i < count; ++i) {
        randomized_.push_back(i);
    }
    running_ = true;
    try {
        for (const auto& step : steps_) {
            for (int i = 0; i < count; ++i) {
                // Swapping keeps the list a permutation, so each index still comes up exactly once
                // per step. With count 3, draws of 2, 1 and 0 turn 0 1 2 into 2 1 0, leave it,
                // then give 0 1 2 again.
                std::swap(randomized_[static_cast<size_t>(i)],
                          randomized_[static_cast<size_t>(Platform::EngineRandom::Range(0, count))]);
            }
            for (const int index : randomized_) {
                step(index);
            }
        }
    } catch (...) {
        exception_ = std::current_exception();
    }
    running_ = false;
}

void LockingParallelJob::Complete() {
    if (!exception_) {
        return;
    }
    // Emptied before the throw, so a second Complete returns quietly.
    auto failure = std::exchange(exception_, nullptr);
    throw Ember::AggregateException({failure});
}

}  // namespace Client
