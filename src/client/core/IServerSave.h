#pragma once
// The save service's full save to the server, for views of higher layers that wait on a reply
// the save brings back.

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class IServerSave : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IServerSave() override;
    // The local save and a journal flush side by side.
    virtual Tasks::Task<void> SaveAllToServerAsync() = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IServerSave, "Client.IServerSave")
