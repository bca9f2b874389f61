#pragma once
// The client's task pool: a few workers for background work of the frame loop (the crowd
// dust count, save file reads and writes), apart from the battle job pool. An idle worker
// sleeps at once: client work comes frames apart, so a worker spinning for the next piece,
// as the battle pool's do between the parts of a step, would only keep a core busy.

#include <memory>

#include "battle/kernel/JobPool.h"

namespace Client::Tasks {

inline constexpr int TaskPoolWorkers = 4;

// Runs part 0 of the work on a worker; the pool keeps the work alive until it ran.
void PostToTaskPool(std::shared_ptr<Battle::IPoolWork> work);

}  // namespace Client::Tasks
