#pragma once
// Counts heap allocations, for benchmarks that report allocations per call: this thread's,
// and those of every thread (pool workers included), and apart from them those made inside an
// Ember::HeapEventScope (work that allocates once per event, such as a new unit). Linking
// CountingAllocator.cpp replaces the global operator new.

#include <cstdint>

namespace Bench {

int64_t ThreadAllocations();
int64_t TotalAllocations();
// Of every thread's allocations, those made inside a heap event scope.
int64_t EventAllocations();

// Where the allocations come from: with EMBER_ALLOC_SITES set in the environment, an armed
// scope records the call stack of each allocation on any thread (the first few thousand) and,
// when it ends, prints every distinct stack with its count to stderr, as module+offset lines
// for addr2line. Without the variable it costs nothing.
class AllocationSites {
public:
    // With onlySteps, allocations inside a heap event scope are left out, as a figure per
    // step leaves them out.
    explicit AllocationSites(bool onlySteps = false);
    ~AllocationSites();
    AllocationSites(const AllocationSites&) = delete;
    AllocationSites& operator=(const AllocationSites&) = delete;

private:
    bool armed_ = false;
};

}  // namespace Bench
