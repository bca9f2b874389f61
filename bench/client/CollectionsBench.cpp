// Removal of matching entries from a dictionary of 1,000 through the reused key list, and heap
// allocations per call after the first (none expected).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>

#include "CountingAllocator.h"
#include "client/util/SafeRemoveCollection.h"

namespace {

void BM_SafeRemoveFromDictionary(benchmark::State& state) {
    std::unordered_map<int32_t, int32_t> dictionary;
    dictionary.reserve(1000);
    for (int32_t i = 0; i < 1000; ++i) {
        dictionary.emplace(i, i);
    }
    const auto key = [](const auto& pair) { return pair.first; };
    const auto everyTenth = [](const auto& pair) { return pair.second % 10 == 0; };
    Client::SafeRemoveCollection::Remove(dictionary, key, everyTenth);  // the key list's first use
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t i = 0; i < 1000; i += 10) {
            dictionary.emplace(i, i);
        }
        state.ResumeTiming();
        const int64_t before = Bench::ThreadAllocations();
        Client::SafeRemoveCollection::Remove(dictionary, key, everyTenth);
        allocations += Bench::ThreadAllocations() - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(dictionary.size());
}
BENCHMARK(BM_SafeRemoveFromDictionary);

}  // namespace
