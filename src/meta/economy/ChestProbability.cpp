/*
 * Copies the drop tables of troop and hero chests into weight trees. The analyzers add rows as
 * they find them, including ones that can't drop, and leave the filtering and the totals to the
 * ChestProbability constructor.
 */
#include "meta/economy/ChestProbability.h"

#include "config/economy/HeroChestConfig.h"
#include "config/economy/HeroChestNestedConfig.h"
#include "config/economy/HeroDropSetConfig.h"
#include "config/economy/HeroDropSetNestedConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopChestNestedConfig.h"
#include "config/economy/TroopsDropSetConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"

namespace Meta::Managers {

ChestProbability<TroopsProbability> TroopChestAnalyzer::Analyze(const Model::Configs::TroopChestConfig& chest) const {
    std::vector<RarityProbability<TroopsProbability>> rarities;
    for (const auto* row : chest.RarityDropList()) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // storage, so the rarity is filled within this pass.
        auto& rarity = rarities.emplace_back(row->RarityIdRef(), row->Weight());
        // A rarity without drop set has nothing to drop; the tree removes it.
        if (const auto* dropSet = row->TroopDropSetIdRef(); dropSet != nullptr) {
            for (const auto* entry : dropSet->Items()) rarity.Probabilities.push_back(itemRule_(*entry));
        }
    }
    // The constructor prunes and sums: a rarity of weight 50 without items beside a filled one of
    // weight 30 leaves a total of 30, not 80.
    return ChestProbability<TroopsProbability>(std::move(rarities));
}

// Heroes need no item rule, as their weights come straight from the table.
ChestProbability<HeroProbability> HeroChestAnalyzer::Analyze(const Model::Configs::HeroChestConfig& chest) const {
    std::vector<RarityProbability<HeroProbability>> rarities;
    for (const auto* row : chest.RarityDropList()) {
        auto& rarity = rarities.emplace_back(row->RarityIdRef(), row->Weight());
        if (const auto* dropSet = row->HeroDropSetIdRef(); dropSet != nullptr) {
            for (const auto* entry : dropSet->Items()) {
                const auto* hero = entry->HeroIdRef();
                // An entry naming no hero can't drop.
                rarity.Probabilities.emplace_back(hero, hero != nullptr ? entry->Weight() : 0);
            }
        }
    }
    return ChestProbability<HeroProbability>(std::move(rarities));
}

}  // namespace Meta::Managers
