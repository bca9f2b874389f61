// What a frame of the program's client run costs on the process's CPU, every thread counted:
// - the idle lobby: the run starts into the lobby against the in-process stand-in servers, as
//   `client --stand-in-servers` does, the journal it made on the way in is confirmed, and then
//   frames pass with nothing touched;
// - a recorded battle played through the client (`client --battle NAME`), beside the same
//   battle played headless (`battle NAME`): one iteration plays it whole, start-up included
//   (the game data is loaded once, before), and "x headless" is the client's CPU for the
//   battle over the headless CPU for it. The client takes several frames a step.
// Allocations are counted on every thread: per lobby frame, and per frame (or step) of the
// battle once it runs (from the warm-up frame on).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BattleRunArguments.h"
#include "BattleRunJob.h"
#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "CountingAllocator.h"
#include "HeadlessBattlePlayer.h"
#include "battle/kernel/SystemsManager.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/journal/JournalContainer.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/SceneNode.h"

namespace {

// The stand-ins answer in lock-step: the lobby is up well before this frame.
constexpr int32_t LobbyReached = 150;
constexpr int32_t LobbyWarmUp = 100;
// The lobby is idle once the records it made on the way in are confirmed (the first periodic
// sync sends them); more frames than this without that is a fault.
constexpr int32_t JournalSentWithin = 1000;
// Battle frames after which the allocation count starts: the views and pools are made.
constexpr int32_t BattleWarmUp = 50;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool InLobby(Platform::HeadlessEngine& engine) {
    for (const auto& roots : {engine.SceneRoots(), engine.SurvivingRoots()}) {
        for (auto* root : roots) {
            if (root->Name() == "LobbyCanvas") return true;
        }
    }
    return false;
}

void BM_IdleLobbyFrame(benchmark::State& state) {
    bool measured = false;
    Ember::ClientRunOptions options;
    options.Frames = LobbyReached + 1;
    options.StandInServers = true;
    options.PackageDir = EMBER_PACKAGE_DIR;
    options.AfterFrame = [&](int32_t frame) {
        if (frame != LobbyReached) return;
        auto engine = std::dynamic_pointer_cast<Platform::HeadlessEngine>(Platform::Engine::Current());
        if (!engine || !InLobby(*engine)) {
            state.SkipWithError("the run did not reach the lobby");
            return;
        }
        const auto journal = Client::ServiceLocator::Instance().GetInstance<Client::JournalContainer>();
        if (!journal) {
            state.SkipWithError("the lobby has no journal");
            return;
        }
        for (int i = 0; i < JournalSentWithin && journal->HasRecords(); ++i) engine->RunFrame(options.Dt);
        if (journal->HasRecords()) {
            state.SkipWithError("the lobby's journal was not confirmed");
            return;
        }
        for (int i = 0; i < LobbyWarmUp; ++i) engine->RunFrame(options.Dt);
        const int64_t before = Bench::TotalAllocations();
        {
            // With EMBER_ALLOC_SITES set: where the frames allocate.
            const Bench::AllocationSites sites;
            for (auto _ : state) engine->RunFrame(options.Dt);
        }
        const auto frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] =
            frames > 0 ? static_cast<double>(Bench::TotalAllocations() - before) / frames : 0.0;
        measured = true;
    };
    std::ostringstream out;
    std::ostringstream err;
    Ember::RunClientJob(options, out, err);
    if (!measured) state.SkipWithError("the run ended before the lobby");
}
BENCHMARK(BM_IdleLobbyFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Iterations(1000);

// The headless battle's CPU per play, by record, for the client's figure beside it.
std::map<std::string, double>& HeadlessCpu() {
    static std::map<std::string, double> cpu;
    return cpu;
}

Ember::HeadlessBattlePlayer& Player() {
    static std::ostringstream log;
    static Ember::HeadlessBattlePlayer player(EMBER_SOURCE_DIR "/data", log);
    return player;
}

Ember::BattleRunOptions HeadlessOptions(const std::string& name) {
    Ember::BattleRunOptions options;
    options.DataDir = EMBER_SOURCE_DIR "/data";
    options.Names = {name};
    return options;
}

// The record's steps when played headless (0 when it cannot be played).
int32_t HeadlessSteps(const std::string& name, benchmark::State& state) {
    static std::map<std::string, int32_t> steps;
    if (auto it = steps.find(name); it != steps.end()) return it->second;
    std::ostringstream out;
    std::ostringstream err;
    if (Ember::RunBattleJob(HeadlessOptions(name), Player(), out, err) != 0) {
        state.SkipWithError(("the battle did not play: " + err.str()).c_str());
        return steps[name] = 0;
    }
    // "<name>: <Mode>, winner <side>, <steps> steps, hash <hash>"
    const std::string line = out.str();
    const size_t end = line.find(" steps");
    size_t start = end;
    while (start != std::string::npos && start > 0 && line[start - 1] >= '0' && line[start - 1] <= '9') --start;
    return steps[name] = end == std::string::npos ? 0 : std::stoi(line.substr(start, end - start));
}

Ember::ClientRunOptions ClientOptions(const std::string& name, int32_t frames) {
    Ember::ClientRunOptions options;
    options.Frames = frames;
    options.Battle = name;
    options.DataDir = EMBER_SOURCE_DIR "/data";
    options.PackageDir = EMBER_PACKAGE_DIR;
    return options;
}

// The frames the client takes to play the record's steps (several frames make a step), found
// once by watching the battle's step count; 0 when it does not get there.
int32_t ClientFrames(const std::string& name, int32_t steps) {
    static std::map<std::string, int32_t> frames;
    if (auto it = frames.find(name); it != frames.end()) return it->second;
    int32_t reached = 0;
    auto options = ClientOptions(name, 10 * steps + 500);
    options.AfterFrame = [&](int32_t frame) {
        if (reached != 0) return;
        const auto systems = Client::ServiceLocator::Instance().GetInstance<Battle::SystemsManager>();
        if (systems && systems->CurrentStep() >= steps) reached = frame;
    };
    std::ostringstream out;
    std::ostringstream err;
    Ember::RunClientJob(options, out, err);
    return frames[name] = reached;
}

void BM_HeadlessBattle(benchmark::State& state, const std::string& name) {
    const int32_t steps = HeadlessSteps(name, state);
    if (steps <= 0) return;
    const auto options = HeadlessOptions(name);
    const int64_t before = Bench::TotalAllocations();
    const double started = ProcessCpuSeconds();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        Ember::RunBattleJob(options, Player(), out, err);
    }
    const auto iterations = static_cast<double>(state.iterations());
    HeadlessCpu()[name] = (ProcessCpuSeconds() - started) / iterations;
    state.counters["steps"] = steps;
    state.counters["cpu/step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"] = static_cast<double>(Bench::TotalAllocations() - before) / (iterations * steps);
}

