#pragma once
// Counts this thread's heap allocations, so a test can show that a collection given room
// ahead allocates nothing later.

#include <cstdint>

namespace TestHeap {

// Allocations made on this thread since the program started.
int64_t Allocations() noexcept;

}  // namespace TestHeap
