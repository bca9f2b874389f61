// Publication cost of the client bus and the battle bus by number of handlers, and heap
// allocations per publication (none expected on the success path).

#include <benchmark/benchmark.h>

#include <vector>

#include "CountingAllocator.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleServiceBus.h"
#include "client/core/ServiceBus.h"

namespace {

struct NetTick {
    int64_t Step = 0;
    int32_t Value = 0;
};

}  // namespace

EMBER_TYPE_NAME(NetTick, "Client.Bench.NetTick")

namespace {

struct Counter {
    int64_t sum = 0;
    void OnTick(const NetTick& tick) { sum += tick.Value; }
};

template <typename Bus>
void BM_Publish(benchmark::State& state) {
    Bus bus;
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    for (auto& counter : counters) {
        bus.template Subscribe<NetTick>(&counter, &Counter::OnTick);
    }
    bus.Publish(NetTick{});  // commits the subscriptions
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        bus.Publish(NetTick{1, 2});
    }
    state.counters["allocs/publish"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(counters.front().sum);
}
BENCHMARK(BM_Publish<Client::ServiceBus>)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Publish<Battle::BattleServiceBus>)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
