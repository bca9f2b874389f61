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
    std::shared_ptr<HeroesManager> heroes_;
    std::shared_ptr<IAnalyticsManager> analytics_;
    std::shared_ptr<CardsHelper> cards_;
    std::shared_ptr<RaceService> races_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ICommandTimeManager> time_;
    const void* analyticsOwner_;
    Progression::TroopsAcquireSource source_;
};

}  // namespace Meta::Managers
