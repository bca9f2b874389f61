#include "client/core/ClientCommandProcessor.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/PlayerAbilityFlagSettings.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/JournalExceptions.h"
#include "platform/Engine.h"
#include "records/core/JournalRecord.h"

namespace Client {
namespace {

using Meta::Core::ServiceLocation::IServiceLocator;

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
    ExecutingScope(const ExecutingScope&) = delete;
    ExecutingScope& operator=(const ExecutingScope&) = delete;

private:
    ClientCommandTimeManager& clock_;
};

}  // namespace

void ClientCommandProcessor::Initialize(IServiceLocator& serviceLocator) {
    using namespace Meta::Managers::SaveData;
    _serviceLocator = &serviceLocator;
    _busPublisher = Resolve<BufferedBusPublisher>(serviceLocator);
    _commandTimeManager = Resolve<ClientCommandTimeManager>(serviceLocator);
    _journalContainer = Resolve<JournalContainer>(serviceLocator);
    _hashProvider = Resolve<ISaveDataHashProvider>(serviceLocator);
    auto saveDataProvider = Resolve<ISaveDataProvider>(serviceLocator);
    _indexSaveData = &saveDataProvider->GetRequired<JournalIndexSaveData>();
    _journalHelper = Resolve<Meta::Managers::JournalHelper>(serviceLocator);
    _authFlags = Resolve<AuthFlagsService>(serviceLocator);
    _hashingRate = static_cast<int64_t>(_authFlags->CommandHashingRate());
    _cheatCommandValidator = Resolve<Meta::Managers::Cheats::CheatCommandValidator>(serviceLocator);
    _saveData = &saveDataProvider->GetRequired<PlayerData>();
}

void ClientCommandProcessor::ProcessInvocation(ICommandInvocation& command) {
    if (_serviceLocator == nullptr) {
        throw Ember::InvalidOperationException("ClientCommandProcessor is not initialized");
    }
    // A flag placed since the last command goes into the journal first, as its own command.
    PlayerAbilityFlagSettings::EnsureFlagCommandScheduled(*_serviceLocator);

    command.ResolveProcessor(*_serviceLocator);
    Platform::Engine::Current()->Log(
        Ember::Format("<color=\"#A0DDFF\">Executing command {0}</color>", command.ShortName()));

    if (!_saveData->WasBorn && !command.IsInitializePlayerState()) {
        throw Meta::Exceptions::Journal::NotBornException(_journalHelper->GetCommandName(command.CommandType()));
    }

    _commandTimeManager->SetCurrentTimestamp(Resolve<CloudTimeManager>(*_serviceLocator)->Timestamp());
    ExecutingScope executing(*_commandTimeManager);

    command.ValidateCheat(*_cheatCommandValidator, _authFlags->IsDevkeysAvailable());

    // Events queued before this command keep their place; a command that fails takes back
    // only its own.
    const size_t queuedBefore = _busPublisher->Count();
    JournalledCommand journalled;
    try {
        const Meta::CommandProcessor::CommandTask task = command.Run();
        if (!task.IsCompleted()) {
            throw Ember::GameLogicMetaException("Async code in meta-client is forbidden");
        }
        task.ThrowIfFaulted();
        journalled = Journal(command);
    } catch (...) {
        _busPublisher->Truncate(queuedBefore);
        throw;
    }

    try {
        CommandsReplay::RecordCommand(command.CommandType(), journalled.Name, journalled.Data);
    } catch (...) {
        // The command is in the journal: its events go out all the same.
        _busPublisher->Flush();
        throw;
    }
    _busPublisher->Flush();
}

ClientCommandProcessor::JournalledCommand ClientCommandProcessor::Journal(ICommandInvocation& command) {
    // Everything that can fail for want of a name or a JSON form comes before the index moves,
    // so a failure never leaves a hole in the record ids.
    const std::string commandName = _journalHelper->GetCommandName(command.CommandType());
    std::string commandData = command.WriteJson();

    const int64_t previousIndex = _indexSaveData->Index;
    const int64_t previousTimestamp = _indexSaveData->Timestamp;
    try {
        const int64_t id = previousIndex + 1;
        _indexSaveData->Index = id;
        // Sign first: with a rate of -1 the divisor would be 0.
        const bool extended = _hashingRate < 0 || id % (_hashingRate + 1) == 0;
        const int64_t timestamp = _commandTimeManager->Timestamp();
        _indexSaveData->Timestamp = timestamp;

        std::shared_ptr<const Meta::Journal::JournalRecord> record;
        if (extended) {
            // After the command ran and after the index section took the new values.
            const int32_t stateHash = _hashProvider->GetFullStateHash();
            record = std::make_shared<const Meta::Journal::JournalRecordExtended>(id, timestamp, stateHash, commandName,
                                                                                 commandData);
        } else {
            record = std::make_shared<const Meta::Journal::JournalRecord>(id, timestamp, commandName, commandData);
        }
        _journalContainer->AddToJournal(std::move(record));
    } catch (...) {
        _indexSaveData->Index = previousIndex;
        _indexSaveData->Timestamp = previousTimestamp;
        throw;
    }
    return {commandName, std::move(commandData)};
}

}  // namespace Client
