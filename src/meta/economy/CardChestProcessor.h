#pragma once
// Grants the troop one card chest purchase rolled: a squad at the chest's stars, the race
// count at the rolled stars and a drawn amount of lucky points.

#include <cstdint>

#include "meta/economy/ChestProcessors.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CardChestConfig;
class IConfigManager;
class ModifierRandomConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CardsHelper;
class CurrencyAlias;
class IAnalyticsManager;
class ICommandTimeManager;
class IPlayerWalletManager;
class RaceService;
class RandomManager;

class CardChestProcessor final : public IBoxTroopsRewardProcessor {
public:
    CardChestProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator,
                       const Model::Configs::CardChestConfig& cardChestConfig,
                       const Model::Configs::ModifierRandomConfig& luckyModifier);

    void AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) override;
    Model::Configs::CurrencyPrice GetPickPrice(int32_t) override {
        return Model::Configs::CurrencyPrice::Free();
    }

    // One draw over the modifier's weights (none when the total is 0).
    float Pick(const Model::Configs::ModifierRandomConfig& modifier);

private:
    // Owned by the locator, which outlives every purchase.
    IAnalyticsManager* analytics_;
    Core::Bus::IBusPublisher* publisher_;
    IPlayerWalletManager* wallet_;
    CurrencyAlias* currencyAlias_;
    CardsHelper* cards_;
    RandomManager* random_;
    RaceService* races_;
    Model::Configs::IConfigManager* configManager_;
    ICommandTimeManager* time_;
    const Model::Configs::CardChestConfig& chest_;
    const Model::Configs::ModifierRandomConfig& luckyModifier_;
};

}  // namespace Meta::Managers
