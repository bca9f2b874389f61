#pragma once
// The device's side of the meta pipeline: runs one command synchronously through its
// processor, numbers it, journals it (with the full state hash on every few records), offers
// it to the command recorders, and only then lets the events it raised reach the client bus.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainer.h"
#include "meta/state/CheatCommandValidator.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalHelper.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "services/IServiceLocator.h"

namespace Client {

// A command's JSON as the journal trace shows it: battle tokens are bearer credentials, so
// their values are masked; everything else is as journalled.
std::string JournalTraceText(std::string_view commandData);

// Main thread only. Commands nest (a pending flag command before, commands that subscribers
// send during the flush after), so everything one command needs lives on its own call.
class ClientCommandProcessor final : public Meta::Core::ServiceLocation::IServiceLocation,
                                     public IClientCommandProcessor {
public:
    // Resolves its collaborators once; the hashing rate is read here and never again.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void ProcessInvocation(ICommandInvocation& command) override;

    int64_t HashingRate() const { return hashingRate_; }

private:
    struct JournalledCommand {
        std::string Name;
        std::string Data;
    };

    // Numbers the command and appends its record; on failure the index section is as before.
    JournalledCommand Journal(ICommandInvocation& command);

    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<BufferedBusPublisher> busPublisher_;
    std::shared_ptr<ClientCommandTimeManager> commandTimeManager_;
    std::shared_ptr<JournalContainer> journalContainer_;
    std::shared_ptr<Meta::Managers::SaveData::ISaveDataHashProvider> hashProvider_;
    Meta::Managers::SaveData::JournalIndexSaveData* indexSaveData_ = nullptr;
    std::shared_ptr<Meta::Managers::JournalHelper> journalHelper_;
    std::shared_ptr<AuthFlagsService> authFlags_;
    std::shared_ptr<Meta::Managers::Cheats::CheatCommandValidator> cheatCommandValidator_;
    int64_t hashingRate_ = -1;
    Meta::Managers::SaveData::PlayerData* saveData_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClientCommandProcessor, "Client.ClientCommandProcessor")
