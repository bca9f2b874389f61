/*
 * Builds a small in-memory game world in which the Bramble Siege service can be driven and
 * inspected. The JSON tables are loaded on top of the shared reward world, and then the service is
 * registered. Tests change state mostly by running commands, with Win as the short form for a
 * finished location, and read it back through the service, the save section and the wallet. The
 * expected numbers in the tests follow from these tables, so a changed row usually means changed
 * expectations.
 */
#pragma once
// Bramble Siege over small tables, with the real wallet and reward manager: chapters ch2, ch1,
// ch3, ch4 in that table order (orders 2, 1, 3, 4; ch2 needs campaign level 30), ch1's free
// track 0, 4, 8, 12 stars listed out of order, its premium track alike, and at most three chapters.

#include <string>
#include <vector>

#include "../progression/BattleRewardsFixture.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/modes/BrambleSiegeService.h"
#include "records/modes/BrambleSiegeSaveData.h"
#include "records/modes/ModesCommands.h"

namespace BrambleSiegeTesting {

inline const char* kChapters = R"({
  "ch2": {"Key": "ch2", "Order": 2, "RequiredCampaignLevel": 30, "PremiumUnlockCost": 50, "CommonRewardLineId": "l2c", "PremiumRewardLineId": "l2p"},
  "ch1": {"Key": "ch1", "Order": 1, "RequiredCampaignLevel": 0, "PremiumUnlockCost": 100, "CommonRewardLineId": "l1c", "PremiumRewardLineId": "l1p"},
  "ch3": {"Key": "ch3", "Order": 3, "RequiredCampaignLevel": 0, "PremiumUnlockCost": 0, "CommonRewardLineId": "", "PremiumRewardLineId": ""},
  "ch4": {"Key": "ch4", "Order": 4, "RequiredCampaignLevel": 0, "PremiumUnlockCost": 0, "CommonRewardLineId": "", "PremiumRewardLineId": ""}
})";

// A location offers one star per condition, so ch1 has 5 + 4 = 9 stars in all. Its highest track
// step needs 12, which real wins can't reach. ch4 has no location.
inline const char* kLocations = R"({
  "ch1_a": {"Key": "ch1_a", "ChapterId": "ch1", "FirstClearSoftAmount": 100, "starConditions": ["s0", "s1", "s2", "s3", "s4"]},
  "ch1_b": {"Key": "ch1_b", "ChapterId": "ch1", "FirstClearSoftAmount": 60, "starConditions": ["s0", "s1", "s2", "s3"]},
  "ch2_a": {"Key": "ch2_a", "ChapterId": "ch2", "FirstClearSoftAmount": 10, "starConditions": ["s0"]},
  "ch3_a": {"Key": "ch3_a", "ChapterId": "ch3", "FirstClearSoftAmount": 10, "starConditions": ["s0"]}
})";

// Sorted by RollAmount, a row's position is its level: on l1c, levels 0 to 3 need 0, 4, 8 and 12
// stars, so 9 stars mean level 2.
inline const char* kTracks = R"({
  "l1c_8": {"Key": "l1c_8", "RouletteLinkId": "l1c", "RollAmount": 8, "RewardId": "rw_gold"},
  "l1c_0": {"Key": "l1c_0", "RouletteLinkId": "l1c", "RollAmount": 0, "RewardId": "rw_gold"},
  "l1c_4": {"Key": "l1c_4", "RouletteLinkId": "l1c", "RollAmount": 4, "RewardId": "rw_gold"},
  "l1c_12": {"Key": "l1c_12", "RouletteLinkId": "l1c", "RollAmount": 12, "RewardId": "rw_gold"},
  "l1p_0": {"Key": "l1p_0", "RouletteLinkId": "l1p", "RollAmount": 0, "RewardId": "rw_gems"},
  "l1p_4": {"Key": "l1p_4", "RouletteLinkId": "l1p", "RollAmount": 4, "RewardId": "rw_gems"},
  "l1p_8": {"Key": "l1p_8", "RouletteLinkId": "l1p", "RollAmount": 8, "RewardId": "rw_gems"},
  "l1p_12": {"Key": "l1p_12", "RouletteLinkId": "l1p", "RollAmount": 12, "RewardId": "rw_gems"},
  "l2c_0": {"Key": "l2c_0", "RouletteLinkId": "l2c", "RollAmount": 0, "RewardId": "rw_gold"},
  "l2c_1": {"Key": "l2c_1", "RouletteLinkId": "l2c", "RollAmount": 1, "RewardId": "rw_gold"}
})";

struct World : RewardTesting::World {
    // The world starts at campaign level 25, below the 30 that ch2 asks for; a test that needs ch2
    // open by level calls AtLevel first.
    World() : RewardTesting::World(25) {
        config.SetTable("bsChapter", kChapters);
        config.SetTable("bsLocation", kLocations);
        config.SetTable("rouletteLink", R"({"l1c": {"key": "l1c"}, "l1p": {"key": "l1p"}, "l2c": {"key": "l2c"}, "l2p": {"key": "l2p"}})");
        config.SetTable("rouletteLevel", kTracks);
        // A claim on a free track adds 5 gold and one on the premium track adds 2 gems, small
        // enough to tell apart from the first-clear amounts.
        config.SetTable("rewardCurrency", R"({
          "rw_gold": {"key": "rw_gold", "Type": "gold", "Count": 5},
          "rw_gems": {"key": "rw_gems", "Type": "gems", "Count": 2}})");
        // The limit of 3 is compared with a chapter's Order, which locks ch4 and leaves ch3 open.
        config.SetTable("constants",
                        R"({"NewCampaignBalanceVersion": 0, "BsMaxChapterAvailable": 3, "BattleGoldLimit": {"Campaign": 100, "Arena": 10, "HeadHunt": 40, "Library": 0}})");
        locator.Register<Meta::Managers::BrambleSiegeService>();
    }

    Meta::Managers::BrambleSiegeService& Service() { return *locator.GetInstance<Meta::Managers::BrambleSiegeService>(); }
    Meta::Managers::SaveData::BrambleSiege::BrambleSiegeSaveData& Data() {
        return Section<Meta::Managers::SaveData::BrambleSiege::BrambleSiegeSaveData>();
    }
    const Model::Configs::BsChapterConfig& Chapter(const std::string& key) { return *config->BsChapterTable()->Item(key); }
    const Model::Configs::BsLocationConfig& Location(const std::string& key) {
        return *config->BsLocationTable()->Item(key);
    }
    int32_t Gold() { return Wallet().Get(Currency("gold")); }
    int32_t Gems() { return Wallet().Get(Currency("gems")); }
    void AtLevel(int32_t level) { locator.GetInstance<Meta::Managers::PlayerManager>()->SetCurrentLevel(level, true); }
    // Stars are zero-based positions in the location's starConditions, so ch1_b takes 0 to 3.
    // Without stars the win still completes the location. Note that the command takes the stars
    // first and the location second.
    void Win(const std::string& location, std::vector<int32_t> stars = {}) {
        Run(Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeCompletedCommand(std::move(stars), location));
    }

    // Returns the message of an exception of type E. Another type passes through and fails the
    // test, and a call that throws nothing gives "no error", which matches none of the expected
    // messages.
    template <class E, class F>
    static std::string ErrorOf(F&& f) {
        try {
            f();
        } catch (const E& error) {
            return error.what();
        }
        return "no error";
    }
};

}  // namespace BrambleSiegeTesting
