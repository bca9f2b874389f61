#pragma once
// Runs a batch of battles, each on a thread of its own, at most a given number at once. The
// calling thread only starts threads, reports progress and waits; every thread is joined
// before Run returns, so none outlives the slots and the signal it uses.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "base/CancellationToken.h"

namespace Battle {

class BattleBatchScheduler {
public:
    static constexpr int32_t MaxSlots = 200;

    // Share of the batch finished, from 0 to below 1.
    using Progress = std::function<void(float)>;
    // One battle; its own failures are its to record: an error that escapes is swallowed.
    using Work = std::function<void(size_t index)>;

    // Starts work(0) .. work(count - 1) in order, each once a slot is free, and returns when
    // all have finished. Progress 0 comes first, then at most one report a second while
    // waiting; 1 is never reported. A token found cancelled while waiting for a slot throws
    // OperationCanceledException once the started battles have ended; the rest never start.
    // `slots` outside 1 .. MaxSlots is an ArgumentOutOfRangeException.
    static void Run(size_t count, const Work& work, int32_t slots, const Ember::CancellationToken& token,
                    const Progress& progress);
};

}  // namespace Battle
