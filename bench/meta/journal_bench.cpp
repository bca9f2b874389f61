// Journal replay throughput: records per second through ExecuteCommand with a trivial
// processor, plain records and records whose state hash is verified.

#include <benchmark/benchmark.h>

#include <memory>

#include "meta/state/CheatCommandValidator.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/IServerTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/SaveDataHashCalculator.h"
#include "records/CommandCatalogue.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace Meta::Managers;
using Meta::CommandProcessor::CommandTask;
using Meta::CommandProcessor::ICommandProcessor;
using Nickname = Meta::CommandProcessor::Commands::Profile::SetNicknameCommand;

// Measures what the journal helper costs per record by giving it a processor that does almost
// nothing. Replay sets up a born player, a fixed clock and the helper's services; each benchmark
// then feeds it nickname records with rising ids. The extended variant also predicts the state
// hash that every record must carry. Ids restart at 1 in each run, so each run needs a new Replay.
struct TrivialProcessor final : ICommandProcessor<Nickname> {
    CommandTask Process(const Nickname& command) override {
        benchmark::DoNotOptimize(command.Nickname);
        return CommandTask::Completed();
    }
};

// The saved journal index, the server clock and every record share this one value, so time stands
// still during a replay.
constexpr int64_t kTimestamp = 1767225600;

struct Replay {
    Replay() {
        // The player and the index have to be in place before the first record runs, and before
        // the extended benchmark reads its base hash.
        provider->GetRequired<SaveData::PlayerData>().WasBorn = true;
        provider->GetRequired<SaveData::JournalIndexSaveData>().Timestamp = kTimestamp;
        auto clock = std::make_shared<SettableServerTimeManager>();
        clock->SetNow(kTimestamp);
        locator.Register<SaveData::ISaveDataProvider>(provider);
        locator.Register<IServerTimeManager>(clock);
        locator.Register<SaveDataHashCalculator>();
        // Makes the calculator available under the interface too; the extended benchmark asks for
        // it by its own class.
        locator.RegisterInterface<SaveData::ISaveDataHashProvider, SaveDataHashCalculator>();
        locator.Register<Cheats::CheatCommandValidator>();
        locator.Register<JournalHelper>();
        locator.Register<ICommandProcessor<Nickname>>(std::make_shared<TrivialProcessor>());
        helper = locator.GetInstance<JournalHelper>();
    }

    std::shared_ptr<SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<SaveData::InMemorySaveDataProvider>();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<JournalHelper> helper;
};

void BM_ExecuteCommandPlain(benchmark::State& state) {
    Replay replay;
    int64_t id = 0;
    for (auto _ : state) {
        // The record is built inside the timed loop, so its construction is part of the measured
        // cost.
        const Meta::Journal::JournalRecord record(++id, kTimestamp, "SetNicknameCommand",
                                                  R"({"Nickname":"Ash"})");
        const auto task = replay.helper->ExecuteCommand(record, false);
        // A task that failed or is still pending ends the run. The break is needed because
        // SkipWithError does not leave the loop by itself.
        if (!task.IsCompletedSuccessfully()) {
            state.SkipWithError("record rejected");
            break;
        }
    }
    // Each iteration runs one record, so iterations and records are the same number.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExecuteCommandPlain);

void BM_ExecuteCommandExtended(benchmark::State& state) {
    Replay replay;
    // Only the index moves, by one per record, so the expected hash moves by one too.
    const auto base =
        static_cast<uint32_t>(replay.locator.GetInstance<SaveDataHashCalculator>()->GetFullStateHash());
    int64_t id = 0;
    for (auto _ : state) {
        // Raised before the record is built, because the expected hash is the one reached after
        // the record: record 1 expects base + 1, record 2 base + 2.
        ++id;
        const Meta::Journal::JournalRecordExtended record(
            id, kTimestamp, static_cast<int32_t>(base + static_cast<uint32_t>(id)), "SetNicknameCommand",
            R"({"Nickname":"Ash"})");
        const auto task = replay.helper->ExecuteCommand(record, false);
        if (!task.IsCompletedSuccessfully()) {
            state.SkipWithError("record rejected");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExecuteCommandExtended);

}  // namespace
