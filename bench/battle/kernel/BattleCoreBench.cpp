// Timers, the random source and the battle bus on the step's hot path.

#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "../../../tests/battle/kit/BattleTestKit.h"
#include "CountingAllocator.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleRandom.h"

namespace {

using Battle::BattleRandom;
using Battle::TestKit::BattleKit;
using FixMath::F64;

void BM_TimerUpdateSystem1000Active(benchmark::State& state) {
    BattleKit kit;
    int fired = 0;
    // Even indices get the smallest positive interval and odd ones 100000, so 500 timers are due
    // while the other 500 only add to the number registered.
    for (int i = 0; i < 1000; ++i) {
        // Half fire every step, half wait far longer than the run.
        kit.Timers->RegisterEntry(i % 2 == 0 ? F64::FromRaw(1) : F64::FromInt(100000), [&fired] { ++fired; }, 0,
                                  "timer" + std::to_string(i));
    }
    // One step runs before timing so that first-step work on the fresh timers is not measured.
    kit.Step();
    for (auto _ : state) {
        kit.Step();
    }
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TimerUpdateSystem1000Active);

void BM_BattleRandomValue(benchmark::State& state) {
    BattleRandom random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.value());
    }
}
BENCHMARK(BM_BattleRandomValue);

struct Ping {
    int value = 0;
};

}  // namespace

// The anonymous namespace is closed around this macro so that it expands at file scope.
EMBER_TYPE_NAME(Ping, "Bench.Ping")

namespace {

struct Receiver {
    int64_t sum = 0;
    // The handler does next to nothing, so the time measured is mostly the bus's dispatch.
    void OnPing(const Ping& ping) { sum += ping.value; }
};

void BM_BattleBusPublish100Handlers(benchmark::State& state) {
    BattleKit kit;
    // Sized once, before subscribing: the bus is given the address of each element, and growing
    // the vector later would move them.
    std::vector<Receiver> receivers(100);
    for (auto& receiver : receivers) {
        kit.Bus->Subscribe<Ping>(&receiver, &Receiver::OnPing);
    }
    kit.Bus->Publish(Ping{1});  // commits the subscriptions
    // Taken after the first publish, so the cost of committing the subscriptions is not counted.
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        kit.Bus->Publish(Ping{1});
    }
    state.counters["allocations/publish"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BattleBusPublish100Handlers);

}  // namespace
