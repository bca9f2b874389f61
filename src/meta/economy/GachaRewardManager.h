#pragma once
// Every hero, hero skin, troop squad and reward chest that rewards, offers, mail, races,
// campaign chests and the clan chest hand out. Changes the state through the hero roster, the
// skins and the squads, counts troops for the races, and publishes one gacha event per grant
// plus the drop report. Holds no state; the only randomness is the chest rolls.
//
// Chest grants first check, without drawing, that no chest opened can come out empty, so a
// refused grant changes nothing. The checks are public so that callers who pay first can run
// them before paying.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "meta/economy/ChestProbability.h"
#include "meta/economy/GachaBoxRewardProcessor.h"
#include "meta/economy/GachaEvents.h"
#include "services/economy/IGachaManager.h"

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class BoxesRewardController;
class CardsHelper;
class HeroSkinManager;
class HeroesManager;
class IAnalyticsManager;
class ICommandTimeManager;
class ILogger;
class RaceService;

class GachaRewardManager : public Core::ServiceLocation::IServiceLocation, public IGachaManager {
public:
    using BoxConstructor = std::function<std::shared_ptr<GachaBoxRewardProcessor>(const void*, Source)>;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void AddTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig, int32_t count, Source source) override;
    void AddHero(const Model::Configs::HeroConfig& heroConfig, int32_t count, Source source) override;
    void AddHeroes(const std::vector<const Model::Configs::HeroConfig*>& heroes, Source source) override;
    void AddHeroSkin(const Model::Configs::HeroSkinConfig& heroSkinConfig, Source source) override;
    void AddChest(const Model::Configs::RewardChestConfig& chestConfig, int32_t multiplyCoeff, Source source) override;
    void AddChestTroops(const Model::Configs::OfferLobbyTroopsConfig& owner,
                        const std::vector<const Model::Configs::OfferLobbyTroopsEntryConfig*>& entries,
                        int32_t multiplyCoeff, Source source) override;
    void AddManyChests(const std::string& chestKey,
                       const std::vector<std::pair<const Model::Configs::TroopChestConfig*, int32_t>>& chestPairs,
                       const void* analyticsOwner, const std::string& analyticsRewardId, Source source) override;
    void AddUnits(const Model::Configs::HeroConfig& heroConfig, int32_t heroesAmount,
                  const Model::Configs::TroopsLevelConfig& troopsLevelConfig, int32_t troopsAmount,
                  Source source) override;

    // The mail forms.
    void AddTroops(const void* owner, const std::string& rewardId, const std::vector<TroopsLevelConfigCountPair>& troops,
                   Source source);
    void AddHeroes(const void* owner, const std::string& rewardId, const std::vector<HeroConfigCountPair>& heroes,
                   Source source);
    void AddUnits(const void* owner, const std::string& rewardId, const std::vector<HeroConfigCountPair>& heroes,
                  const std::vector<TroopsLevelConfigCountPair>& troops, Source source);
    // Opens each pair Count times; the chest row's own Count is not used.
    void AddManyChests(const void* owner, const std::string& chestKey, const std::string& rewardId,
                       const std::vector<RewardChestConfigCountPair>& chests, Source source);

    // GameDesignException when a grant of that form could come out empty, or a troop it can
    // roll has no level row for its stars. Draws nothing, changes nothing.
    void CheckChestGrant(const Model::Configs::RewardChestConfig& chestConfig, int32_t multiplyCoeff) const;
    void CheckChestTroopsGrant(const Model::Configs::OfferLobbyTroopsConfig& owner,
                               const std::vector<const Model::Configs::OfferLobbyTroopsEntryConfig*>& entries,
                               int32_t multiplyCoeff) const;
    void CheckManyChestsGrant(
        const std::vector<std::pair<const Model::Configs::TroopChestConfig*, int32_t>>& chestPairs) const;
    void CheckManyChestsGrant(const std::string& rewardId, const std::vector<RewardChestConfigCountPair>& chests) const;

private:
    GachaHeroEntry CreateHeroEntry(const Model::Configs::HeroConfig& heroConfig,
                                   const Model::Configs::HeroSkinConfig* heroSkinConfig, int32_t count) const;
    void GrantTroops(const Model::Configs::TroopsLevelConfig& level, int32_t count, Source source);
    void NotifyReward(const void* owner, const std::string& rewardId,
                      std::vector<const Model::Configs::TroopsLevelConfig*> troops,
                      std::vector<const Model::Configs::HeroConfig*> heroes);
    // Throws message when a roll of the reward chest can land on a sub-chest with nothing to roll.
    void CheckRewardChest(const Model::Configs::RewardChestConfig& chestConfig, const std::string& message) const;
    // Whether the troop chest has something to roll; throws for a rollable troop without level row.
    bool CanRollTroops(const Model::Configs::TroopChestConfig& troopChestConfig) const;

    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<HeroesManager> heroes_;
    std::shared_ptr<IAnalyticsManager> analytics_;
    std::shared_ptr<HeroSkinManager> skins_;
    std::shared_ptr<CardsHelper> cards_;
    std::shared_ptr<BoxesRewardController> boxes_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<RaceService> races_;
    std::shared_ptr<ICommandTimeManager> time_;
    BoxConstructor boxConstructor_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::GachaRewardManager, "Meta.Managers.GachaRewardManager")
