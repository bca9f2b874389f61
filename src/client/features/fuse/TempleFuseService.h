#pragma once
// The unit fusion client: whether the feature is open, the price and level chances of a set of
// squads, and the fuse itself, which announces the new card to the presentation.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "meta/army/SquadsFuseManager.h"
#include "records/army/SquadData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Client {

class TempleFuseService : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    using SquadList = Meta::Managers::SquadsFuseManager::SquadList;

    TempleFuseService();
    ~TempleFuseService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // The unit-fusion content of the alias row is unlocked.
    bool IsAvailable() const;

    Meta::Managers::TempleFuseChances GetLevelsChances(const SquadList& squads) const;
    Meta::Managers::FusePrice GetFusePriceTotal(const SquadList& squads) const;
    // False, and nothing happens, while the wallet lacks the total price. Otherwise the fuse
    // command runs with the ids in the given order; a granted squad is announced with
    // EventSquadsFused. True also when nothing was granted.
    bool Fuse(const SquadList& squads);

private:
    std::shared_ptr<Meta::Managers::SquadsFuseManager> FuseManager() const;
    // "units_fuse" with the cards given up and the card gained.
    void SendAnalytics(const SquadList& oldSquads, const Model::Configs::TroopsConfig* newUnit,
                       int32_t newStars, int32_t softCost, int32_t hardCost) const;
    int32_t PowerOf(const Model::Configs::TroopsConfig* troop, int32_t level) const;

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TempleFuseService, "Client.TempleFuseService")
