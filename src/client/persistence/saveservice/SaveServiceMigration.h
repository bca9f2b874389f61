#pragma once
// The start-up's migration step, before the save service loads anything: drops the local
// copies of the server-held sections, delivers (or, when the server refuses it, drops) the
// journal the previous run left, and writes back what it read.

#include <memory>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"
#include "services/ServiceLocatorCore.h"

namespace Meta::Managers::SaveData {
class ISaveDataProvider;
}

namespace Client {

class SaveServiceMigration {
public:
    // serviceLocator: the program's, holding the game client. Any failure but a journal error
    // reply fails the task and leaves the journal file as it was, so the next start tries again.
    static Tasks::Task<void> RunAsync(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);

    // The migration's own locator, which knows only its five entries: the journal services,
    // the game and matchmaking clients as the program's locator holds them, and provider as
    // the save data provider.
    static std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> CreateLocator(
        Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
        std::shared_ptr<Meta::Managers::SaveData::ISaveDataProvider> provider);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SaveServiceMigration, "Client.SaveServiceMigration")
