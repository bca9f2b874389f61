/*
 * Builds a world for library tests by overwriting config tables of RewardTesting::World,
 * registering LibraryService in the locator and setting the clock to the start of w1. A test
 * writes the save section through Data(), moves the clock, calls the service or runs a command,
 * then reads back the section, the wallet and the bus. The tables are linked by key: a window
 * names a season, the season's entries name levels, and a level is found in either the combat or
 * the treasure table. The content starts locked.
 */
#pragma once
// The library tower over small tables: windows w1 and w2 back to back, w3 after a gap and w4
// (a season without floors) later still, with the real wallet and the battle reward services.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "../progression/BattleRewardsFixture.h"
#include "meta/modes/LibraryEvents.h"
#include "meta/modes/LibraryService.h"
#include "records/modes/LibrarySaveData.h"

namespace LibraryTesting {

// Equals the StartAt of w1, so tests can write times as offsets: kT0 + 1000 is both the end of w1
// and the start of w2.
constexpr int64_t kT0 = 1'000'000'000;

// GenerationLimit 3 on LibraryKey is the number of keys a season start resets to.
inline const char* kCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "badges_x2": {"Key": "badges_x2"},
  "badges_x4": {"Key": "badges_x4"},
  "hunt_medals": {"Key": "hunt_medals"},
  "campaign_chest_troops": {"Key": "campaign_chest_troops"},
  "campaign_chest_heroes": {"Key": "campaign_chest_heroes"},
  "LibraryKey": {"Key": "LibraryKey", "GenerationLimit": 3}
})";

// The saved CurrentSeasonId holds a window key such as w1, while floors are looked up by the
// window's SeasonId, such as s1. Mixing the two finds no floors.
inline const char* kScheduler = R"({
  "w1": {"Key": "w1", "SeasonId": "s1", "Number": 1, "StartAt": 1000000000, "EndAt": 1000001000},
  "w2": {"Key": "w2", "SeasonId": "s2", "Number": 2, "StartAt": 1000001000, "EndAt": 1000002000},
  "w3": {"Key": "w3", "SeasonId": "s3", "Number": 3, "StartAt": 1000005000, "EndAt": 1000006000},
  "w4": {"Key": "w4", "SeasonId": "s4", "Number": 4, "StartAt": 1000009000, "EndAt": 1000009500}
})";

// Season s1 in table order is not floor order: floors are a_c0, a_t, a_c2, a_c3 (a tie kept).
inline const char* kEntries = R"({
  "a_t": {"Key": "a_t", "SeasonId": "s1", "FloorLevel": 2, "LevelId": "t1", "UnlockPrice": 0, "UnlockCurrency": ""},
  "a_c0": {"Key": "a_c0", "SeasonId": "s1", "FloorLevel": 1, "LevelId": "c1", "UnlockPrice": 0, "UnlockCurrency": "LibraryKey"},
  "a_c2": {"Key": "a_c2", "SeasonId": "s1", "FloorLevel": 3, "LevelId": "c2", "UnlockPrice": 2, "UnlockCurrency": "LibraryKey"},
  "a_c3": {"Key": "a_c3", "SeasonId": "s1", "FloorLevel": 3, "LevelId": "c1", "UnlockPrice": 5, "UnlockCurrency": ""},
  "b_c": {"Key": "b_c", "SeasonId": "s2", "FloorLevel": 1, "LevelId": "c1", "UnlockPrice": 1, "UnlockCurrency": "LibraryKey"},
  "b_t": {"Key": "b_t", "SeasonId": "s2", "FloorLevel": 2, "LevelId": "t2", "UnlockPrice": 0, "UnlockCurrency": ""},
  "c_c": {"Key": "c_c", "SeasonId": "s3", "FloorLevel": 1, "LevelId": "c1", "UnlockPrice": 0, "UnlockCurrency": ""}
})";

struct Library : RewardTesting::World {
    Library() {
        config.SetTable("currency", kCurrencies);
        config.SetTable("librarySeason", R"({"s1": {"key": "s1"}, "s2": {"key": "s2"}, "s3": {"key": "s3"}, "s4": {"key": "s4"}})");
        config.SetTable("libraryScheduler", kScheduler);
        config.SetTable("librarySeasonEntry", kEntries);
        // c1 names a formation and c2 does not, which gives the analytics test both outcomes.
        config.SetTable("libraryLevelCombat", R"({"c1": {"Key": "c1", "FormationKey": "Form1"}, "c2": {"Key": "c2"}})");
        config.SetTable("libraryLevelTreasure", R"({
          "t1": {"Key": "t1", "Reward1Id": "rw_gold", "Reward2Id": "", "Reward3Id": "rw_gems"},
          "t2": {"Key": "t2", "Reward1Id": "rw_gems", "Reward2Id": "", "Reward3Id": ""}})");
        config.SetTable("rewardCurrency", R"({
          "rw_gold": {"key": "rw_gold", "Type": "gold", "Count": 5},
          "rw_gems": {"key": "rw_gems", "Type": "gems", "Count": 2}})");
        // The Library limit of 30 lies below the 50 coins the win test asks for, so the cap
        // becomes visible.
        config.SetTable("constants",
                        R"({"NewCampaignBalanceVersion": 0, "BattleGoldLimit": {"Campaign": 100, "Arena": 10, "HeadHunt": 40, "Library": 30}})");
        locator.Register<Meta::Managers::LibraryService>();
        clock->SetTimestamp(kT0);
    }

    Meta::Managers::LibraryService& Service() { return *locator.GetInstance<Meta::Managers::LibraryService>(); }
    Meta::Managers::SaveData::LibrarySaveData& Data() { return Section<Meta::Managers::SaveData::LibrarySaveData>(); }
    int32_t Keys() { return Wallet().Get(Currency("LibraryKey")); }
    void UnlockContent() { Content().Unlock(*config->ContentTable()->Item("library")); }

    // The names of the library events published so far, in order.
    std::vector<std::string> LibraryEvents() const {
        std::vector<std::string> names;
        for (const auto& m : bus->messages) {
            // Keeps what follows the last dot. Without a dot rfind gives npos, and npos + 1 wraps
            // to 0, so the whole name stays. Filtering after the cut keeps a namespace that
            // contains Library from matching.
            const std::string name(m.Name.substr(m.Name.rfind('.') + 1));
            if (name.find("Library") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    // Gives the message of an exception of type E, or an empty string if nothing was thrown. An
    // exception of another type passes through and fails the test.
    template <class E, class F>
    static std::string ErrorOf(F&& f) {
        try {
            f();
        } catch (const E& error) {
            return error.what();
        }
        return {};
    }
};

}  // namespace LibraryTesting
