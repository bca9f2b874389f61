/*
 * Builds two tables from the command catalogue, type to name and name to executor, and replays
 * journal records through them. ExecuteCommand checks a record's id, name and time, then calls the
 * Execute instance for that command, which applies the birth and cheat rules, reads the data and
 * runs the processor. Initialize must come first, since it fills the tables and the pointers both
 * methods use. The saved index and timestamp tie one call to the next: they move only when a
 * command succeeds.
 */
#include "meta/state/JournalHelper.h"

#include <type_traits>

#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/JournalExceptions.h"
#include "records/CommandCatalogue.h"
#include "records/RecordJson.h"

namespace Meta::Managers {

namespace {

constexpr int32_t kCommandCount = CommandProcessor::CommandCatalogue::Count;

// A record may run this many seconds ahead of the server clock shifted by the player's offset.
constexpr int64_t kAllowedAheadSeconds = 5;

// Signed 64-bit sums wrap, as the server computes them; outside input must not overflow here.
int64_t WrappingAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

}  // namespace

void JournalHelper::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    auto provider = serviceLocator.GetInstance<SaveData::ISaveDataProvider>();
    // This pointer and saveData_ are borrowed from the provider, so both sections must stay in
    // place for as long as the helper is used.
    indexSaveData_ = &provider->GetRequired<SaveData::JournalIndexSaveData>();
    hashProvider_ = serviceLocator.GetInstance<SaveData::ISaveDataHashProvider>();
    cheatCommandValidator_ = serviceLocator.GetInstance<Cheats::CheatCommandValidator>();
    saveData_ = &provider->GetRequired<SaveData::PlayerData>();
    serverTimeManager_ = serviceLocator.GetInstance<IServerTimeManager>();
    FillData();
}

void JournalHelper::FillData() {
    commandToNameMapping_.reserve(kCommandCount);
    commandExecutorFactory_ = decltype(commandExecutorFactory_)(kCommandCount);
    FillData(CommandProcessor::CommandCatalogue{});
}

// The fold over the comma operator runs left to right, so names enter the ordered table in
// catalogue order, which GetAllCommandNames then returns. Each command also gets its own Execute
// instance, the link from a runtime name back to a compile-time type.
template <class... Commands>
void JournalHelper::FillData(const CommandProcessor::CommandList<Commands...>&) {
    (
        [&] {
            const std::string name(Commands::CommandName);
            commandToNameMapping_.emplace(std::type_index(typeid(Commands)), name);
            commandExecutorFactory_.Add(name, &JournalHelper::Execute<Commands>);
        }(),
        ...);
}

const std::string& JournalHelper::GetCommandName(std::type_index commandType) const {
    const auto it = commandToNameMapping_.find(commandType);
    if (it == commandToNameMapping_.end()) {
        throw Ember::KeyNotFoundException("The given key was not present in the dictionary.");
    }
    return it->second;
}

std::vector<std::string> JournalHelper::GetAllCommandNames() const {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(commandExecutorFactory_.Count()));
    for (const auto& [name, executor] : commandExecutorFactory_) {
        names.push_back(name);
    }
    return names;
}

// The birth and cheat checks come before the data is parsed, so a command that is not permitted
// fails for that reason even when its data is malformed. What is thrown here is wrapped by
// ExecuteCommand.
template <class T>
CommandProcessor::CommandTask JournalHelper::Execute(const std::string& commandData) {
    using InitializeCommand = CommandProcessor::Commands::Managers::InitializePlayerStateCommand;
    // Only the initialize command may run before birth; without that exception a new player could
    // never start.
    if (!saveData_->WasBorn && !std::is_same_v<T, InitializeCommand>) {
        throw Exceptions::Journal::NotBornException(std::string(T::CommandName));
    }
    cheatCommandValidator_->ValidateCommand<T>(allowCheats_);
    const T command = Records::Json::Read<T>(commandData);
    // The outermost registration, so a decorator over the processor takes part.
    const auto processor = serviceLocator_->GetInstance<CommandProcessor::ICommandProcessor<T>>();
    if (processor == nullptr) {
        throw Ember::InvalidCastException(
            Ember::Format("{0} is not registered as a command processor",
                          Ember::TypeName<CommandProcessor::ICommandProcessor<T>>()));
    }
    return processor->Process(command);
}

CommandProcessor::CommandTask JournalHelper::ExecuteCommand(const Journal::JournalRecord& record,
                                                            bool allowCheatCommands) {
    using namespace Exceptions::Journal;
    try {
        // Handed over through a field because the executor signature carries only the command
        // data; this is one reason calls must not overlap.
        allowCheats_ = allowCheatCommands;
        // With a saved index of 7 the expected id is 8: ids up to 7 succeed without running again,
        // 8 goes on, and 9 is rejected as a gap. An old id is skipped before its name, time or
        // hash is looked at.
        const int64_t expected = WrappingAdd(indexSaveData_->Index, 1);
        if (record.Id < expected) {
            return CommandProcessor::CommandTask::Completed();  // applied before
        }
        if (record.Id != expected) {
            throw InvalidRecordException(expected, record.Id);
        }
        Executor executor = nullptr;
        if (!commandExecutorFactory_.TryGetValue(record.CommandType, executor)) {
            throw InvalidCommandException(record.CommandType);
        }
        try {
            // Equal timestamps pass, so several commands may share one second.
            if (record.Timestamp < indexSaveData_->Timestamp) {
                throw CommandTimeException(indexSaveData_->Timestamp, record.Timestamp);
            }
            const int64_t timeRider = saveData_->TimeRider;
            // With a server time of 1000 and a time rider of 60 the limit is 1065: a record at
            // 1065 passes and one at 1066 fails.
            const int64_t limit =
                WrappingAdd(WrappingAdd(serverTimeManager_->Now(), timeRider), kAllowedAheadSeconds);
            if (record.Timestamp > limit) {
                throw CommandTimeException(record.Timestamp, timeRider, serverTimeManager_->Now());
            }
            const CommandProcessor::CommandTask task = (this->*executor)(record.CommandData);
            // Processors here complete before Process returns. A task still pending cannot be
            // waited for (meta code has no loop to resume it), so it fails the command like any
            // processor failure, and the index does not advance.
            if (!task.IsCompleted()) {
                throw Ember::InvalidOperationException(
                    Ember::Format("The processor of {0} did not complete", Ember::Excerpt(record.CommandType)));
            }
            task.ThrowIfFaulted();
            // Moved only after the task is known to have succeeded, so a failed record keeps its
            // id as the expected one. Changes its processor had already made to the sections stay.
            indexSaveData_->Index = expected;
            indexSaveData_->Timestamp = record.Timestamp;
        } catch (...) {
            throw ExecuteException(std::current_exception(), record);
        }
        // Only extended records carry a hash to compare; a plain one ends here as applied. The
        // check sits outside the inner try, so a mismatch is not wrapped in ExecuteException.
        if (const auto* extended = dynamic_cast<const Journal::JournalRecordExtended*>(&record)) {
            const int32_t hash = hashProvider_->GetFullStateHash();
            if (hash != extended->StateHash) {
                throw DesyncException(extended->StateHash, hash, record);
            }
        }
        return CommandProcessor::CommandTask::Completed();
    } catch (...) {
        return CommandProcessor::CommandTask::Failed(std::current_exception());
    }
}

}  // namespace Meta::Managers
