/*
 * Builds the config tables, saved data and accessors that lucky chest and card chest tests share.
 * The JSON tables refer to each other by key: a sequence step names a troop chest, a nested chest
 * row ties that chest to a drop set, and the drop set rows name a troop and its stars. World loads
 * them over the gacha world and marks three troops as found. Tests then act through Lucky and
 * Cards and look at the outcome through the save sections, Table, Squads and the bus messages.
 * Renaming a key in one table means renaming it in the tables that point at it.
 */
#pragma once
// The gacha world with the lucky chest and the card chest over small tables: found footman,
// archer and mage (knight not found), a troop chest with one rarity, a lucky sequence with
// steps from 0 (50 points) and 5 (80), and two card chests.

#include <string>
#include <vector>

#include "GachaFixture.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/LuckyChestService.h"
#include "records/economy/CardChestManagerSaveData.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/LuckyChestManagerSaveData.h"

namespace PickChestTesting {

// The keys match the currencies named in the price fields of the level rows, gems and
// lucky_points, plus gold.
inline const char* kCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "lucky_points": {"Key": "lucky_points"}
})";

inline const char* kTroops = R"({
  "footman": {"Key": "footman", "SquadInfoName": "footman", "RarityId": "common"},
  "archer": {"Key": "archer", "SquadInfoName": "archer", "RarityId": "common"},
  "mage": {"Key": "mage", "SquadInfoName": "mage", "RarityId": "common"},
  "knight": {"Key": "knight", "SquadInfoName": "knight", "RarityId": "common"}
})";

// Lucky-time prices in gems, but knight_1's in lucky points; mage has no level 2.
inline const char* kTroopLevels = R"({
  "footman_1": {"Key": "footman_1", "TroopId": "footman", "Level": 1, "LuckyPoints": 7, "LuckyTimeOpenPriceCurreny": "gems", "LuckyTimeOpenPrice": 11},
  "footman_2": {"Key": "footman_2", "TroopId": "footman", "Level": 2, "LuckyPoints": 3, "LuckyTimeOpenPriceCurreny": "gems", "LuckyTimeOpenPrice": 21},
  "archer_1": {"Key": "archer_1", "TroopId": "archer", "Level": 1, "LuckyPoints": 7, "LuckyTimeOpenPriceCurreny": "gems", "LuckyTimeOpenPrice": 12},
  "archer_2": {"Key": "archer_2", "TroopId": "archer", "Level": 2, "LuckyPoints": 3, "LuckyTimeOpenPriceCurreny": "gems", "LuckyTimeOpenPrice": 22},
  "mage_1": {"Key": "mage_1", "TroopId": "mage", "Level": 1, "LuckyPoints": 7, "LuckyTimeOpenPriceCurreny": "gems", "LuckyTimeOpenPrice": 13},
  "knight_1": {"Key": "knight_1", "TroopId": "knight", "Level": 1, "LuckyPoints": 4, "LuckyTimeOpenPriceCurreny": "lucky_points", "LuckyTimeOpenPrice": 30},
  "knight_2": {"Key": "knight_2", "TroopId": "knight", "Level": 2, "LuckyPoints": 4, "LuckyTimeOpenPriceCurreny": "gems", "LuckyTimeOpenPrice": 24}
})";

// tc_pick entries in order: footman@1, footman@2, archer@1, archer@2, mage@1, knight@1.
// tc_two: footman@1, archer@1, knight@1. tc_none: nothing. tc_bad: mage@2 (no level row).
inline const char* kTroopChests = R"({
  "tc_pick": {"Key": "tc_pick", "DropAlgorithm": "UnlockedOnly"},
  "tc_two": {"Key": "tc_two", "DropAlgorithm": "UnlockedOnly"},
  "tc_none": {"Key": "tc_none", "DropAlgorithm": "UnlockedOnly"},
  "tc_bad": {"Key": "tc_bad", "DropAlgorithm": "UnlockedOnly"}
})";
// One row per chest with one shared rarity, so the rarity step has a single outcome. tc_none has
// no row here on purpose of its role above: there is nothing to roll from it.
inline const char* kTroopChestNested = R"({
  "n_pick": {"Key": "n_pick", "RewardTroopChestId": "tc_pick", "TroopDropSetId": "ds_pick", "RarityId": "common", "Weight": 1},
  "n_two": {"Key": "n_two", "RewardTroopChestId": "tc_two", "TroopDropSetId": "ds_two", "RarityId": "common", "Weight": 1},
  "n_bad": {"Key": "n_bad", "RewardTroopChestId": "tc_bad", "TroopDropSetId": "ds_bad", "RarityId": "common", "Weight": 1}
})";
inline const char* kTroopDropSets =
    R"({"ds_pick": {"Key": "ds_pick"}, "ds_two": {"Key": "ds_two"}, "ds_bad": {"Key": "ds_bad"}})";
