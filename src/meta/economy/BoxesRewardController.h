#pragma once
// The random core of every chest: one roll turns a chest's weight tree into one troop or one
// hero, drawing only from the meta random source. A roll that finds a rarity makes exactly
// two draws (rarity, then entry), each skipped when its total is 0; an empty tree makes none.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "meta/economy/ChestProbability.h"
#include "meta/economy/ChestProcessors.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class RewardChestConfig;
}

namespace Meta::Managers {

class ILogger;
class RandomManager;
class SquadsManager;

class BoxesRewardController : public Core::ServiceLocation::IServiceLocation {
public:
    using TroopAnalyzer = IChestAnalyzer<Model::Configs::TroopChestConfig, TroopsProbability>;
    using HeroAnalyzer = IChestAnalyzer<Model::Configs::HeroChestConfig, HeroProbability>;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Rolls the troop or the hero chest in proportion to their weights (the hero chest when
    // both are 0); always draws once when the weights sum above 0.
    void GetRandomRewardForBox(const Model::Configs::RewardChestConfig& chestConfig,
                               IBoxTroopsRewardProcessor& troopsProcessor, IBoxHeroRewardProcessor& heroProcessor);
    // False, without a draw, when the chest has nothing to roll. Null analyzer: the chest's own.
    bool GetRandomRewardTroops(const Model::Configs::TroopChestConfig& troopChestConfig,
                               IBoxTroopsRewardProcessor& processor, const TroopAnalyzer* analyzer = nullptr);
    void GetRandomRewardHero(const Model::Configs::HeroChestConfig& heroChestConfig,
                             IBoxHeroRewardProcessor& processor, const HeroAnalyzer* analyzer = nullptr);

    // "All" (ordinal) ignores unlocking; any other text is the standard rule.
    const TroopAnalyzer& PickAnalyzerForBox(const Model::Configs::TroopChestConfig& troopChestConfig) const;
    ChestProbability<TroopsProbability> Analyze(const Model::Configs::TroopChestConfig& troopChestConfig) const;
    ChestProbability<HeroProbability> Analyze(const Model::Configs::HeroChestConfig& heroChestConfig) const;

    // Only troops the player has found drop.
    TroopsProbability CreateTroopsProbability(const Model::Configs::TroopsDropSetNestedConfig& entry) const;
    static TroopsProbability CreateTroopsProbabilityNoUnlock(const Model::Configs::TroopsDropSetNestedConfig& entry);

private:
    template <class T>
    const T* PickWeight(int32_t totalWeight, const std::vector<T>& items);

    std::shared_ptr<RandomManager> random_;
    std::shared_ptr<ILogger> logger_;
    std::shared_ptr<SquadsManager> squads_;
    std::optional<TroopChestAnalyzer> troopAnalyzer_;
    std::optional<TroopChestAnalyzer> troopAnalyzerNoUnlock_;
    HeroChestAnalyzer heroAnalyzer_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::BoxesRewardController, "Meta.Managers.BoxesRewardController")
