/*
 * Sets up the state for testing chest drops and offers, with small JSON tables that cover
 * ordinary, zero-weight, empty and missing entries. The tables link by key: nested rows tie a
 * troop chest to a drop set, whose own nested rows name troops with a weight and stars, while
 * reward chests and lobby offers point at those chests. The world loads the tables, then puts
 * recorders in the locator for random draws, races and analytics. Tests hold the same recorder
 * objects as the services, so they can script them beforehand and read them afterwards.
 */
#pragma once
// The hero world with squads, small drop tables, the chest controller and the gacha manager;
// the races and the analytics are recorders and the random source can be scripted.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../army/HeroFixture.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/HeroChestConfig.h"
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/RandomManager.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/core/RandomData.h"
#include "services/IAnalyticsManager.h"

namespace GachaTesting {

// Draws are counted; scripted values are returned first, then the saved-seed generator runs.
struct ScriptedRandom final : Meta::Managers::RandomManager {
    int32_t Range(int32_t minValue, int32_t maxValue) override {
        // Equal bounds leave no choice, so such a call is not counted and takes no scripted value.
        // Otherwise a forced choice would use up a value and shift the rest of the script by one.
        if (minValue != maxValue) ++draws;
        if (minValue != maxValue && !script.empty()) {
            // Returned as it stands, without a check against the bounds, so a script has to fit
            // the ranges that the code under test asks for.
            const int32_t value = script.front();
            script.pop_front();
            return value;
        }
        return RandomManager::Range(minValue, maxValue);
    }
    std::deque<int32_t> script;
    int draws = 0;
};

struct Races final : Meta::Managers::RaceService {
    bool Add(const Meta::Progression::TroopsAcquireData& data, int64_t timestamp) override {
        // One line for each grant, such as "footman_1 x1 source 4 at 1700000000". The source is
        // written as its number, so expected texts change if the enum is renumbered.
        calls.push_back(data.TroopsLevelConfig->Key() + " x" + std::to_string(data.Count) + " source " +
                        std::to_string(static_cast<int32_t>(data.Source)) + " at " + std::to_string(timestamp));
        // The same answer for every call, so code under test sees no other result from the race
        // service.
        return false;
    }
    std::vector<std::string> calls;
};

struct Analytics final : Meta::Managers::IAnalyticsManager {
    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override {
        // Logged as the property's number, a space and the value, as in "0 clan_chest". The any
        // must hold a std::string: with another type, a plain character pointer included, any_cast
        // throws std::bad_any_cast.
        fields.emplace_back(owner, std::to_string(static_cast<int32_t>(property)) + " " +
                                       std::any_cast<std::string>(value));
    }
    void CopyPayloadField(const void* from, const void* to, Meta::Managers::PayloadProperty property) override {
        // The copy is noted but not carried out: nothing is added to the fields under the new
        // owner.
        copies.push_back({from, to, property});
    }
    struct Copy {
        // Bare addresses, kept for comparison and not followed here, so the entries say nothing
        // about the owner's type.
        const void* from;
        const void* to;
        Meta::Managers::PayloadProperty property;
    };
    std::vector<std::pair<const void*, std::string>> fields;
    std::vector<Copy> copies;
};

// footman levels 1..3, archer 1..2, mage 1; each level's pick price is level x 10 gems.
inline std::string GachaTroopLevels() {
    std::string text = "{";
    const auto add = [&](const std::string& troop, int level) {
        // The key joins troop and level, as in footman_2, the form in which tests name cards. That
        // row gets a price of 2 x 10 = 20.
        const std::string key = troop + "_" + std::to_string(level);
        // Before the first row the text is just the opening brace, so a greater length means a
        // comma is due.
        if (text.size() > 1) text += ",";
        text += "\"" + key + "\": {\"Key\": \"" + key + "\", \"TroopId\": \"" + troop + "\", \"Level\": " +
                std::to_string(level) + ", \"LuckyTimeOpenPriceCurreny\": \"gems\", \"LuckyTimeOpenPrice\": " +
                std::to_string(level * 10) + "}";
    };
    // Archer stops at 2 and mage at 1, so a drop that asks for more stars than these levels finds
    // no row.
    for (int level = 1; level <= 3; ++level) add("footman", level);
    for (int level = 1; level <= 2; ++level) add("archer", level);
    add("mage", 1);
    return text + "}";
}

// This is the rarity of the troop itself. The nested chest rows carry their own, which need not
// agree: n_weights is common, yet its drop set holds the epic mage.
inline const char* kGachaTroops = R"({
  "footman": {"Key": "footman", "SquadInfoName": "footman", "RarityId": "common"},
  "archer": {"Key": "archer", "SquadInfoName": "archer", "RarityId": "epic"},
  "mage": {"Key": "mage", "SquadInfoName": "mage", "RarityId": "epic"}
})";

