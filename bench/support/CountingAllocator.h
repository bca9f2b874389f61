#pragma once
// Counts this thread's heap allocations, for benchmarks that report allocations per call.
// Linking CountingAllocator.cpp replaces the global operator new.

#include <cstdint>

namespace Bench {

int64_t ThreadAllocations();

}  // namespace Bench
