// The whole data check on the bundled data, as the program runs it at every start.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "DataCheck.h"

namespace {

void BM_DataCheckBundledData(benchmark::State& state) {
    const auto data = std::filesystem::path(EMBER_SOURCE_DIR) / "data";
    for (auto _ : state) {
        auto problems = Ember::FindDataProblems(data);
        if (!problems.empty()) state.SkipWithError("the bundled data has problems");
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_DataCheckBundledData)->Unit(benchmark::kMillisecond);

}  // namespace
