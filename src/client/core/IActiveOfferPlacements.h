#pragma once
// The offer placements that can show now, for the badges below the shop that read them; the
// shop's placement service implements it.

#include "base/TypeName.h"
#include "math/OrderedHashSet.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfig;
}

namespace Client {

class IActiveOfferPlacements : public virtual Meta::Core::ServiceLocation::IService {
public:
    // Placement rows by identity, in table order.
    using PlacementSet = Battle::Utils::OrderedCollections::OrderedHashSet<const Model::Configs::IConfig*>;

    ~IActiveOfferPlacements() override;
    virtual const PlacementSet& ActivePlacements() const = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IActiveOfferPlacements, "Client.IActiveOfferPlacements")
