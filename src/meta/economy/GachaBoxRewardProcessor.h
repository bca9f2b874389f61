#pragma once
// Collects one chest grant: grants every rolled troop and hero at once and remembers them, in
// roll order with repeats, for the chest events.

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/economy/ChestProcessors.h"
#include "meta/economy/GachaEvents.h"
#include "records/progression/TroopsAcquireSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {

class CardsHelper;
class HeroesManager;
class IAnalyticsManager;
class ICommandTimeManager;
class RaceService;

class GachaBoxRewardProcessor final : public IBoxTroopsRewardProcessor, public IBoxHeroRewardProcessor {
public:
    // analyticsOwner: the row being opened, whose analytics source the granted rows inherit.
    GachaBoxRewardProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator, const void* analyticsOwner,
                            Progression::TroopsAcquireSource source);

    void AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) override;
    Model::Configs::CurrencyPrice GetPickPrice(int32_t) override { return Model::Configs::CurrencyPrice::Free(); }
    void AddHero(const Model::Configs::HeroConfig& heroConfig) override;

    std::vector<const Model::Configs::TroopsLevelConfig*> Troops;
    std::vector<GachaHeroEntry> Heroes;

private:
    // Owned by the locator: the chest events hand the processor to subscribers, and an owning
    // reference from there back to the services (which hold the bus) would keep both alive.
    HeroesManager* heroes_;
    IAnalyticsManager* analytics_;
    CardsHelper* cards_;
    RaceService* races_;
    Model::Configs::IConfigManager* configManager_;
    ICommandTimeManager* time_;
    const void* analyticsOwner_;
    Progression::TroopsAcquireSource source_;
};

}  // namespace Meta::Managers
