#pragma once
// Counts heap allocations, for benchmarks that report allocations per call: this thread's,
// and those of every thread (pool workers included). Linking CountingAllocator.cpp replaces
// the global operator new.

#include <cstdint>

namespace Bench {

int64_t ThreadAllocations();
int64_t TotalAllocations();

}  // namespace Bench