void BM_ClientBattle(benchmark::State& state, const std::string& name) {
    const int32_t steps = HeadlessSteps(name, state);
    const int32_t frames = steps > 0 ? ClientFrames(name, steps) : 0;
    if (frames <= BattleWarmUp) {
        state.SkipWithError("the client did not play the battle's steps");
        return;
    }
    auto options = ClientOptions(name, frames);
    int64_t allocations = 0;
    int64_t from = 0;
    options.AfterFrame = [&](int32_t frame) {
        if (frame == BattleWarmUp) from = Bench::TotalAllocations();
        if (frame == frames) allocations += Bench::TotalAllocations() - from;
    };
    const double started = ProcessCpuSeconds();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (Ember::RunClientJob(options, out, err) != 0) {
            state.SkipWithError(("the client did not play the battle: " + err.str()).c_str());
            return;
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double cpu = (ProcessCpuSeconds() - started) / iterations;
    state.counters["frames"] = frames;
    state.counters["cpu/frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / (iterations * (frames - BattleWarmUp));
    // The whole battle's CPU over the headless battle's, both start-up included.
    if (auto it = HeadlessCpu().find(name); it != HeadlessCpu().end() && it->second > 0) {
        state.counters["x headless"] = cpu / it->second;
    }
}

// Each record headless first, then through the client.
const bool registered = [] {
    for (const std::string name : {"campaign_valley", "boss_ash_golem", "arena_plain"}) {
        benchmark::RegisterBenchmark(("BM_HeadlessBattle/" + name).c_str(), BM_HeadlessBattle, name)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(3);
        benchmark::RegisterBenchmark(("BM_ClientBattle/" + name).c_str(), BM_ClientBattle, name)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(3);
    }
    return true;
}();

}  // namespace
