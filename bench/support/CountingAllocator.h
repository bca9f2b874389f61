#pragma once
// Counts heap allocations, for benchmarks that report allocations per call: this thread's,
// and those of every thread (pool workers included). Linking CountingAllocator.cpp replaces
// the global operator new.

#include <cstdint>

namespace Bench {

int64_t ThreadAllocations();
int64_t TotalAllocations();

// Where the allocations come from: with EMBER_ALLOC_SITES set in the environment, an armed
// scope records the call stack of each allocation on any thread (the first few thousand) and,
// when it ends, prints every distinct stack with its count to stderr, as module+offset lines
// for addr2line. Without the variable it costs nothing.
class AllocationSites {
public:
    AllocationSites();
    ~AllocationSites();
    AllocationSites(const AllocationSites&) = delete;
    AllocationSites& operator=(const AllocationSites&) = delete;

private:
    bool armed_ = false;
};

}  // namespace Bench