// Weights are all 1, so no entry is favoured. Stars gives the level of the card: p_f2 stands for
// footman_2. Of the three ds_two rows only footman and archer belong to found troops. b_m2 asks
// for a mage_2 row that kTroopLevels doesn't have, so adding that level would change what tc_bad
// tests.
inline const char* kTroopDropSetNested = R"({
  "p_f1": {"Key": "p_f1", "DropSetId": "ds_pick", "TroopsId": "footman", "Weight": 1, "Stars": 1},
  "p_f2": {"Key": "p_f2", "DropSetId": "ds_pick", "TroopsId": "footman", "Weight": 1, "Stars": 2},
  "p_a1": {"Key": "p_a1", "DropSetId": "ds_pick", "TroopsId": "archer", "Weight": 1, "Stars": 1},
  "p_a2": {"Key": "p_a2", "DropSetId": "ds_pick", "TroopsId": "archer", "Weight": 1, "Stars": 2},
  "p_m1": {"Key": "p_m1", "DropSetId": "ds_pick", "TroopsId": "mage", "Weight": 1, "Stars": 1},
  "p_k1": {"Key": "p_k1", "DropSetId": "ds_pick", "TroopsId": "knight", "Weight": 1, "Stars": 1},
  "t_f1": {"Key": "t_f1", "DropSetId": "ds_two", "TroopsId": "footman", "Weight": 1, "Stars": 1},
  "t_a1": {"Key": "t_a1", "DropSetId": "ds_two", "TroopsId": "archer", "Weight": 1, "Stars": 1},
  "t_k1": {"Key": "t_k1", "DropSetId": "ds_two", "TroopsId": "knight", "Weight": 1, "Stars": 1},
  "b_m2": {"Key": "b_m2", "DropSetId": "ds_bad", "TroopsId": "mage", "Weight": 1, "Stars": 2}
})";

// mod_empty has no rows in kModifierItems, which gives tests a modifier that exists but has
// nothing to draw.
inline const char* kModifiers = R"({"mod_main": {"Key": "mod_main"}, "mod_empty": {"Key": "mod_empty"}})";
// mod_main: draw 0 gives 1.25, draw 1 gives 0.
inline const char* kModifierItems = R"({
  "mod_main_a": {"Key": "mod_main_a", "ModifierId": "mod_main", "Modifier": 1.25, "Weight": 1},
  "mod_main_b": {"Key": "mod_main_b", "ModifierId": "mod_main", "Modifier": 0.0, "Weight": 1}
})";

// Builds the two-step lucky table with a chosen chest and modifier for both steps. The first step
// keeps the key ls_0 whatever its number is. Passing firstOpenNumber 2, for example, leaves open
// numbers 0 and 1 before the first step, while the second step stays at 5.
inline std::string LuckySequence(const std::string& troopChest = "tc_pick",
                                 const std::string& modifier = "mod_main", int32_t firstOpenNumber = 0) {
    return R"({"ls_0": {"Key": "ls_0", "OpenNumber": )" + std::to_string(firstOpenNumber) +
           R"(, "LuckyPointsPrice": 50, "TroopChestId": ")" + troopChest + R"(", "LuckyModifierId": ")" +
           modifier +
           R"("}, "ls_5": {"Key": "ls_5", "OpenNumber": 5, "LuckyPointsPrice": 80, "TroopChestId": ")" +
           troopChest + R"(", "LuckyModifierId": ")" + modifier + R"("}})";
}

