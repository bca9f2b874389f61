#include "client/persistence/replay/CommandsReplayer.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "records/CommandCatalogue.h"
#include "records/RecordJson.h"

namespace Client {
namespace {

using Applier = void (*)(IClientCommandProcessor& processor, const std::string& commandData);
using ApplierTable = std::unordered_map<std::string_view, Applier>;

template <class T>
void Apply(IClientCommandProcessor& processor, const std::string& commandData) {
    const T command = Meta::Records::Json::Read<T>(commandData);
    processor.Process(command);
}

template <class... Commands>
ApplierTable BuildTable(const Meta::CommandProcessor::CommandList<Commands...>&) {
    ApplierTable table;
    table.reserve(sizeof...(Commands));
    // emplace keeps the first: where two types share a name, catalogue order decides.
    (table.emplace(std::string_view(Commands::CommandName), &Apply<Commands>), ...);
    return table;
}

// Built once, read only afterwards.
const ApplierTable& Appliers() {
    static const ApplierTable table = BuildTable(Meta::CommandProcessor::CommandCatalogue{});
    return table;
}

}  // namespace

CommandsReplayRoutine::CommandsReplayRoutine(std::vector<CommandsReplay::CommandRecord> records,
                                             Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
    : records_(std::move(records)), serviceLocator_(serviceLocator) {}

bool CommandsReplayRoutine::MoveNext() {
    if (ended_) {
        return false;
    }
    if (next_ >= records_.size()) {
        ended_ = true;
        return false;
    }
    // Any failure below ends the routine as well as the step.
    ended_ = true;
    if (processor_ == nullptr) {
        processor_ = serviceLocator_.GetInstance<IClientCommandProcessor>();
        if (processor_ == nullptr) {
            throw Ember::InvalidCastException("The registered command processor is not an IClientCommandProcessor");
        }
    }
    const CommandsReplay::CommandRecord& record = records_[next_++];
    const auto found = Appliers().find(record.CommandName);
    if (found == Appliers().end()) {
        Platform::Engine::Current()->LogError("Can't find type: " + record.CommandName);
        return false;
    }
    found->second(*processor_, record.CommandData);
    ended_ = false;
    return true;
}

void CommandsReplayRoutine::Reset() {
    throw Ember::NotSupportedException("A replay routine cannot be restarted; take a new one");
}

namespace CommandsReplayer {

CommandsReplayRoutine ApplyRoutine(const CommandsReplay& replay,
                                   Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    return CommandsReplayRoutine(replay.Records(), serviceLocator);
}

void ApplyBatch(const CommandsReplay& replay, Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    CommandsReplayRoutine routine = ApplyRoutine(replay, serviceLocator);
    while (routine.MoveNext()) {
    }
}

}  // namespace CommandsReplayer

}  // namespace Client
