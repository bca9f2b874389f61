/*
 * Carries a table of troop level rows from the roll to the grant. CheckLevels walks the drop trees
 * that RollCards may draw from, so it belongs before the first roll. The table is a plain vector
 * of pointers to config rows: TakeCard shortens it, DropSets prices it by position, and CardKeys
 * and LoadCards turn it into keys and back. Nothing is remembered here between calls; the caller
 * passes in the table and the processor.
 */
#include "meta/economy/PickChestCards.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AnalyticsSource.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/utils/TroopsConfigExtensions.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IAnalyticsManager.h"
#include "services/ILogger.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers::PickChest {

void CheckLevels(const BoxesRewardController::TroopAnalyzer& tableBlind, BoxesRewardController& boxes,
                 const Model::Configs::TroopChestConfig& troopChest) {
    // Both analyzers are walked because RollCards can switch from the first to the chest's own in
    // the middle of a layout.
    for (const auto* analyzer : {&tableBlind, &boxes.PickAnalyzerForBox(troopChest)}) {
        const auto tree = analyzer->Analyze(troopChest);
        for (const auto& rarity : tree.Probabilities) {
            // The level found is dropped; the call is made so that a troop and star count without
            // a row fails here rather than later.
            for (const auto& item : rarity.Probabilities)
                (void)LevelForStars(*item.TroopsConfig(), item.Stars());
        }
    }
}

void RollCards(BoxesRewardController& boxes, ILogger& logger, const Model::Configs::TroopChestConfig& troopChest,
               IBoxTroopsRewardProcessor& processor, const BoxesRewardController::TroopAnalyzer& first,
               int32_t count) {
    const BoxesRewardController::TroopAnalyzer* analyzer = &first;
    for (int32_t i = 0; i < count; ++i) {
        // A failed roll changes the analyzer for the rest of the loop, not just for this card.
        // With count 3 and a failure on the second roll, the second is retried and the third
        // starts with the chest's own analyzer. The retry's result is not looked at, so a caller
        // can't rely on getting exactly count cards.
        if (!boxes.GetRandomRewardTroops(troopChest, processor, analyzer)) {
            logger.LogError("Not enough troops in drop");
            analyzer = &boxes.PickAnalyzerForBox(troopChest);
            (void)boxes.GetRandomRewardTroops(troopChest, processor, analyzer);
        }
    }
}

const Model::Configs::TroopsLevelConfig& TakeCard(Cards& table, int32_t option,
                                                  const Model::Configs::CurrencyPrice& price, const CardGrant& grant,
                                                  std::string_view analyticsSource,
                                                  Progression::TroopsAcquireSource acquireSource) {
    // This refers to the config row, not to the vector slot, so it stays valid after the erase
    // below and can be returned.
    const auto& card = *table[static_cast<size_t>(option)];
    const auto* troop = card.TroopIdRef();
    // Checked before the spend, so a row without a troop costs the player nothing.
    if (troop == nullptr)
        throw Ember::GameDesignException("Troop level (" + card.Key() + ") names no troop");
    // A price without a currency is a free pick. A refused spend throws while the card is still on
    // the table and nothing has been granted.
    if (price.Currency != nullptr) {
        // Both chests book the spend under the lucky chest's source.
        const Economy::CurrencyChangeInfo info(std::string(Model::Configs::AnalyticsSource::LuckyChestSource),
                                               card.Key());
        if (!grant.Wallet.Spend(*price.Currency, price.Amount, &info))
            throw Ember::GameLogicMetaException("Not enough money to pick card");
    }
    table.erase(table.begin() + option);
    // The source has to be attached before AddSquad, so that it is in place when the squad is
    // granted.
    grant.Analytics.AddPayloadField(IAnalyticsManager::OwnerOf(*troop), PayloadProperty::source,
                                    std::string(analyticsSource));
    grant.Squads.AddSquad(*troop, card.Level(), 1, -1);
    const auto& level = Extensions::TroopsConfigExtensions::GetLevel(*troop, grant.Config, card.Level());
    grant.Races.Add(Progression::TroopsAcquireData(level, 1, acquireSource), grant.Time.Timestamp());
    return card;
}

std::vector<Economy::ChestDropSet> DropSets(IBoxTroopsRewardProcessor& processor, const Cards& table) {
    std::vector<Economy::ChestDropSet> sets;
    // Prices are asked for by position, not by card: once TakeCard removes a card, those behind it
    // are priced at their new, lower positions.
    for (size_t i = 0; i < table.size(); ++i)
        sets.push_back(Economy::IChestService::MakeDropSet(*table[i], processor.GetPickPrice(static_cast<int32_t>(i))));
    return sets;
}

std::vector<std::string> CardKeys(const Cards& table) {
    std::vector<std::string> keys;
    for (const auto* card : table)
        keys.push_back(card->Key());
    return keys;
}

// Reverses CardKeys: rows come back in key order, duplicates included.
Cards LoadCards(Model::Configs::IConfigManager& config, const std::vector<std::string>& keys,
                std::string_view chestName) {
    Cards cards;
    const auto* levels = config.TroopsLevelTable();
    for (const auto& key : keys) {
        Model::Configs::TroopsLevelConfig* level = nullptr;
        // A missing table is treated like a missing row, but not until there is a key to look up;
        // an empty key list simply gives no cards.
        if (levels == nullptr || !levels->TryGetValue(key, level) || level == nullptr) {
            throw Ember::GameDesignException("No troop level (" + key + ") for a saved " + std::string(chestName) +
                                             " card");
        }
        cards.push_back(level);
    }
    return cards;
}

}  // namespace Meta::Managers::PickChest
