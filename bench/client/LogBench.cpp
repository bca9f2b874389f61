// Log-call throughput from several threads at once, and heap allocations per call.

#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"

#include "client/core/logging/LogChannel.h"
#include "client/core/logging/LogChannelDecorator.h"

namespace {

// Takes each line and drops it, so the benchmark measures the channel.
class DiscardingWriter : public Client::ILogWriter {
public:
    void WriteLog(const std::string& message) override { benchmark::DoNotOptimize(message.data()); }
    void WriteLogWarning(const std::string& message) override { benchmark::DoNotOptimize(message.data()); }
    void WriteLogError(const std::string& message) override { benchmark::DoNotOptimize(message.data()); }
    // Exceptions are dropped outright; the timed loop sends only Info lines.
    void WriteException(const std::exception_ptr&, const std::string&) override {}
};

std::shared_ptr<Client::LogChannel> SharedChannel() {
    // A local static is initialised once even when several threads arrive together, so all
    // benchmark threads log through the same channel and its contention is part of the time.
    static auto channel = std::make_shared<Client::LogChannel>(std::make_shared<DiscardingWriter>(), 100);
    return channel;
}

void BM_LogCall(benchmark::State& state) {
    Client::LogChannelDecorator log("Client.Bench.LogBench", SharedChannel());
    // Read after the decorator is built, so its construction is not charged to the calls. The
    // count belongs to this thread alone.
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        log.Info("Loaded the configuration tables");
    }
    // Counters are summed over the threads, and kAvgThreads divides by their number: 8 threads at
    // 2 allocations per call show 2, not 16.
    state.counters["allocs/call"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()),
        benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_LogCall)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

}  // namespace
