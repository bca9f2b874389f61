#pragma once
// The lobby scenery of the selected campaign location skin. Until the lobby scenery exists the
// composition root registers NoLobbySkinService, which places nothing.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class ILobbySkinService : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~ILobbySkinService() override;
    // Places the lobby scenery of the selected campaign skin.
    virtual void UpdateCurrentSkin() = 0;
};

class NoLobbySkinService final : public ILobbySkinService {
public:
    ~NoLobbySkinService() override;
    void UpdateCurrentSkin() override {}
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ILobbySkinService, "Client.ILobbySkinService")
EMBER_TYPE_NAME(Client::NoLobbySkinService, "Client.NoLobbySkinService")
