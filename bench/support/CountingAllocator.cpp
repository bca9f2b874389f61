#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "base/HeapEvents.h"

namespace {
thread_local int64_t allocations = 0;
std::atomic<int64_t> totalAllocations{0};
std::atomic<int64_t> eventAllocations{0};
}  // namespace

namespace Bench {
int64_t ThreadAllocations() { return allocations; }
int64_t TotalAllocations() { return totalAllocations.load(std::memory_order_relaxed); }
int64_t EventAllocations() { return eventAllocations.load(std::memory_order_relaxed); }
}  // namespace Bench

void* operator new(std::size_t size) {
    ++allocations;
    totalAllocations.fetch_add(1, std::memory_order_relaxed);
    if (Ember::HeapEventScope::Active()) {
        eventAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
