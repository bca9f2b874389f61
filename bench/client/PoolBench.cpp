// Pool hand-out and give-back over a warmed pool, and the lifetime pool's one-per-call sweep
// over 1,000 free entries, with heap allocations per call after warm-up.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "CountingAllocator.h"
#include "client/util/ObjectPool.h"
#include "client/util/ObjectPoolLifetime.h"

namespace {

// Both benchmarks read the allocation counter right before and right after the calls under test
// and add up the differences, so allocations made elsewhere in the loop stay out of the figure.
// Each warms its pool and makes one call ahead of the loop, which keeps first-use growth out of
// the sum. The sum is divided by the iteration count and reported as allocs/call.
struct Row {
    int32_t Value = 0;
};
using RowPtr = std::shared_ptr<Row>;

void Nothing(const RowPtr&) {}

void BM_GetRelease(benchmark::State& state) {
    // make_shared puts a Row and its control block in one allocation, so a Get that had to create
    // a row would add at least one to that call.
    Client::ObjectPool<RowPtr> pool([] { return std::make_shared<Row>(); }, Nothing, Nothing, Nothing);
    pool.Warmup(64);
    pool.Release(pool.Get());
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::ThreadAllocations();
        RowPtr row = pool.Get();
        pool.Release(row);
        allocations += Bench::ThreadAllocations() - before;
        benchmark::DoNotOptimize(row.get());
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GetRelease);

class RowController final : public Client::IObjectPoolController<RowPtr> {
public:
    RowPtr Create() override { return std::make_shared<Row>(); }
    void Activate(const RowPtr&) override {}
    void Deactivate(const RowPtr&) override {}
    void DestroyElement(const RowPtr&) override {}
};

void BM_RemoveUnusedOnePerCall(benchmark::State& state) {
    Client::ObjectPoolLifetime<Client::LifetimeEntryTimeout<RowPtr>, RowPtr> pool(
        std::make_shared<Client::LifetimeEntryTimeoutController<RowPtr>>(std::make_shared<RowController>()), 300.0f);
    pool.Warmup(1000, 0.0f);
    pool.RemoveUnused(1.0f, true);  // the scratch list's first use
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::ThreadAllocations();
        // The argument is the same 1.0f on every iteration, not a growing value, so a long run
        // gets no nearer to the 300.0f limit and finds the same queue each time.
        pool.RemoveUnused(1.0f, true);  // nothing has expired: the whole free queue is walked
        allocations += Bench::ThreadAllocations() - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(pool.FreeCount());
}
BENCHMARK(BM_RemoveUnusedOnePerCall);

}  // namespace
