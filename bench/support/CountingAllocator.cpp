#include "CountingAllocator.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "base/HeapEvents.h"

namespace {
// Each thread counts in a slot of its own, so threads that allocate at once never write one
// cache line (a shared counter made concurrent battles pay for each other's allocations).
// The total sums the live slots and what ended threads left behind. Slots are plain storage
// owned by no heap: the counter runs inside operator new.
struct alignas(64) CounterSlot {
    std::atomic<int64_t> count{0};
    // Of them, those made inside a heap event scope.
    std::atomic<int64_t> events{0};
    std::atomic<bool> used{false};
};
constexpr int kCounterSlots = 512;
CounterSlot counterSlots[kCounterSlots];
// Guards a slot's hand-over at thread end against a total being summed, so no count is
// missed or counted twice meanwhile.
std::mutex slotsMutex;
int64_t endedThreadsAllocations = 0;
int64_t endedThreadsEvents = 0;
// Allocations of threads that found no free slot (more than kCounterSlots at once) or had
// given theirs back.
std::atomic<int64_t> overflowAllocations{0};
std::atomic<int64_t> overflowEvents{0};

class ThreadCounter {
public:
    ThreadCounter() noexcept {
        for (int i = 0; i < kCounterSlots; ++i) {
            bool expected = false;
            if (counterSlots[i].used.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
                slot_ = &counterSlots[i];
                return;
            }
        }
    }
    ~ThreadCounter() {
        if (slot_ == nullptr) return;
        {
            std::lock_guard<std::mutex> lock(slotsMutex);
            endedThreadsAllocations += slot_->count.exchange(0, std::memory_order_relaxed);
            endedThreadsEvents += slot_->events.exchange(0, std::memory_order_relaxed);
        }
        slot_->used.store(false, std::memory_order_release);
        // What this thread still allocates on its way out counts with the overflow.
        slot_ = nullptr;
    }
    void Add(bool event) noexcept {
        ++own_;
        // Only this thread writes its slot: a load and a store, no locked instruction.
        if (slot_ != nullptr) {
            Increment(slot_->count);
            if (event) Increment(slot_->events);
        } else {
            overflowAllocations.fetch_add(1, std::memory_order_relaxed);
            if (event) overflowEvents.fetch_add(1, std::memory_order_relaxed);
        }
    }
    int64_t Own() const noexcept { return own_; }

private:
    static void Increment(std::atomic<int64_t>& counter) noexcept {
        counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }

    CounterSlot* slot_ = nullptr;
    int64_t own_ = 0;
};
thread_local ThreadCounter threadCounter;

// The site recorder takes no heap memory of its own: fixed slots, filled under a flag.
constexpr int kDepth = 20;
constexpr int kSlots = 4096;
struct Site {
    void* frames[kDepth];
    int depth;
};
Site sites[kSlots];
std::atomic<int> siteCount{0};
// Read by every allocation: a cache line of their own, away from anything written.
struct alignas(64) RecorderFlags {
    std::atomic<bool> recording{false};
    std::atomic<bool> skipEvents{false};
};
RecorderFlags flags;
thread_local bool insideRecorder = false;

void RecordSite() {
    if (!flags.recording.load(std::memory_order_relaxed) || insideRecorder) return;
    if (flags.skipEvents.load(std::memory_order_relaxed) && Ember::HeapEventScope::Active()) return;
    const int slot = siteCount.fetch_add(1, std::memory_order_relaxed);
    if (slot >= kSlots) return;
    insideRecorder = true;
    sites[slot].depth = backtrace(sites[slot].frames, kDepth);
    insideRecorder = false;
}

bool SameStack(const Site& a, const Site& b) {
    return a.depth == b.depth && std::memcmp(a.frames, b.frames, sizeof(void*) * static_cast<size_t>(a.depth)) == 0;
}

// One count over every thread: the live slots, what ended threads left and the overflow.
int64_t SumOverThreads(std::atomic<int64_t> CounterSlot::*counter, const int64_t& ended,
                       const std::atomic<int64_t>& overflow) {
    std::lock_guard<std::mutex> lock(slotsMutex);
    int64_t total = ended + overflow.load(std::memory_order_relaxed);
    for (const CounterSlot& slot : counterSlots) total += (slot.*counter).load(std::memory_order_relaxed);
    return total;
}
}  // namespace

namespace Bench {
int64_t ThreadAllocations() { return threadCounter.Own(); }
int64_t TotalAllocations() { return SumOverThreads(&CounterSlot::count, endedThreadsAllocations, overflowAllocations); }

AllocationSites::AllocationSites(bool onlySteps) {
    if (std::getenv("EMBER_ALLOC_SITES") == nullptr) return;
    flags.skipEvents.store(onlySteps);
    // The first backtrace loads the unwinder, which allocates: do it before recording.
    void* warm[2];
    backtrace(warm, 2);
    siteCount.store(0);
    armed_ = true;
    flags.recording.store(true);
}

AllocationSites::~AllocationSites() {
    if (!armed_) return;
    flags.recording.store(false);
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
int64_t EventAllocations() { return SumOverThreads(&CounterSlot::events, endedThreadsEvents, overflowEvents); }
}  // namespace Bench

namespace {
void* CountedMalloc(std::size_t size) noexcept {
    threadCounter.Add(Ember::HeapEventScope::Active());
    RecordSite();
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// Every unaligned form is replaced, so memory from one form never meets another form's free
// (a sanitizer's own nothrow or array new would pair with the free below).
void* operator new(std::size_t size) {
    if (void* p = CountedMalloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedMalloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
