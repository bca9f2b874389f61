// The bundled journals of data/meta replayed as the program's meta job replays them, each on a
// fresh player's state over tables loaded once: records per second over all of them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessMetaPlayer.h"
#include "tools/meta_host/HeadlessMetaHost.h"
#include "MetaRunJob.h"

namespace {

namespace fs = std::filesystem;

std::vector<Ember::MetaJournal> BundledJournals(const fs::path& meta) {
    std::vector<Ember::MetaJournal> journals;
    for (const auto& name : Ember::ListMetaJournals(meta)) {
        std::ifstream in(meta / (name + ".journal.json"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        journals.push_back({name, Ember::ParseMetaJournal(text.str())});
    }
    return journals;
}

void BM_ReplayBundledJournals(benchmark::State& state) {
    const fs::path data = fs::path(EMBER_SOURCE_DIR) / "data";
    const auto journals = BundledJournals(data / "meta");
    std::ostringstream log;
    Ember::HeadlessMetaPlayer player(data, log);
    int64_t records = 0;
    for (const auto& journal : journals) records += static_cast<int64_t>(journal.Records.size());
    // The first replay loads the tables: it is not timed.
    if (!journals.empty()) (void)player.Replay(journals.front(), true);
    for (auto _ : state) {
        for (const auto& journal : journals) {
            const auto result = player.Replay(journal, true);
            if (result.Failed) {
                state.SkipWithError((journal.Name + ": record " + std::to_string(result.FailedId) + " failed").c_str());
                return;
            }
            benchmark::DoNotOptimize(result.StateHash);
        }
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * records), benchmark::Counter::kIsRate);
    state.counters["journals"] = static_cast<double>(journals.size());
}
BENCHMARK(BM_ReplayBundledJournals)->Unit(benchmark::kMillisecond);

}  // namespace
