/*
 * Executes a command against the player state and records it in the journal under the next index.
 * Initialize must come first, since ProcessInvocation works on the services and save sections
 * resolved there. A command that fails while running or being journalled loses the events it
 * queued; one that succeeds is offered to the active replays, and then its events are flushed. The
 * index section is shared by successive commands, and Journal alone moves it here.
 */
#include "client/persistence/journal/ClientCommandProcessor.h"

#include <array>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/JournalExceptions.h"
#include "platform/Engine.h"
#include "platform/trace/Trace.h"
#include "records/core/JournalRecord.h"

namespace Client {

// Looks for each quoted key, steps over spaces and the colon, and replaces the string value that
// follows. For example {"Token":"abc","Id":7} becomes {"Token":"***","Id":7}.
std::string JournalTraceText(std::string_view commandData) {
    static constexpr std::array<std::string_view, 2> keys{"\"Token\"", "\"BattleToken\""};
    std::string text(commandData);
    for (const std::string_view key : keys) {
        // The search resumes one character past the key's start. A replacement changes text only
        // behind the key, so at remains a valid position.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            size_t i = at + key.size();
            while (i < text.size() && text[i] == ' ') ++i;
            // The quoted word may also be a value; with no colon after it, it is left alone.
            if (i >= text.size() || text[i] != ':') continue;
            ++i;
            while (i < text.size() && text[i] == ' ') ++i;
            // Only string values are replaced, so "Token":null stays as it is.
            if (i >= text.size() || text[i] != '"') continue;
            // A JSON string ends at the first quote not escaped by a backslash.
            size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            // An escape steps over two characters, so a trailing backslash can take end past the
            // size; hence the comparison is not a plain equality. An unterminated string is left
            // as it stands.
            if (end >= text.size()) break;
            text.replace(i + 1, end - i - 1, "***");
        }
    }
    return text;
}

namespace {

using Meta::Core::ServiceLocation::IServiceLocator;

// Turns a null result into an exception that names the type, so callers can use the pointer
// without a check.
template <class T>
std::shared_ptr<T> Resolve(IServiceLocator& locator) {
    auto service = locator.GetInstance<T>();
    if (service == nullptr) {
        throw Ember::InvalidCastException(
            Ember::Format("The service registered for {0} does not implement it", Ember::TypeName<T>()));
    }
    return service;
}

// Sets Executing back to false on every way out.
class ExecutingScope {
public:
    explicit ExecutingScope(ClientCommandTimeManager& clock) : clock_(clock) { clock_.SetExecuting(true); }
    ~ExecutingScope() { clock_.SetExecuting(false); }
    // A copy would clear the flag at its own end, while the first scope is still open.
    ExecutingScope(const ExecutingScope&) = delete;
    ExecutingScope& operator=(const ExecutingScope&) = delete;

private:
    ClientCommandTimeManager& clock_;
};

}  // namespace

void ClientCommandProcessor::Initialize(IServiceLocator& serviceLocator) {
    using namespace Meta::Managers::SaveData;
    // Not owned: the locator must stay alive for as long as commands are processed, because
    // ProcessInvocation keeps using it.
    serviceLocator_ = &serviceLocator;
    busPublisher_ = Resolve<BufferedBusPublisher>(serviceLocator);
    commandTimeManager_ = Resolve<ClientCommandTimeManager>(serviceLocator);
    journalContainer_ = Resolve<JournalContainer>(serviceLocator);
    hashProvider_ = Resolve<ISaveDataHashProvider>(serviceLocator);
    auto saveDataProvider = Resolve<ISaveDataProvider>(serviceLocator);
    // Points into the save data without owning it, so the section must stay at this address for
    // later commands. The same holds for saveData_ below.
    indexSaveData_ = &saveDataProvider->GetRequired<JournalIndexSaveData>();
    journalHelper_ = Resolve<Meta::Managers::JournalHelper>(serviceLocator);
    authFlags_ = Resolve<AuthFlagsService>(serviceLocator);
    hashingRate_ = static_cast<int64_t>(authFlags_->CommandHashingRate());
    cheatCommandValidator_ = Resolve<Meta::Managers::Cheats::CheatCommandValidator>(serviceLocator);
    saveData_ = &saveDataProvider->GetRequired<PlayerData>();
}

