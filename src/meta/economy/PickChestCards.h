#pragma once
// What the two pick-a-card troop chests (the lucky chest and the expedition faction chest) do
// alike: check that every troop a roll can lay out has a level row, lay out the cards, take one
// card off the table and grant it, and list the table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/economy/CurrencyPrice.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/ChestProcessors.h"
#include "meta/economy/IChestService.h"
#include "records/progression/TroopsAcquireSource.h"

namespace Model::Configs {
class IConfigManager;
class TroopChestConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class CardsHelper;
class IAnalyticsManager;
class ICommandTimeManager;
class ILogger;
class IPlayerWalletManager;
class RaceService;

namespace PickChest {

using Cards = std::vector<const Model::Configs::TroopsLevelConfig*>;

// The services a taken card goes through.
struct CardGrant {
    IPlayerWalletManager& Wallet;
    IAnalyticsManager& Analytics;
    CardsHelper& Squads;
    Model::Configs::IConfigManager& Config;
    RaceService& Races;
    ICommandTimeManager& Time;
};

// Every troop that either analyzer can lay out has a level row for its stars. The table is
// emptied before the first roll, so the table-blind analyzer is what that roll sees; a failed
// roll falls back to the chest's own analyzer.
void CheckLevels(const BoxesRewardController::TroopAnalyzer& tableBlind, BoxesRewardController& boxes,
                 const Model::Configs::TroopChestConfig& troopChest);

// Rolls count cards onto the processor, falling back to the chest's own analyzer once a roll
// finds nothing.
void RollCards(BoxesRewardController& boxes, ILogger& logger, const Model::Configs::TroopChestConfig& troopChest,
               IBoxTroopsRewardProcessor& processor, const BoxesRewardController::TroopAnalyzer& first,
               int32_t count);

// Takes the card at option off the table: spends its price, grants the squad with the analytics
// source and counts it for races. The option must be on the table.
const Model::Configs::TroopsLevelConfig& TakeCard(Cards& table, int32_t option,
                                                  const Model::Configs::CurrencyPrice& price, const CardGrant& grant,
                                                  std::string_view analyticsSource,
                                                  Progression::TroopsAcquireSource acquireSource);

std::vector<Economy::ChestDropSet> DropSets(IBoxTroopsRewardProcessor& processor, const Cards& table);
std::vector<std::string> CardKeys(const Cards& table);

// The level rows of saved card keys; a key without a row fails as broken game data.
Cards LoadCards(Model::Configs::IConfigManager& config, const std::vector<std::string>& keys,
                std::string_view chestName);

}  // namespace PickChest
}  // namespace Meta::Managers
