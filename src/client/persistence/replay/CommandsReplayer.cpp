/*
 * Applies recorded commands in order by looking up each record's name in a table of functions and
 * calling the match with the client command processor and the record's data. A step marks the
 * routine ended before it does any work and clears the mark after the command has been applied, so
 * an exception or an unknown name leaves it ended. The batch form drives the same steps in a loop
 * and therefore stops at the same record.
 */
#include "client/persistence/replay/CommandsReplayer.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/persistence/replay/CommandAppliers.h"
#include "platform/Engine.h"

namespace Client {
namespace {

using CommandAppliers::ApplierTable;

// Built once, read only afterwards.
const ApplierTable& Appliers() {
    // Filled at the first lookup rather than at program start; C++ makes this initialization run
    // once.
    static const ApplierTable table = [] {
        // Stops the build when the slice count changes, because the four calls below are written
        // out by hand.
        static_assert(CommandAppliers::Slices == 4);
        ApplierTable all;
        all.reserve(Meta::CommandProcessor::CommandCatalogue::Count);
        CommandAppliers::AddSlice1(all);
        CommandAppliers::AddSlice2(all);
        CommandAppliers::AddSlice3(all);
        CommandAppliers::AddSlice4(all);
        return all;
    }();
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
    // An empty replay ends here without the processor being requested.
    if (next_ >= records_.size()) {
        ended_ = true;
        return false;
    }
    // Any failure below ends the routine as well as the step.
    ended_ = true;
    if (processor_ == nullptr) {
        processor_ = serviceLocator_.GetInstance<IClientCommandProcessor>();
        if (processor_ == nullptr) {
            throw Ember::InvalidCastException(
                "The registered command processor is not an IClientCommandProcessor");
        }
    }
    // The index moves on before the command runs: if the second of three records fails, next_ is
    // already 2 and the third is not applied.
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
