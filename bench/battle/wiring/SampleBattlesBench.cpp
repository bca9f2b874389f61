// Heap allocations per step of every bundled sample battle (data/battles/ and its bench/
// folder), counted on every thread once the first 50 steps are behind it, until the war is
// over or 1000 more steps are played; on 1 and on 16 workers. Each run plays one fresh battle.
// A unit that joins the running battle (a summon, a revival, a reinforcement) allocates by
// its nature: what it allocates is counted per such event ("unit events", "allocs/unit
// event"), not in allocs/step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleBenchHost.h"
#include "CountingAllocator.h"
#include "base/HeapEvents.h"

namespace {

// Turns the battle records found on disk into benchmarks and plays them with allocation counting.
// The initialiser of `registered` scans the folders during static initialisation and registers one
// benchmark per record; PlaySample later builds a battle on the shared host, warms it up and steps
// it. The allocation and event counters are running totals, so the figures are differences between
// a reading after the warm-up and one after the counted steps.
constexpr int kWarmUpSteps = 50;
constexpr int kCountedSteps = 1000;

struct Sample {
    std::string Name;
    std::string Record;
    std::string Commands;
};

// Both folders must exist: directory_iterator throws on a missing one, and during static
// initialisation nothing here catches it.
std::vector<Sample> Samples() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const char* dir : {EMBER_SOURCE_DIR "/data/battles", EMBER_SOURCE_DIR "/data/battles/bench"}) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            // The extension is only what follows the last dot, so a command log also has the
            // extension .json and has to be ruled out by its longer ending.
            if (entry.is_regular_file() && entry.path().extension() == ".json" && name != "goldens.json" &&
                !name.ends_with(".commands.json")) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified; sorting keeps the registration order stable between runs.
    std::sort(files.begin(), files.end());
    std::vector<Sample> samples;
    for (const auto& file : files) {
        fs::path commands = file;
        // bench_forms.json looks for bench_forms.commands.json beside it; without that file the
        // battle gets the empty command log "{}".
        commands.replace_extension(".commands.json");
        samples.push_back({file.stem().string(), Bench::ReadText(file.string()),
                           fs::exists(commands) ? Bench::ReadText(commands.string()) : "{}"});
    }
    return samples;
}

// Built on the first call, which comes from a running benchmark and not from registration, then
// shared by all samples.
Bench::BattleHost& Host() {
    static Bench::BattleHost host;
    return host;
}

void PlaySample(benchmark::State& state, const Sample& sample) {
    const auto jobs = Bench::JobsOn(static_cast<int>(state.range(0)));
    int64_t allocations = 0;
    int64_t eventAllocations = 0;
    int64_t events = 0;
    int64_t steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The inner scope ends the battle while the timer is paused, which keeps its tear-down
            // out of the measured time.
            Bench::BenchBattle battle(Host(), jobs, sample.Record, sample.Commands);
            bool running = true;
            // A battle that ends during the warm-up leaves `running` false, so the counted loop is
            // skipped and adds no steps.
            for (int step = 0; step < kWarmUpSteps && running; ++step) {
                running = battle.Runner().Step();
            }
            const int64_t before = Bench::TotalAllocations();
            const int64_t eventsBefore = Bench::EventAllocations();
            const int64_t unitEventsBefore = Ember::HeapEventScope::Events();
            const auto start = std::chrono::steady_clock::now();
            state.ResumeTiming();
            {
                const Bench::AllocationSites sites;
                for (int step = 0; step < kCountedSteps && running; ++step) {
                    running = battle.Runner().Step();
                    // The step that ends the battle is counted too.
                    ++steps;
                }
            }
            state.PauseTiming();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const int64_t inEvents = Bench::EventAllocations() - eventsBefore;
            // The total includes what unit events allocated, so that share is taken out: 5000
            // allocations with 1200 in events leave 3800, or 3.8 per step over 1000 steps.
            allocations += Bench::TotalAllocations() - before - inEvents;
            eventAllocations += inEvents;
            events += Ember::HeapEventScope::Events() - unitEventsBefore;
        }
        state.ResumeTiming();
    }
    // At least 1, so a battle with no counted step reports zeros instead of dividing by zero.
    const double counted = static_cast<double>(std::max<int64_t>(steps, 1));
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
    state.counters["ms/step"] = benchmark::Counter(seconds * 1000.0 / counted);
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations) / counted);
    state.counters["unit events"] = benchmark::Counter(static_cast<double>(events));
    state.counters["allocs/unit event"] = benchmark::Counter(
        static_cast<double>(eventAllocations) / static_cast<double>(std::max<int64_t>(events, 1)));
}

// The lambda copies its sample because the vector from Samples() is gone once this loop ends,
// before a benchmark runs.
const bool registered = [] {
    for (const Sample& sample : Samples()) {
        benchmark::RegisterBenchmark(("BM_SampleBattle/" + sample.Name).c_str(),
                                     [sample](benchmark::State& state) { PlaySample(state, sample); })
            ->Arg(1)
            ->Arg(16)
            ->ArgName("workers")
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
