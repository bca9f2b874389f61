#pragma once
// Marks work that allocates by its nature once per event, such as a unit entering a battle
// that is already running (a summon, a revival, a reinforcement): a heap-counting benchmark
// counts what such work allocates per event, apart from the allocations of the steps. Scopes
// nest; only the outermost one of a thread counts as an event. Costs a thread-local counter.

#include <cstdint>

namespace Ember {

class HeapEventScope {
public:
    HeapEventScope() noexcept {
        if (depth_++ == 0) {
            ++events_;
        }
    }
    ~HeapEventScope() noexcept { --depth_; }
    HeapEventScope(const HeapEventScope&) = delete;
    HeapEventScope& operator=(const HeapEventScope&) = delete;

    // This thread is inside a scope.
    static bool Active() noexcept { return depth_ > 0; }
    // Outermost scopes this thread has entered.
    static int64_t Events() noexcept { return events_; }

private:
    static inline thread_local int32_t depth_ = 0;
    static inline thread_local int64_t events_ = 0;
};

}  // namespace Ember
