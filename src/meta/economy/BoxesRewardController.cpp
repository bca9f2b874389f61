/*
 * Rolls chests down to one reward. A reward chest first picks its troop or hero side by weight; an
 * analyzer then turns that chest's config into rarities with weighted entries, PickWeight draws a
 * rarity and then an entry, and the processor passed in receives the result. Initialize has to run
 * first, since the random source, the logger and both troop analyzers are empty until then. The
 * draws share one random source, so changing their order or number changes later results.
 */
#include "meta/economy/BoxesRewardController.h"

#include "base/Exceptions.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"
#include "meta/army/SquadsManager.h"
#include "meta/state/RandomManager.h"
#include "services/ILogger.h"

namespace Meta::Managers {

void BoxesRewardController::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    random_ = serviceLocator.GetInstance<RandomManager>();
    logger_ = serviceLocator.GetInstance<ILogger>();
    squads_ = serviceLocator.GetInstance<SquadsManager>();
    // The lambda keeps this controller's address and reads squads_ at each call, so the analyzer
    // is usable only while the controller stays where it is.
    troopAnalyzer_.emplace([this](const auto& entry) { return CreateTroopsProbability(entry); });
    troopAnalyzerNoUnlock_.emplace(&BoxesRewardController::CreateTroopsProbabilityNoUnlock);
}

void BoxesRewardController::GetRandomRewardForBox(const Model::Configs::RewardChestConfig& chestConfig,
                                                  IBoxTroopsRewardProcessor& troopsProcessor,
                                                  IBoxHeroRewardProcessor& heroProcessor) {
    logger_->Log("Opening chest '" + chestConfig.Key() + "'");
    // Added as unsigned because signed overflow would be undefined behaviour.
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(chestConfig.TroopChestWeight()) +
                                          static_cast<uint32_t>(chestConfig.HeroChestWeight()));
    const int32_t r = random_->Range(0, sum);
    // With weights 70 and 30, r from 0 to 69 takes the troop chest and 70 or more the hero chest.
    if (r < chestConfig.TroopChestWeight()) {
        const auto* troopChest = chestConfig.TroopChestIdRef();
        if (troopChest == nullptr) {
            throw Ember::NullReferenceException("Reward chest " + chestConfig.Key() + " names no troop chest");
        }
        GetRandomRewardTroops(*troopChest, troopsProcessor);
    } else {
        const auto* heroChest = chestConfig.HeroChestIdRef();
        if (heroChest == nullptr) {
            throw Ember::NullReferenceException("Reward chest " + chestConfig.Key() + " names no hero chest");
        }
        GetRandomRewardHero(*heroChest, heroProcessor);
    }
}

bool BoxesRewardController::GetRandomRewardTroops(const Model::Configs::TroopChestConfig& troopChestConfig,
                                                  IBoxTroopsRewardProcessor& processor,
                                                  const TroopAnalyzer* analyzer) {
    logger_->Log("Opening troop chest '" + troopChestConfig.Key() + "'");
    if (analyzer == nullptr) analyzer = &PickAnalyzerForBox(troopChestConfig);
    const auto tree = analyzer->Analyze(troopChestConfig);
    const auto* rarity = PickWeight(tree.TotalWeight, tree.Probabilities);
    if (rarity == nullptr) return false;
    // Both troop factories of this class give an entry without a troop weight 0, which PickWeight
    // passes over, so the config dereferenced below is set. An analyzer supplied by the caller has
    // to keep the same rule.
    if (const auto* entry = PickWeight(rarity->TotalWeight(), rarity->Probabilities); entry != nullptr) {
        processor.AddTroops(*entry->TroopsConfig(), entry->Stars());
    }
    // True reports that a rarity was rolled; it does not depend on the entry roll.
    return true;
}

void BoxesRewardController::GetRandomRewardHero(const Model::Configs::HeroChestConfig& heroChestConfig,
                                                IBoxHeroRewardProcessor& processor, const HeroAnalyzer* analyzer) {
    if (analyzer == nullptr) analyzer = &heroAnalyzer_;
    const auto tree = analyzer->Analyze(heroChestConfig);
    const auto* rarity = PickWeight(tree.TotalWeight, tree.Probabilities);
    if (rarity == nullptr) return;
    if (const auto* entry = PickWeight(rarity->TotalWeight(), rarity->Probabilities); entry != nullptr) {
        processor.AddHero(*entry->HeroConfig());
    }
}

// The returned reference is to a member filled by Initialize, so calling this earlier dereferences
// an empty optional.
const BoxesRewardController::TroopAnalyzer& BoxesRewardController::PickAnalyzerForBox(
    const Model::Configs::TroopChestConfig& troopChestConfig) const {
    const auto& algorithm = troopChestConfig.DropAlgorithm();
    if (algorithm.has_value() && *algorithm == Model::Configs::TroopChestConfig::DropAlgorithmAll) {
        return *troopAnalyzerNoUnlock_;
    }
    return *troopAnalyzer_;
}

// Uses the analyzer that a roll without an explicit one would use, so the returned tree carries
// the weights such a roll draws from.
ChestProbability<TroopsProbability> BoxesRewardController::Analyze(
    const Model::Configs::TroopChestConfig& troopChestConfig) const {
    return PickAnalyzerForBox(troopChestConfig).Analyze(troopChestConfig);
}

ChestProbability<HeroProbability> BoxesRewardController::Analyze(
    const Model::Configs::HeroChestConfig& heroChestConfig) const {
    return heroAnalyzer_.Analyze(heroChestConfig);
}

// A troop that is not found keeps its place in the tree with weight 0 instead of being left out.
// The null test comes first because SquadIsFound takes a reference.
TroopsProbability BoxesRewardController::CreateTroopsProbability(
    const Model::Configs::TroopsDropSetNestedConfig& entry) const {
    const auto* troop = entry.TroopsIdRef();
    const bool found = troop != nullptr && squads_->SquadIsFound(*troop);
    return TroopsProbability(troop, entry.Stars(), found ? entry.Weight() : 0);
}

TroopsProbability BoxesRewardController::CreateTroopsProbabilityNoUnlock(
    const Model::Configs::TroopsDropSetNestedConfig& entry) {
    const auto* troop = entry.TroopsIdRef();
    // An entry naming no troop can't drop.
    return TroopsProbability(troop, entry.Stars(), troop != nullptr ? entry.Weight() : 0);
}

// Walks the running sum until it exceeds r. Weights 5, 0 and 3 with total 8 give the first item
// for r 0 to 4 and the third for 5 to 7; the zero weight can't win. Null means the list is empty
// or r lies beyond the sum. The result points into items, so the caller must keep the tree alive
// while using it.
template <class T>
const T* BoxesRewardController::PickWeight(int32_t totalWeight, const std::vector<T>& items) {
    const int32_t r = random_->Range(0, totalWeight);
    uint32_t sum = 0;
    for (const auto& item : items) {
        sum += static_cast<uint32_t>(item.Weight());
        if (r < static_cast<int32_t>(sum)) return &item;
    }
    return nullptr;
}

}  // namespace Meta::Managers
