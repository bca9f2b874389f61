/*
 * Builds a world in which a battle can be rewarded from end to end without game data files. The
 * inline JSON tables describe currencies, five campaign levels and their bonuses, and World puts
 * them into the inherited config before it registers the managers that work with them. A test then
 * sets the save sections through the accessors and either calls a service directly or sends a
 * command through Run. The accessors return references into the save, so a test can prepare state
 * and read the outcome in the same place.
 */
#pragma once
// The hero and wallet world with the coin badges, the command processors and the battle reward
// and campaign services over a five-level campaign.

#include <memory>
#include <string>
#include <vector>

#include "../economy/ClanPayoutsFixture.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LevelEvents.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/PlayerData.h"
#include "records/progression/LevelServiceSaveData.h"
#include "records/progression/LimitSaveData.h"

namespace RewardTesting {

// gold and gems are the soft and hard currency of the alias row; the chests' wallet
// currencies and the hunt medals are named there too; keys is named nowhere.
inline const char* kCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "badges_x2": {"Key": "badges_x2"},
  "badges_x4": {"Key": "badges_x4"},
  "hunt_medals": {"Key": "hunt_medals"},
  "campaign_chest_troops": {"Key": "campaign_chest_troops"},
  "campaign_chest_heroes": {"Key": "campaign_chest_heroes"},
  "keys": {"Key": "keys"}
})";

// Level 2 pays extra soft currency, level 3 extra hard, level 4 a currency without a reward kind.
inline const char* kCampaign = R"({
  "c1": {"Key": "c1", "Level": 1, "FormationKey": "Level1", "ExtraCurrencyTypeId": "", "ExtraCurrencyAmount": 0},
  "c2": {"Key": "c2", "Level": 2, "FormationKey": "Level2", "ExtraCurrencyTypeId": "gold", "ExtraCurrencyAmount": 7},
  "c3": {"Key": "c3", "Level": 3, "FormationKey": "Level3", "ExtraCurrencyTypeId": "gems", "ExtraCurrencyAmount": 5},
  "c4": {"Key": "c4", "Level": 4, "ExtraCurrencyTypeId": "keys", "ExtraCurrencyAmount": 2},
  "c5": {"Key": "c5", "Level": 5, "FormationKey": "Level5", "ExtraCurrencyTypeId": "gems", "ExtraCurrencyAmount": 0}
})";

// Level 3 has two rows, one with a bonus id and one with a named reward, and a win there delivers
// both. Level 2 has a bonus without a named reward, which the later catch-up for passed levels
// leaves out.
inline const char* kCampaignBonus = R"({
  "b1_named": {"Key": "b1_named", "Level": 1, "BonusId": "bonus_one", "BonusNamedReward": "n_late"},
  "b2_plain": {"Key": "b2_plain", "Level": 2, "BonusId": "bonus_two", "BonusNamedReward": ""},
  "b3": {"Key": "b3", "Level": 3, "BonusId": "bonus_three", "BonusNamedReward": ""},
  "b3_named": {"Key": "b3_named", "Level": 3, "BonusId": "", "BonusNamedReward": "n_three"}
})";

inline const char* kBonuses = R"({
  "bonus_one": {"Key": "bonus_one"}, "bonus_two": {"Key": "bonus_two"}, "bonus_three": {"Key": "bonus_three"}
})";

// Builds the constants table with a chosen campaign gold cap and fixed caps for the other modes.
// Tests put in another table to move the cap away from the 100 that World sets.
inline std::string Constants(int32_t campaignCap) {
    return R"({"NewCampaignBalanceVersion": 0, "BattleGoldLimit": {"Campaign": )" + std::to_string(campaignCap) +
           R"(, "Arena": 10, "HeadHunt": 40, "Library": 0}})";
}

// startLevel is the campaign level the player stands on. The default 3 pays extra gems and has
// bonus rows, and the two levels below it count as passed.
struct World : ClanTesting::World {
    explicit World(int32_t startLevel = 3) {
        config.SetTable("currency", kCurrencies);
        config.SetTable("campaign", kCampaign);
        config.SetTable("campaignBonus", kCampaignBonus);
        config.SetTable("bonus", kBonuses);
        config.SetTable("namedReward", R"({"n_late": {"Key": "n_late"}, "n_three": {"Key": "n_three"}})");
        config.SetTable("constants", Constants(100));
        locator.Register<Meta::Managers::LimitManager>();
        locator.Register<Meta::Managers::LevelAnalyticsManager>();
        locator.Register<Meta::Managers::MatchRewardsManager>();
        locator.Register<Meta::Managers::ApplyRewardsForBattle>();
        locator.Register<Meta::Managers::LevelService>();
        Player().NewCampaignLevel = startLevel;
    }

    Meta::Managers::LevelService& Levels() { return *locator.GetInstance<Meta::Managers::LevelService>(); }
    Meta::Managers::MatchRewardsManager& Rewards() {
        return *locator.GetInstance<Meta::Managers::MatchRewardsManager>();
    }
    Meta::Managers::ApplyRewardsForBattle& Apply() {
        return *locator.GetInstance<Meta::Managers::ApplyRewardsForBattle>();
    }
    Meta::Managers::SaveData::PlayerData& Player() { return Section<Meta::Managers::SaveData::PlayerData>(); }
    Meta::Managers::SaveData::LevelServiceSaveData& LevelData() {
        return Section<Meta::Managers::SaveData::LevelServiceSaveData>();
    }
    // The number of losses that still pay coins. A paid loss lowers it by one.
    int32_t& LoseCounter() { return Section<Meta::Managers::SaveData::LimitSaveData>().LoseCounter; }

    template <class TCommand>
    void Run(const TCommand& command) {
        // The processor is found by the command's type, so a test that uses Run covers the
        // processor's registration and its call into the service as well.
        auto processor = locator.GetInstance<Meta::CommandProcessor::ICommandProcessor<TCommand>>();
        processor->Process(command);
    }
};

}  // namespace RewardTesting
