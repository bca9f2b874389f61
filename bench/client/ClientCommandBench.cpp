// Process of a trivial command: the journal record with the full state hash on one record in
// five (rate 4) against on every record (rate 0).

#include <benchmark/benchmark.h>

#include <memory>

#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "meta/state/CheatCommandValidator.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/IServerTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/SaveDataHashCalculator.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "records/lifecycle/LifecycleCommands.h"
#include "services/ServiceLocatorCore.h"

namespace {

using Meta::CommandProcessor::CommandTask;
using Meta::CommandProcessor::ICommandProcessor;
using Meta::CommandProcessor::Commands::NewDayCommand;

// Finishes at once without touching any state, so the measured time is what the client's command
// processor adds around a command.
class TrivialProcessor final : public ICommandProcessor<NewDayCommand> {
public:
    CommandTask Process(const NewDayCommand&) override { return CommandTask::Completed(); }
};

// An engine whose console keeps nothing, so a long run does not grow.
class QuietEngine final : public Platform::HeadlessEngine {
public:
    void Log(std::string_view) override {}
};

// Assembles the command pipeline in a local locator over an in-memory save, then times Process
// alone. The save, journal and locator are built once and carry over between passes, so at rate 4
// the time per pass is an average over hashed and unhashed records.
void ProcessTrivialCommand(benchmark::State& state) {
    using namespace Meta::Managers;
    Platform::Engine::Install(std::make_shared<QuietEngine>());
    auto provider = std::make_shared<SaveData::InMemorySaveDataProvider>();
    provider->GetRequired<SaveData::PlayerData>().WasBorn = true;
    // The journal keeps its records in a save section of its own.
    provider->Add(std::make_unique<Client::JournalContainerSaveData>());
    auto auth = std::make_shared<Client::AuthFlagsService>();
    // The rate comes from the benchmark argument and is set before the command processor is
    // resolved.
    auth->SetCommandHashingRate(static_cast<int32_t>(state.range(0)));

    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<SaveData::ISaveDataProvider>(provider);
    locator.Register<SaveDataHashCalculator>();
    // Binds the interface to the class registered just above, so a request for either type can be
    // met. The command time manager below is registered in the same two steps.
    locator.RegisterInterface<SaveData::ISaveDataHashProvider, SaveDataHashCalculator>();
    locator.Register<IServerTimeManager>(std::make_shared<SettableServerTimeManager>());
    locator.Register<Cheats::CheatCommandValidator>();
    locator.Register<JournalHelper>();
    locator.Register<Client::BufferedBusPublisher>();
    locator.Register<Client::ClientCommandTimeManager>();
    locator.RegisterInterface<ICommandTimeManager, Client::ClientCommandTimeManager>();
    locator.Register<Client::JournalContainer>();
    locator.Register<Client::AuthFlagsService>(auth);
    locator.Register<Client::CloudTimeManager>();
    // Keyed by the interface for this command type and not by TrivialProcessor, so a lookup by
    // command type finds it.
    locator.Register<ICommandProcessor<NewDayCommand>>(std::make_shared<TrivialProcessor>());
    locator.Register<Client::ClientCommandProcessor>();
    // Resolved last, once everything it may ask the locator for has been registered.
    auto processor = locator.GetInstance<Client::ClientCommandProcessor>();

    const NewDayCommand command;
    for (auto _ : state) {
        processor->Process(command);
    }
    state.SetItemsProcessed(state.iterations());
    Platform::Engine::Install(nullptr);
}

}  // namespace

// Comparing the two runs gives the price of the hash. If a command costs 10 without it and the
// hash costs 50, rate 0 shows 60 and rate 4 shows 10 + 50 / 5 = 20, so the gap of 40 is four
// fifths of one hash.
BENCHMARK(ProcessTrivialCommand)->Arg(4)->Arg(0)->ArgName("rate");
