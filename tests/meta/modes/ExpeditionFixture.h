/*
 * Sets up a small world for testing expeditions, with fixed tables and a random source that tests
 * control. The constructor loads the tables, puts the scripted source in place of the random
 * manager, registers the mode services and starts the player at global level 1. From there a test
 * can fill the script, place running expeditions straight into the save data, call the service and
 * compare its listing, the active runs or the recorded draws. The script and its position are
 * shared by everything that draws in one world, so the order of draws matters.
 */
#pragma once
// The expedition service over small tables, with the heroes, the wallet and the reward
// manager of the hero fixture and a scripted random source that records every draw.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../army/HeroFixture.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/modes/ExpeditionEvents.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/RandomManager.h"
#include "records/modes/ExpeditionSaveData.h"

namespace ExpeditionTesting {

// Two factions; r1 and r2 share slot s1, r3 and b2 share slot s2.
inline const char* kExpeditions = R"({
  "r1": {"Key": "r1", "FactionId": "red", "MapSlotId": "s1", "ExpeditionTaskSetId": "set_two"},
  "r2": {"Key": "r2", "FactionId": "red", "MapSlotId": "s1", "ExpeditionTaskSetId": "set_two"},
  "r3": {"Key": "r3", "FactionId": "red", "MapSlotId": "s2", "ExpeditionTaskSetId": "set_one"},
  "b1": {"Key": "b1", "FactionId": "blue", "MapSlotId": "s3", "ExpeditionTaskSetId": "set_one"},
  "b2": {"Key": "b2", "FactionId": "blue", "MapSlotId": "s2", "ExpeditionTaskSetId": "set_two"}
})";
// Level 1 lists 2 red and 1 blue expedition, fewer than the 3 and 2 that exist; levels 2 and 3
// list them all. Level 3 asks for progress on two goals at once, level 2 for one.
inline const char* kLevels = R"({
  "l1": {"Key": "l1", "Level": 1, "ProgressRequirements": {}, "ExpeditionAvailability": {"red": 2, "blue": 1}, "SimultaneousExpeditions": 2},
  "l2": {"Key": "l2", "Level": 2, "ProgressRequirements": {"g_scout": 2}, "ExpeditionAvailability": {"red": 3, "blue": 2}, "SimultaneousExpeditions": 3},
  "l3": {"Key": "l3", "Level": 3, "ProgressRequirements": {"g_scout": 1, "g_hunt": 1}, "ExpeditionAvailability": {"red": 3, "blue": 2}, "SimultaneousExpeditions": 3}
})";
// t_short has its own duration for epic, 50 instead of 100, while t_long has no entry by rarity,
// so both forms are on hand. The two tasks also feed different goals.
inline const char* kTasks = R"({
  "t_short": {"Key": "t_short", "DurationSec": 100, "RewardGold": 10, "GlobalGoalId": "g_scout", "DurationRarity": {"epic": {"DurationSec": 50}}},
  "t_long": {"Key": "t_long", "DurationSec": 1000, "RewardGold": 40, "GlobalGoalId": "g_hunt", "DurationRarity": {}}
})";
inline const char* kTaskSets = R"({
  "set_one": {"Key": "set_one", "tasks": ["t_short"]},
  "set_two": {"Key": "set_two", "tasks": ["t_short", "t_long"]}
})";
inline const char* kFactions = R"({
  "red": {"Key": "red", "RewardRequired": 5},
  "blue": {"Key": "blue", "RewardRequired": 3}
})";
inline const char* kGoals = R"({"g_scout": {"Key": "g_scout"}, "g_hunt": {"Key": "g_hunt"}})";
inline const char* kSlots = R"({"s1": {"Key": "s1"}, "s2": {"Key": "s2"}, "s3": {"Key": "s3"}})";
// mira is epic, bram common, lyra legendary.
inline const char* kExpeditionHeroes = R"({
  "mira": {"Key": "mira", "RarityId": "epic", "SquadInfoName": "mira_unit", "PrimarySkinId": "mira_base"},
  "bram": {"Key": "bram", "RarityId": "common", "SquadInfoName": "bram", "PrimarySkinId": "bram_base"},
  "lyra": {"Key": "lyra", "RarityId": "legendary", "SquadInfoName": "lyra", "PrimarySkinId": "lyra_base"}
})";