// weights: A (footman 5), B (archer 0), C (mage 2) under one rarity; locked: archer 3, mage 1;
// tree: rarity 70 with footman 10 and archer 0, rarity 30 with only a zero weight, rarity 0
// with a positive troop; bad: footman at 9 stars, which has no level row.
inline const char* kTroopChests = R"({
  "tc_weights": {"Key": "tc_weights", "DropAlgorithm": "All"},
  "tc_locked": {"Key": "tc_locked", "DropAlgorithm": "UnlockedOnly"},
  "tc_locked_all": {"Key": "tc_locked_all", "DropAlgorithm": "All"},
  "tc_locked_empty_text": {"Key": "tc_locked_empty_text", "DropAlgorithm": ""},
  "tc_locked_lower": {"Key": "tc_locked_lower", "DropAlgorithm": "all"},
  "tc_locked_absent": {"Key": "tc_locked_absent"},
  "tc_tree": {"Key": "tc_tree", "DropAlgorithm": "All"},
  "tc_empty": {"Key": "tc_empty", "DropAlgorithm": "All"},
  "tc_bad": {"Key": "tc_bad", "DropAlgorithm": "All"}
})";
// The chests whose keys begin with tc_locked share the set ds_locked and differ just in
// DropAlgorithm, so a difference between their drops comes from that field. No row names tc_empty,
// which therefore exists without anything to drop.
inline const char* kTroopChestNested = R"({
  "n_weights": {"Key": "n_weights", "RewardTroopChestId": "tc_weights", "TroopDropSetId": "ds_weights", "RarityId": "common", "Weight": 1},
  "n_locked": {"Key": "n_locked", "RewardTroopChestId": "tc_locked", "TroopDropSetId": "ds_locked", "RarityId": "common", "Weight": 1},
  "n_locked_all": {"Key": "n_locked_all", "RewardTroopChestId": "tc_locked_all", "TroopDropSetId": "ds_locked", "RarityId": "common", "Weight": 1},
  "n_locked_et": {"Key": "n_locked_et", "RewardTroopChestId": "tc_locked_empty_text", "TroopDropSetId": "ds_locked", "RarityId": "common", "Weight": 1},
  "n_locked_lo": {"Key": "n_locked_lo", "RewardTroopChestId": "tc_locked_lower", "TroopDropSetId": "ds_locked", "RarityId": "common", "Weight": 1},
  "n_locked_ab": {"Key": "n_locked_ab", "RewardTroopChestId": "tc_locked_absent", "TroopDropSetId": "ds_locked", "RarityId": "common", "Weight": 1},
  "n_70": {"Key": "n_70", "RewardTroopChestId": "tc_tree", "TroopDropSetId": "ds_70", "RarityId": "common", "Weight": 70},
  "n_30": {"Key": "n_30", "RewardTroopChestId": "tc_tree", "TroopDropSetId": "ds_30", "RarityId": "rare", "Weight": 30},
  "n_0": {"Key": "n_0", "RewardTroopChestId": "tc_tree", "TroopDropSetId": "ds_70", "RarityId": "epic", "Weight": 0},
  "n_bad": {"Key": "n_bad", "RewardTroopChestId": "tc_bad", "TroopDropSetId": "ds_bad", "RarityId": "common", "Weight": 1}
})";
inline const char* kTroopDropSets = R"({
  "ds_weights": {"Key": "ds_weights"}, "ds_locked": {"Key": "ds_locked"}, "ds_70": {"Key": "ds_70"},
  "ds_30": {"Key": "ds_30"}, "ds_bad": {"Key": "ds_bad"}
})";
// Stars choose the level row: t_footman with 2 stars leads to footman_2. The weights of ds_weights
// add up to 7, with 5 from footman, 2 from mage and nothing from archer.
inline const char* kTroopDropSetNested = R"({
  "w_a": {"Key": "w_a", "DropSetId": "ds_weights", "TroopsId": "footman", "Weight": 5, "Stars": 1},
  "w_b": {"Key": "w_b", "DropSetId": "ds_weights", "TroopsId": "archer", "Weight": 0, "Stars": 1},
  "w_c": {"Key": "w_c", "DropSetId": "ds_weights", "TroopsId": "mage", "Weight": 2, "Stars": 1},
  "l_archer": {"Key": "l_archer", "DropSetId": "ds_locked", "TroopsId": "archer", "Weight": 3, "Stars": 2},
  "l_mage": {"Key": "l_mage", "DropSetId": "ds_locked", "TroopsId": "mage", "Weight": 1, "Stars": 1},
  "t_footman": {"Key": "t_footman", "DropSetId": "ds_70", "TroopsId": "footman", "Weight": 10, "Stars": 2},
  "t_archer": {"Key": "t_archer", "DropSetId": "ds_70", "TroopsId": "archer", "Weight": 0, "Stars": 1},
  "t_mage": {"Key": "t_mage", "DropSetId": "ds_30", "TroopsId": "mage", "Weight": 0, "Stars": 1},
  "b_footman": {"Key": "b_footman", "DropSetId": "ds_bad", "TroopsId": "footman", "Weight": 1, "Stars": 9}
})";
// No nested row names hc_empty, so it is the hero counterpart of tc_empty: a known chest with no
// content.
inline const char* kHeroChests = R"({"hc_main": {"Key": "hc_main"}, "hc_empty": {"Key": "hc_empty"}})";
inline const char* kHeroChestNested = R"({
  "h_main": {"Key": "h_main", "RewardHeroChestId": "hc_main", "HeroDropSetId": "hds_main", "RarityId": "common", "Weight": 1}
})";
inline const char* kHeroDropSets = R"({"hds_main": {"Key": "hds_main"}})";
// A single hero leaves the hero side one outcome, mira with 5 shards, so no test has to steer that
// choice.
inline const char* kHeroDropSetNested = R"({
  "hd_mira": {"Key": "hd_mira", "DropSetId": "hds_main", "HeroId": "mira", "Weight": 1, "Shards": 5}
})";
// Rows differ in how a reward can fail or be chosen. rc_3_1 sets troops against heroes at 3 to 1,
// and rc_zero gives both sides no weight. rc_count0 has filled chests but a count of 0, while
// rc_empty_troops has a count but a troop chest without content; the clan tests expect both to be
// refused. rc_troops names no hero chest, so claiming it gives a troop.
inline const char* kRewardChests = R"({
  "rc_3_1": {"Key": "rc_3_1", "Count": 1, "TroopChestId": "tc_weights", "TroopChestWeight": 3, "HeroChestId": "hc_main", "HeroChestWeight": 1},
  "rc_zero": {"Key": "rc_zero", "Count": 1, "TroopChestId": "tc_weights", "TroopChestWeight": 0, "HeroChestId": "hc_main", "HeroChestWeight": 0},
  "rc_three": {"Key": "rc_three", "Count": 3, "TroopChestId": "tc_weights", "TroopChestWeight": 1, "HeroChestId": "hc_main", "HeroChestWeight": 1},
  "rc_troops": {"Key": "rc_troops", "Count": 1, "TroopChestId": "tc_weights", "TroopChestWeight": 1, "HeroChestWeight": 0},
  "rc_count0": {"Key": "rc_count0", "Count": 0, "TroopChestId": "tc_weights", "TroopChestWeight": 1, "HeroChestId": "hc_main", "HeroChestWeight": 1},
  "rc_empty_troops": {"Key": "rc_empty_troops", "Count": 1, "TroopChestId": "tc_empty", "TroopChestWeight": 1, "HeroChestId": "hc_main", "HeroChestWeight": 1},
  "rc_empty_heroes": {"Key": "rc_empty_heroes", "Count": 1, "TroopChestId": "tc_weights", "TroopChestWeight": 0, "HeroChestId": "hc_empty", "HeroChestWeight": 0},
  "rc_bad": {"Key": "rc_bad", "Count": 1, "TroopChestId": "tc_bad", "TroopChestWeight": 1, "HeroChestWeight": 0}
})";
// Two ways to have nothing to give: a chest without content, and a filled chest with an amount of
// 0. "lobby" mixes the first with a usable entry, while "lobby_empty" holds one of each and
// nothing else.
inline const char* kLobbyTroops = R"({
  "lobby": {"Key": "lobby", "entries": [{"TroopChestId": "tc_weights", "ChestAmount": 2}, {"TroopChestId": "tc_empty", "ChestAmount": 1}]},
  "lobby_empty": {"Key": "lobby_empty", "entries": [{"TroopChestId": "tc_empty", "ChestAmount": 1}, {"TroopChestId": "tc_weights", "ChestAmount": 0}]}
})";

