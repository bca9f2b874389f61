#pragma once
// The start-up's migration step, before the save service loads anything: drops the local
// copies of the server-held sections, delivers (or, when the server refuses it, drops) the
// journal the previous run left, and writes back what it read.

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class SaveServiceMigration {
public:
    // serviceLocator: the program's, holding the game client. Any failure but a journal error
    // reply fails the task and leaves the journal file as it was, so the next start tries again.
    static Tasks::Task<void> RunAsync(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SaveServiceMigration, "Client.SaveServiceMigration")