void ClientCommandProcessor::ProcessInvocation(ICommandInvocation& command) {
    if (serviceLocator_ == nullptr) {
        throw Ember::InvalidOperationException("ClientCommandProcessor is not initialized");
    }
    // A flag placed since the last command goes into the journal first, as its own command.
    PlayerAbilityFlagSettings::EnsureFlagCommandScheduled(*serviceLocator_);

    command.ResolveProcessor(*serviceLocator_);
    Platform::Engine::Current()->Log(
        Ember::Format("<color=\"#A0DDFF\">Executing command {0}</color>", command.ShortName()));

    // Before the player exists only the command that initializes the state may run. The check
    // precedes Run and Journal, so a refused command gets no record.
    if (!saveData_->WasBorn && !command.IsInitializePlayerState()) {
        throw Meta::Exceptions::Journal::NotBornException(journalHelper_->GetCommandName(command.CommandType()));
    }

    // Resolved anew for each command, unlike the services kept since Initialize.
    commandTimeManager_->SetCurrentTimestamp(Resolve<CloudTimeManager>(*serviceLocator_)->Timestamp());
    ExecutingScope executing(*commandTimeManager_);

    command.ValidateCheat(*cheatCommandValidator_, authFlags_->IsDevkeysAvailable());

    // Events queued before this command keep their place; a command that fails takes back
    // only its own.
    const size_t queuedBefore = busPublisher_->Count();
    // Declared outside the try because the recording step below needs the name and data.
    JournalledCommand journalled;
    try {
        // A task can carry its failure instead of throwing it. Both an unfinished and a faulted
        // task are turned into exceptions here, so they reach the same catch and are never
        // journalled.
        const Meta::CommandProcessor::CommandTask task = command.Run();
        if (!task.IsCompleted()) {
            throw Ember::GameLogicMetaException("Async code in meta-client is forbidden");
        }
        task.ThrowIfFaulted();
        journalled = Journal(command);
    } catch (...) {
        // With 2 events queued before and 3 raised by this command, the queue goes from 5 back to
        // 2.
        busPublisher_->Truncate(queuedBefore);
        throw;
    }

    // A separate try, because a failure now needs the opposite treatment: a replay's filter may
    // throw, but the events must no longer be dropped.
    try {
        CommandsReplay::RecordCommand(command.CommandType(), journalled.Name, journalled.Data);
    } catch (...) {
        // The command is in the journal: its events go out all the same.
        busPublisher_->Flush();
        throw;
    }
    busPublisher_->Flush();
}

ClientCommandProcessor::JournalledCommand ClientCommandProcessor::Journal(ICommandInvocation& command) {
    // Everything that can fail for want of a name or a JSON form comes before the index moves,
    // so a failure never leaves a hole in the record ids.
    const std::string commandName = journalHelper_->GetCommandName(command.CommandType());
    std::string commandData = command.WriteJson();

    // Kept so that the catch can restore both fields and the next command starts from the same
    // index.
    const int64_t previousIndex = indexSaveData_->Index;
    const int64_t previousTimestamp = indexSaveData_->Timestamp;
    try {
        const int64_t id = previousIndex + 1;
        indexSaveData_->Index = id;
        // Sign first: with a rate of -1 the divisor would be 0.
        const bool extended = hashingRate_ < 0 || id % (hashingRate_ + 1) == 0;
        const int64_t timestamp = commandTimeManager_->Timestamp();
        indexSaveData_->Timestamp = timestamp;

        std::shared_ptr<const Meta::Journal::JournalRecord> record;
        // With a rate of 4 the divisor is 5, so ids 5, 10 and 15 carry the hash. A rate of 0 gives
        // the divisor 1 and hashes every record; a negative rate hashes none.
        if (extended) {
            // After the command ran and after the index section took the new values.
            const int32_t stateHash = hashProvider_->GetFullStateHash();
            record = std::make_shared<const Meta::Journal::JournalRecordExtended>(id, timestamp, stateHash, commandName,
                                                                                 commandData);
        } else {
            record = std::make_shared<const Meta::Journal::JournalRecord>(id, timestamp, commandName, commandData);
        }
        journalContainer_->AddToJournal(std::move(record));
        Platform::Trace::Write("journal", Ember::Format("{0} {1} {2}", id, commandName, JournalTraceText(commandData)));
    } catch (...) {
        indexSaveData_->Index = previousIndex;
        indexSaveData_->Timestamp = previousTimestamp;
        throw;
    }
    // The data is moved only at this point, since the record and the trace text above still read
    // it.
    return {commandName, std::move(commandData)};
}

}  // namespace Client
