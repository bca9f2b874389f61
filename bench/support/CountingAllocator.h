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

}  // namespace Bench
