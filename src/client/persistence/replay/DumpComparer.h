#pragma once
// A developer diagnostic: a separate meta instance over a complete copy of a player's saves
// re-executes journal records one by one and, where the state hash after a record differs
// from the one stored in it, logs which sections differ from the live game's. The copy is
// kept across records, so their effects accumulate in the order given. Main thread only.

#include <memory>
#include <string>
#include <typeindex>

#include "base/TypeName.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/SingletonMandatory.h"
#include "client/core/Task.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/core/JournalRecord.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class GameServerRequestManager;
}

namespace Client {

class DumpComparer : public SingletonMandatory<DumpComparer> {
public:
    // The meta's view of the copy: both reads go to the one save data provider.
    class DummySaveDataProvider final : public Meta::Managers::SaveData::ISaveDataProvider {
    public:
        explicit DummySaveDataProvider(std::shared_ptr<Client::SaveDataProvider> saveDataProvider)
            : SaveDataProvider(std::move(saveDataProvider)) {}

        using ISaveDataProvider::Get;
        Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override { return SaveDataProvider->Get(type); }

        std::shared_ptr<Client::SaveDataProvider> SaveDataProvider;
    };

    // Over the process-wide service locator.
    DumpComparer();
    // Over the live game's locator, which must outlive the comparer: its configuration
    // manager, hash provider, auth flags and server clock are read from it.
    explicit DumpComparer(Meta::Core::ServiceLocation::IServiceLocator& mainLocator);

    // Loads the copy of overrideUser's saves: the client-local sections from their files, the
    // server-held ones with one request. A failed load fails the task and changes nothing.
    Tasks::Task<void> Initialize(std::shared_ptr<Net::GameServerRequestManager> serverRequestManager,
                                 std::string overrideUser,
                                 SaveDataProvider::DefaultTexts defaultTexts = SaveDataProvider::GameDataTexts());

    // Re-executes the record on the copy, then, for a record with a state hash that the copy
    // does not match, logs the differing sections. A desync raised by the replay is
    // swallowed; every other failure reaches the caller.
    void ProcessCommand(const Meta::Journal::JournalRecord& record);

    // The meta locator of the last processed record; none before the first.
    Meta::Core::ServiceLocation::IServiceLocator* Locator() const { return locator_.get(); }
    const ClientCommandTimeManager& TimeManager() const { return *timeManager_; }

private:
    Meta::Core::ServiceLocation::IServiceLocator& mainLocator_;
    std::shared_ptr<ClientCommandTimeManager> timeManager_ = std::make_shared<ClientCommandTimeManager>();
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> locator_;
    std::shared_ptr<DummySaveDataProvider> saveDataProvider_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DumpComparer, "Client.DumpComparer")
