#include "CountingAllocator.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/HeapEvents.h"

namespace {
thread_local int64_t allocations = 0;
std::atomic<int64_t> totalAllocations{0};

// The site recorder takes no heap memory of its own: fixed slots, filled under a flag.
constexpr int kDepth = 20;
constexpr int kSlots = 4096;
struct Site {
    void* frames[kDepth];
    int depth;
};
Site sites[kSlots];
std::atomic<int> siteCount{0};
std::atomic<bool> recording{false};
thread_local bool insideRecorder = false;

void RecordSite() {
    if (!recording.load(std::memory_order_relaxed) || insideRecorder) return;
    const int slot = siteCount.fetch_add(1, std::memory_order_relaxed);
    if (slot >= kSlots) return;
    insideRecorder = true;
    sites[slot].depth = backtrace(sites[slot].frames, kDepth);
    insideRecorder = false;
}

bool SameStack(const Site& a, const Site& b) {
    return a.depth == b.depth && std::memcmp(a.frames, b.frames, sizeof(void*) * static_cast<size_t>(a.depth)) == 0;
}
std::atomic<int64_t> eventAllocations{0};
}  // namespace

namespace Bench {
int64_t ThreadAllocations() { return allocations; }
int64_t TotalAllocations() { return totalAllocations.load(std::memory_order_relaxed); }

AllocationSites::AllocationSites() {
    if (std::getenv("EMBER_ALLOC_SITES") == nullptr) return;
    // The first backtrace loads the unwinder, which allocates: do it before recording.
    void* warm[2];
    backtrace(warm, 2);
    siteCount.store(0);
    armed_ = true;
    recording.store(true);
}

AllocationSites::~AllocationSites() {
    if (!armed_) return;
    recording.store(false);
    const int total = siteCount.load();
    const int kept = total < kSlots ? total : kSlots;
    std::fprintf(stderr, "allocation sites: %d allocations recorded\n", total);
    static bool printed[kSlots];
    std::memset(printed, 0, sizeof printed);
    for (int i = 0; i < kept; ++i) {
        if (printed[i]) continue;
        int count = 0;
        for (int j = i; j < kept; ++j) {
            if (!printed[j] && SameStack(sites[i], sites[j])) {
                printed[j] = true;
                ++count;
            }
        }
        std::fprintf(stderr, "== %d x\n", count);
        std::fflush(stderr);
        backtrace_symbols_fd(sites[i].frames, sites[i].depth, STDERR_FILENO);
    }
}
int64_t EventAllocations() { return eventAllocations.load(std::memory_order_relaxed); }
}  // namespace Bench

void* operator new(std::size_t size) {
    ++allocations;
    totalAllocations.fetch_add(1, std::memory_order_relaxed);
    // Allocations of a heap event are counted apart, so only the others are recorded.
    if (Ember::HeapEventScope::Active()) {
        eventAllocations.fetch_add(1, std::memory_order_relaxed);
    } else {
        RecordSite();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
