#pragma once
// Where the player's hero unit on the battlefield is found: the hero points manager, which
// sets it when the unit is created, serves it under this interface.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Battle {
class Unit;
}

namespace Client {

class IHeroInstanceSource : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IHeroInstanceSource() override;
    // Null while no hero unit of the player is placed.
    virtual ::Battle::Unit* HeroInstance() const = 0;
};

// Until the hero points manager is registered: no hero is ever placed.
class NoHeroInstance final : public IHeroInstanceSource {
public:
    ~NoHeroInstance() override;
    ::Battle::Unit* HeroInstance() const override { return nullptr; }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IHeroInstanceSource, "Client.IHeroInstanceSource")
EMBER_TYPE_NAME(Client::NoHeroInstance, "Client.NoHeroInstance")