// Returns the scripted values in turn (0 once they run out), reduced into the span, and
// records every call.
struct ScriptedRandom final : Meta::Managers::RandomManager {
    // Left empty so that no other source of numbers is set up; the script alone decides.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    int32_t Range(int32_t minValue, int32_t maxValue) override {
        // Recorded before the early return, so draws over an empty span are listed too.
        calls.emplace_back(minValue, maxValue);
        // Equal bounds would make the remainder below divide by zero. This case also uses up no
        // scripted value.
        if (minValue == maxValue)
            return minValue;
        const int32_t value = next < script.size() ? script[next++] : 0;
        // The upper bound is excluded: with 7 next in the script, Range(2, 5) gives 2 + 7 % 3 = 3.
        // Scripted values must not be negative, as the remainder would then be negative too and
        // could take the result below minValue.
        return minValue + value % (maxValue - minValue);
    }
    std::vector<int32_t> script;
    // Runs on through the whole test. Whoever replaces the script halfway has to set this back to
    // 0, or the first values of the new script are skipped.
    size_t next = 0;
    std::vector<std::pair<int32_t, int32_t>> calls;
};

struct Expeditions : HeroTesting::Heroes {
    using Ids = std::vector<std::string>;

    Expeditions() {
        config.SetTable("hero", kExpeditionHeroes);
        config.SetTable("expedition", kExpeditions);
        config.SetTable("expeditionGlobalLevel", kLevels);
        config.SetTable("expeditionTask", kTasks);
        config.SetTable("expeditionTaskSet", kTaskSets);
        config.SetTable("expeditionFaction", kFactions);
        config.SetTable("expeditionGlobalGoal", kGoals);
        config.SetTable("expeditionMapSlot", kSlots);
        // The factory holds its own shared pointer to the scripted source, so services draw from
        // the very object that the test fills and reads through random.
        locator.Wrap<Meta::Managers::RandomManager>(
            std::function<std::shared_ptr<Meta::Managers::RandomManager>()>([r = random] { return r; }));
        locator.Register<Meta::Managers::ContentManager>();
        Meta::Dependencies::RegisterModes(locator);
        // Matches the row l1, the lowest level in the table.
        Data().CurrentGlobalLevel = 1;
    }

    Meta::Managers::ExpeditionService& Service() {
        return *locator.GetInstance<Meta::Managers::ExpeditionService>();
    }
    Meta::Managers::SaveData::Expeditions::ExpeditionSaveData& Data() {
        return Section<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>();
    }
    const Model::Configs::ExpeditionConfig& Expedition(const std::string& key) {
        return *config->ExpeditionTable()->Item(key);
    }
    // A run as a start makes it.
    void Run(const std::string& expedition, const std::string& task, const std::string& hero, int64_t endTs) {
        // Written straight into the save data, past the service: nothing is checked or drawn, and
        // endTs is taken as it is, so a test can place a run that has already ended.
        Data().ActiveExpeditions.push_back(
            std::make_shared<Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataActiveTask>(
                expedition, task, hero, endTs));
    }
    Ids ActiveIds() {
        Ids ids;
        // Keeps the stored order. A run without an expedition id appears as an empty string, so
        // the number of ids equals the number of runs.
        for (const auto& a : Data().ActiveExpeditions)
            ids.push_back(a->ExpeditionId.value_or(""));
        return ids;
    }
    // The listing as (id, end time) pairs, in order.
    std::vector<std::pair<std::string, int64_t>> Listing() {
        std::vector<std::pair<std::string, int64_t>> listing;
        for (auto&& entry : Service().GetExpeditions())
            listing.emplace_back(entry.first, entry.second);
        return listing;
    }

    // The message of what f throws as E; empty when it throws nothing.
    template <class E, class F>
    static std::string ErrorOf(F&& f) {
        // Only E and types derived from it are caught; anything else leaves the function and fails
        // the test.
        try {
            f();
        } catch (const E& error) {
            return error.what();
        }
        return {};
    }

    // Created before the constructor body runs, so the factory there captures a real object and
    // not a null pointer.
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
};

}  // namespace ExpeditionTesting
