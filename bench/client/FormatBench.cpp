// Per-call cost of the texts screens rebuild every refresh: a three-unit countdown with letters,
// a shortened number and a spaced one.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"

namespace {

void BM_DaysStr3(benchmark::State& state) {
    const Client::TimeSpan ts = std::chrono::days(2) + std::chrono::hours(5) + std::chrono::minutes(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Client::TimeUtils::DaysStr3(ts, true));
    }
}
BENCHMARK(BM_DaysStr3);

void BM_ToStringKilos(benchmark::State& state) {
    int64_t value = 123'456'789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Client::NumFormatExtensions::ToStringKilos(value, 4));
    }
}
BENCHMARK(BM_ToStringKilos);

void BM_ToStringLeadingSpaces(benchmark::State& state) {
    int64_t value = 9'876'543'210;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Client::NumFormatExtensions::ToStringLeadingSpaces(value));
    }
}
BENCHMARK(BM_ToStringLeadingSpaces);

}  // namespace