// cc_bronze (1 star): 100 from purchase 1, 250 from purchase 4; cc_late (2 stars): 300 from
// purchase 3; cc_empty and cc_bad roll chests that can't give anything.
inline const char* kCardChests = R"({
  "cc_bronze": {"Key": "cc_bronze", "Stars": 1},
  "cc_late": {"Key": "cc_late", "Stars": 2},
  "cc_empty": {"Key": "cc_empty", "Stars": 1},
  "cc_bad": {"Key": "cc_bad", "Stars": 1}
})";
// OpenNumber counts earlier purchases from zero, so 3 means the fourth purchase: cc_bronze costs
// 100, 100, 100, then 250. Its later step is listed first, so a lookup that relies on row order
// would show up. cc_late has no step below 2, which leaves its first two purchases without one.
inline const char* kCardChestSequence = R"({
  "cc_b3": {"Key": "cc_b3", "OpenNumber": 3, "CardChestId": "cc_bronze", "TroopChestId": "tc_pick", "PriceSoft": 250},
  "cc_b0": {"Key": "cc_b0", "OpenNumber": 0, "CardChestId": "cc_bronze", "TroopChestId": "tc_pick", "PriceSoft": 100},
  "cc_l2": {"Key": "cc_l2", "OpenNumber": 2, "CardChestId": "cc_late", "TroopChestId": "tc_pick", "PriceSoft": 300},
  "cc_e0": {"Key": "cc_e0", "OpenNumber": 0, "CardChestId": "cc_empty", "TroopChestId": "tc_none", "PriceSoft": 10},
  "cc_x0": {"Key": "cc_x0", "OpenNumber": 0, "CardChestId": "cc_bad", "TroopChestId": "tc_bad", "PriceSoft": 10}
})";

struct World : GachaTesting::World {
    // The base world is constructed first, so these tables are set on a config that already
    // exists. A test that needs another lucky sequence can set that table again with different
    // LuckySequence arguments.
    World() {
        config.SetTable("currency", kCurrencies);
        config.SetTable("troops", kTroops);
        config.SetTable("troopsLevel", kTroopLevels);
        config.SetTable("troopChest", kTroopChests);
        config.SetTable("troopChestNested", kTroopChestNested);
        config.SetTable("troopsDropSet", kTroopDropSets);
        config.SetTable("troopsDropSetNested", kTroopDropSetNested);
        config.SetTable("modifierRandom", kModifiers);
        config.SetTable("modifierRandomNested", kModifierItems);
        config.SetTable("luckyChestSequence", LuckySequence());
        config.SetTable("cardChest", kCardChests);
        config.SetTable("cardChestSequence", kCardChestSequence);
        // Knight is left out so that the drop sets contain a troop the player hasn't found. A test
        // can push it to FoundTroops to change that.
        for (const char* troop : {"footman", "archer", "mage"})
            FoundTroops().push_back(troop);
    }

    Meta::Managers::LuckyChestService& Lucky() {
        return *locator.GetInstance<Meta::Managers::LuckyChestService>();
    }
    Meta::Managers::CardChestService& Cards() {
        return *locator.GetInstance<Meta::Managers::CardChestService>();
    }
    Meta::Managers::SaveData::Boxes::LuckyChestManagerSaveData& LuckyData() {
        return Section<Meta::Managers::SaveData::Boxes::LuckyChestManagerSaveData>();
    }
    Meta::Managers::SaveData::Boxes::CardChestManagerSaveData& CardData() {
        return Section<Meta::Managers::SaveData::Boxes::CardChestManagerSaveData>();
    }
    // Returns the saved list itself, not a copy, so adding or removing a name changes the player's
    // state directly.
    std::vector<std::string>& FoundTroops() {
        return Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().FoundSquads;
    }
    // The level row keys on the lucky chest's table, in order.
    std::vector<std::string> Table() {
        // The keys are copied out, so a result kept by a test doesn't change when the processor's
        // list does. A footman at level 1 appears as footman_1, and two worlds can be compared by
        // comparing these lists.
        std::vector<std::string> keys;
        for (const auto* card : Lucky().Processor().DropList)
            keys.push_back(card->Key());
        return keys;
    }
    // Squads as "troop level", battlefield then inventory.
    std::vector<std::string> Squads() {
        // Name and level are joined into one string, such as "footman 2", so one comparison covers
        // both and also the order of the squads.
        std::vector<std::string> squads;
        auto& data = Section<Meta::Managers::SaveData::PlayerSquadsSaveData>();
        for (const auto* list : {&data.BattlefieldSquads, &data.InventorySquads}) {
            for (const auto& squad : *list)
                squads.push_back(squad->Name + " " + std::to_string(squad->Level));
        }
        return squads;
    }
    // Collects the bus messages of one event type in the order they were posted. The pointers own
    // nothing and refer to the events recorded by the bus.
    template <class T>
    std::vector<const T*> Of() const {
        std::vector<const T*> found;
        for (const auto& m : bus->messages) {
            // The type must match exactly, so asking for a base type doesn't find events of
            // derived types. This check is also what makes the cast below valid.
            if (m.Type == typeid(T))
                found.push_back(static_cast<const T*>(m.Event));
        }
        return found;
    }
};

}  // namespace PickChestTesting