struct World : HeroTesting::Heroes {
    World() {
        config.SetTable("troops", kGachaTroops);
        config.SetTable("troopsLevel", GachaTroopLevels());
        config.SetTable("armyFieldConfig", R"({"full": {"Key": "full", "FromLvl": 0, "Width": 7, "Height": 4}})");
        config.SetTable("troopChest", kTroopChests);
        config.SetTable("troopChestNested", kTroopChestNested);
        config.SetTable("troopsDropSet", kTroopDropSets);
        config.SetTable("troopsDropSetNested", kTroopDropSetNested);
        config.SetTable("heroChest", kHeroChests);
        config.SetTable("heroChestNested", kHeroChestNested);
        config.SetTable("heroDropSet", kHeroDropSets);
        config.SetTable("heroDropSetNested", kHeroDropSetNested);
        config.SetTable("rewardChest", kRewardChests);
        config.SetTable("offerLobbyTroops", kLobbyTroops);
        // The state already registers the plain one; this stands in front of it.
        locator.Wrap<Meta::Managers::RandomManager>(
            std::function<std::shared_ptr<Meta::Managers::RandomManager>()>([r = random] { return r; }));
        // The hero fixture holds an empty offer registry; offers are granted and bought here.
        locator.Wrap<Meta::Managers::OfferService>(std::function<std::shared_ptr<Meta::Managers::OfferService>()>(
            [] { return std::make_shared<Meta::Managers::OfferService>(); }));
        locator.Register<Meta::Managers::RaceService>(races);
        locator.Register<Meta::Managers::ContentManager>();
        locator.Register<Meta::Managers::IAnalyticsManager>(analytics);
        // A fixed start makes the unscripted draws repeat from run to run.
        Section<Meta::Managers::SaveData::RandomData>().RandomSeed = 12345;
    }

