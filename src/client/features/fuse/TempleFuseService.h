#pragma once
// The unit fusion client, in the form the lobby needs so far: whether its content is open.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class TempleFuseService : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    TempleFuseService();
    ~TempleFuseService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // The unit-fusion content of the alias row is unlocked.
    bool IsAvailable() const;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TempleFuseService, "Client.TempleFuseService")
