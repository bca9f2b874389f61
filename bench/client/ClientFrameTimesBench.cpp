// The main-thread CPU of each single frame of the program's client run against the in-process
// stand-in servers, as a player feels it: the lobby's own campaign road played by input
// (`client --stand-in-servers` over campaign_road) and the three recorded battles played on the
// lobby's game screen (`client --stand-in-servers --battle NAME`), the result popup included.
//
// A frame is one pass of the run's frame loop: the engine's frame and what the run does after
// it, measured as the main thread's own CPU time (CLOCK_THREAD_CPUTIME_ID), so the stand-in
// servers' threads and the waits for background threads do not count. The run keeps background
// work in lock-step: pool work (saves) and web transfers then run in-line on the main thread,
// where a device runs them on its workers; their CPU time there (Platform::LockStepWork) is
// taken out of the frame that did them.
//
// Counters, in ms: after the lobby has loaded (from the frame after the game-loaded frame on),
// the worst frame ("worst", its frame "worst at"), the 99th percentile and the median; during
// loading (up to the game-loaded frame) the worst frame ("load worst") and its frame
// ("load worst at"). Each is the median of the runs; a frame number is the worst run's.
// With EMBER_FRAME_TIMES=DIR each run's frames go to DIR/<road>.tsv (frame, ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "platform/time/LockStepWork.h"

namespace {

struct Road {
    std::string Name;
    // Empty: no settings or input file.
    std::string Scenario;
    std::optional<std::string> Battle;
    int32_t Frames;
};

double FrameSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           Platform::LockStepWork::ThreadSeconds();
}

// "game loaded at frame N" of the run's last line; -1 when missing.
int32_t GameLoadedFrame(const std::string& out) {
    const std::string key = "game loaded at frame ";
    const size_t at = out.rfind(key);
    if (at == std::string::npos) return -1;
    return std::atoi(out.c_str() + at + key.size());
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct RunFigures {
    double Worst = 0.0;
    int32_t WorstAt = 0;
    double P99 = 0.0;
    double Median = 0.0;
    double LoadWorst = 0.0;
    int32_t LoadWorstAt = 0;
};

void BM_ClientFrameTimes(benchmark::State& state, const Road& road) {
    Ember::ClientRunOptions options;
    options.Frames = road.Frames;
    options.StandInServers = true;
    options.Battle = road.Battle;
    options.DataDir = EMBER_SOURCE_DIR "/data";
    options.PackageDir = EMBER_PACKAGE_DIR;
    if (!road.Scenario.empty()) {
        options.Settings = EMBER_SOURCE_DIR "/data/scenarios/" + road.Scenario + ".settings.json";
        options.Input = EMBER_SOURCE_DIR "/data/scenarios/" + road.Scenario + ".jsonl";
    }
    std::vector<double> frames;
    double last = 0.0;
    options.BeforeFrames = [&] { last = FrameSeconds(); };
    options.AfterFrame = [&](int32_t) {
        const double now = FrameSeconds();
        frames.push_back((now - last) * 1e3);
        last = now;
    };
    std::vector<RunFigures> runs;
    for (auto _ : state) {
        frames.clear();
        frames.reserve(static_cast<size_t>(road.Frames));
        std::ostringstream out;
        std::ostringstream err;
        if (Ember::RunClientJob(options, out, err) != 0) {
            state.SkipWithError(("the run failed: " + err.str()).c_str());
            return;
        }
        const int32_t loaded = GameLoadedFrame(out.str());
        if (loaded <= 0 || loaded >= static_cast<int32_t>(frames.size())) {
            state.SkipWithError("the run did not load the game");
            return;
        }
        RunFigures run;
        std::vector<double> after;
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto frame = static_cast<int32_t>(i + 1);
            if (frame <= loaded) {
                if (frames[i] > run.LoadWorst) {
                    run.LoadWorst = frames[i];
                    run.LoadWorstAt = frame;
                }
                continue;
            }
            after.push_back(frames[i]);
            if (frames[i] > run.Worst) {
                run.Worst = frames[i];
                run.WorstAt = frame;
            }
        }
        run.P99 = Percentile(after, 0.99);
        run.Median = Percentile(after, 0.5);
        runs.push_back(run);
        if (const char* dir = std::getenv("EMBER_FRAME_TIMES")) {
            std::ofstream tsv(std::filesystem::path(dir) / (road.Name + ".tsv"), std::ios::trunc);
            for (size_t i = 0; i < frames.size(); ++i) tsv << i + 1 << "\t" << frames[i] << "\n";
        }
    }
    const auto median = [&runs](auto field) {
        std::vector<double> values;
        for (const auto& run : runs) values.push_back(field(run));
        return Percentile(values, 0.5);
    };
    const auto worstRun = [&runs](auto field) {
        return std::max_element(runs.begin(), runs.end(),
                                [&](const RunFigures& a, const RunFigures& b) { return field(a) < field(b); });
    };
    state.counters["worst"] = median([](const RunFigures& r) { return r.Worst; });
    state.counters["worst at"] = worstRun([](const RunFigures& r) { return r.Worst; })->WorstAt;
    state.counters["p99"] = median([](const RunFigures& r) { return r.P99; });
    state.counters["median"] = median([](const RunFigures& r) { return r.Median; });
    state.counters["load worst"] = median([](const RunFigures& r) { return r.LoadWorst; });
    state.counters["load worst at"] = worstRun([](const RunFigures& r) { return r.LoadWorst; })->LoadWorstAt;
}

// Each road long enough for its war to end and its result popup to open.
const bool registered = [] {
    static const std::vector<Road> roads = {
        {"campaign_road", "campaign_road", std::nullopt, 1800},
        {"campaign_valley", "", "campaign_valley", 1200},
        {"boss_ash_golem", "", "boss_ash_golem", 5000},
        {"arena_plain", "", "arena_plain", 2200},
    };
    for (const auto& road : roads) {
        benchmark::RegisterBenchmark(("BM_ClientFrameTimes/" + road.Name).c_str(), BM_ClientFrameTimes, road)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(3);
    }
    return true;
}();

}  // namespace