    // Managers are fetched on request and not in the constructor, so a test can still change save
    // data before it first asks for one.
    Meta::Managers::GachaRewardManager& Gacha() { return *locator.GetInstance<Meta::Managers::GachaRewardManager>(); }
    Meta::Managers::BoxesRewardController& Boxes() {
        return *locator.GetInstance<Meta::Managers::BoxesRewardController>();
    }
    Meta::Managers::CardsHelper& Cards() { return *locator.GetInstance<Meta::Managers::CardsHelper>(); }
    Meta::Managers::SquadsManager& SquadsState() { return *locator.GetInstance<Meta::Managers::SquadsManager>(); }
    // Gives the row inside the table and not a copy, so its address can be compared with the owner
    // that the analytics recorder noted. The key has to exist.
    Model::Configs::TroopsConfig& Troop(const std::string& key) { return *config->TroopsTable()->Item(key); }
    Model::Configs::TroopsLevelConfig& Level(const std::string& key) { return *config->TroopsLevelTable()->Item(key); }
    Model::Configs::TroopChestConfig& TroopChest(const std::string& key) {
        return *config->TroopChestTable()->Item(key);
    }
    Model::Configs::HeroChestConfig& HeroChest(const std::string& key) { return *config->HeroChestTable()->Item(key); }
    Model::Configs::RewardChestConfig& RewardChest(const std::string& key) {
        return *config->RewardChestTable()->Item(key);
    }
    Model::Configs::OfferLobbyTroopsConfig& Lobby(const std::string& key) {
        return *config->OfferLobbyTroopsTable()->Item(key);
    }
    std::vector<const Model::Configs::OfferLobbyTroopsEntryConfig*> Entries(const std::string& key) {
        std::vector<const Model::Configs::OfferLobbyTroopsEntryConfig*> entries;
        // The loop goes by reference, so the pointers lead to the entries in the config row and
        // hold as long as that row does.
        for (const auto& entry : Lobby(key).Entries) entries.push_back(&entry);
        return entries;
    }
    // Tells whether the real generator ran: a scripted draw does not reach it and so leaves the
    // seed alone.
    int32_t Seed() { return Section<Meta::Managers::SaveData::RandomData>().RandomSeed; }
    // Adds battlefield and inventory, so a granted squad is counted wherever it was placed.
    size_t SquadCount() {
        auto& data = Section<Meta::Managers::SaveData::PlayerSquadsSaveData>();
        return data.BattlefieldSquads.size() + data.InventorySquads.size();
    }
    // Event names, in publication order, without the currency ones.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& m : bus->messages) {
            // rfind with position 0 tests just the start of the name. EventGachaDrop starts
            // differently, so it is named on its own.
            if (m.Name.rfind("Gacha", 0) == 0 || m.Name == "EventGachaDrop") names.emplace_back(m.Name);
        }
        return names;
    }

    // Exists before the constructor body runs, so the body can hand it to the locator. The factory
    // there keeps its own pointer to this object: script the object, since assigning a new one
    // here would not reach the services.
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<Races> races = std::make_shared<Races>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
};

}  // namespace GachaTesting
