/*
 * Drives the season cycle, the floor climb and the battle rewards of LibraryService over small
 * tables, then checks the project's own scheduler data. Many cases start from Climbing, a save
 * already inside w1, and compare the section as one line of text. Progress is two zero-based
 * numbers, the current floor and the highest unlocked one. Winning or gathering moves the first
 * and unlocking moves the second, while a season change stores the old climb, sets both to zero
 * and resets the keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "base/Exceptions.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "records/modes/ModesCommands.h"

namespace {

using LibraryTesting::kT0;
using LibraryTesting::Library;
using Meta::CommandProcessor::Commands::Levels::LibraryApplyRewardsCommand;
using Meta::CommandProcessor::Commands::Library::LibraryCompleteSeasonCommand;
using Meta::CommandProcessor::Commands::Library::LibraryCreateRewardsCommand;
using Meta::CommandProcessor::Commands::Library::LibraryFinishBattleCommand;
using Meta::CommandProcessor::Commands::Library::LibraryGatherRewardCommand;
using Meta::CommandProcessor::Commands::Library::LibraryUnlockCurrentFloorCommand;
using Meta::Modes::MatchRewardType;
using Strings = std::vector<std::string>;

std::string KeysOf(const Meta::Managers::LibraryService::FloorList& floors) {
    std::string text;
    for (const auto* f : floors) text += (text.empty() ? "" : " ") + f->Key();
    return text;
}

// A world standing in season w1 at floor `floor` with `unlocked` open and `keys` keys.
struct Climbing : Library {
    // Writes the save directly, so no season start runs and nothing is reset. A floor is open when
    // its number is not above `unlocked`, so the default is an open bottom floor with full keys.
    explicit Climbing(int32_t floor = 0, int32_t unlocked = 0, int32_t keys = 3) {
        Data().CurrentSeasonId = "w1";
        Data().CurrentFloor = floor;
        Data().UnlockedFloor = unlocked;
        Saved("LibraryKey") = keys;
        clock->SetTimestamp(kT0 + 10);
    }
    // The section as text, to show that a failed command changed nothing.
    std::string State() {
        const auto& d = Data();
        return d.CurrentSeasonId.value_or("null") + " " + std::to_string(d.CurrentFloor) + "/" +
               std::to_string(d.UnlockedFloor) + " last " + std::to_string(d.LastReachedFloor) + "/" +
               std::to_string(d.LastMaxFloor) + " keys " + std::to_string(Keys());
    }
};

// A window accepts times from StartAt - 1 up to, but not including, EndAt, so neighbours overlap
// for one second. At kT0 + 999 both w1 and w2 fit and w1 is chosen; at kT0 + 1000 only w2 is left.
TEST(LibrarySeason, TheWindowCountsFromOneSecondBeforeItsStartAndEndsAtItsEnd) {
    const struct {
        int64_t now;
        const char* chosen;  // "" for no window
    } cases[] = {
        {kT0 - 2, ""},         {kT0 - 1, "w1"},   {kT0 + 998, "w1"},
        {kT0 + 999, "w1"},     {kT0 + 1000, "w2"}, {kT0 + 2000, ""},
        {kT0 + 4999, "w3"},    {kT0 + 6000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        // Each row needs a fresh world, because ActivateFirstSeason does nothing once a season is
        // set.
        Library w;
        w.clock->SetTimestamp(c.now);
        if (*c.chosen == '\0') {
            EXPECT_THROW(w.Service().ActivateFirstSeason(), Ember::GameLogicMetaException);
            EXPECT_FALSE(w.Data().CurrentSeasonId.has_value());
            EXPECT_TRUE(w.LibraryEvents().empty());
        } else {
            w.Service().ActivateFirstSeason();
            EXPECT_EQ(w.Data().CurrentSeasonId, c.chosen);
        }
    }
}

// The top floor is returned apart from the others. a_c2 and a_c3 share FloorLevel 3, so table
// order decides which is last, and a sort that does not keep ties could swap them.
TEST(LibrarySeason, FloorsFollowFloorLevelWithTiesInTableOrder) {
    Climbing w;
    const auto [others, last] = w.Service().GetFloors();
    EXPECT_EQ(KeysOf(others), "a_c0 a_t a_c2");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Key(), "a_c3");
    EXPECT_EQ(w.Service().GetFloorsCount(), 4);
    EXPECT_EQ(w.Service().GetFloor(-1), nullptr);
    EXPECT_EQ(w.Service().GetFloor(4), nullptr);
    EXPECT_EQ(w.Service().GetRemainingTimeLong(kT0 + 10), 990);
    EXPECT_EQ(w.Service().GetRemainingTime(kT0 + 1000), std::chrono::seconds{0});
}

// LastReachedFloor takes the floor the climb stood on, 2, and LastMaxFloor the four floors of s1.
// That count belongs to the season being left, so it must not be taken from w2, which has two.
TEST(LibrarySeason, TheStartKeepsTheOldClimbAndResetsTheKeys) {
    Climbing w(2, 2, 1);
    w.clock->SetTimestamp(kT0 + 1000);
    w.bus->messages.clear();
    w.Run(LibraryCompleteSeasonCommand(std::string("w1")));
    EXPECT_EQ(w.State(), "w2 0/0 last 2/4 keys 3");
    const auto changes = w.bus->CurrencyEvents();
    ASSERT_EQ(changes.size(), 2U);
    // The key reset is two changes: the leftover key is taken away without a category, then the
    // full 3 are given. The old key is not added on top, so the result is 3 and not 4.
    EXPECT_EQ(changes[0].ChangeCount, -1);
    EXPECT_FALSE(changes[0].Category.has_value());
    EXPECT_EQ(changes[1].ChangeCount, 3);
    EXPECT_EQ(changes[1].Category, "black_tower");
    EXPECT_EQ(changes[1].ItemId, "reset");
    EXPECT_EQ(w.LibraryEvents(), Strings{"EventLibrarySeasonChanged"});
}

TEST(LibrarySeason, TheFirstSeasonStartsOnceAndHasNoPreviousFloors) {
    Library w;
    w.Data().CurrentFloor = 5;
    w.Saved("LibraryKey") = 2;
    w.Service().ActivateFirstSeason();
    EXPECT_EQ(w.Data().CurrentSeasonId, "w1");
    EXPECT_EQ(w.Data().LastReachedFloor, 5);
    // With no earlier season there are no floors to count, although a floor of 5 was saved.
    EXPECT_EQ(w.Data().LastMaxFloor, 0);
    EXPECT_EQ(w.Keys(), 3);
    w.Data().CurrentFloor = 2;
    // The second call must leave the running climb alone; a real season start would set floor 2
    // back to 0.
    w.Service().ActivateFirstSeason();
    EXPECT_EQ(w.Data().CurrentFloor, 2);
}

TEST(LibrarySeason, ASeasonWithoutFloorsFailsAndAFailedStartChangesNothing) {
    Climbing w(2, 2, 1);
    w.Data().CurrentSeasonId = "w4";
    EXPECT_EQ(Library::ErrorOf<Ember::GameDesignException>([&] { w.Service().GetFloorsCount(); }),
              "No floors found for season: s4");
    const std::string before = w.State();
    // The clock stands in w1, whose season has floors, so the failure comes from counting those of
    // w4, the season being left. The count has to come before the first write for save and wallet
    // to stay unchanged.
    EXPECT_THROW(w.Service().ActivateSeason(), Ember::GameDesignException);
    EXPECT_EQ(w.State(), before);
    EXPECT_TRUE(w.bus->CurrencyEvents().empty());
}

TEST(LibrarySeason, CompletingNeedsTheEndAndTheSeasonKey) {
    Climbing w;
    w.clock->SetTimestamp(kT0 + 999);
    EXPECT_EQ(Library::ErrorOf<Ember::GameLogicMetaException>([&] { w.Service().CompleteSeason("w1"); }),
              "Current season is not finished! endAt: 1000001000, now: 1000000999");
    w.clock->SetTimestamp(kT0 + 1000);
    EXPECT_EQ(Library::ErrorOf<Ember::GameLogicMetaException>([&] { w.Service().CompleteSeason("w0"); }),
              "Current season is unexpected! Current: w1, requested: w0");
    EXPECT_EQ(w.Data().CurrentSeasonId, "w1");
    // At the end both season-time checks pass.
    w.Data().CurrentFloor = 1;
    w.Data().UnlockedFloor = 1;
    // Gathering is refused only after EndAt and completing only before it. At exactly kT0 + 1000
    // both are allowed, so a last reward can be taken before the season closes.
    w.Service().GatherReward("w1");
    w.Service().CompleteSeason("w1");
    EXPECT_EQ(w.Data().CurrentSeasonId, "w2");
    // The key names the season the caller believes is running, so a late request for w1 can't act
    // on the new climb in w2.
    EXPECT_EQ(Library::ErrorOf<Ember::GameLogicMetaException>([&] { w.Service().GatherReward("w1"); }),
              "Current season is unexpected! Current: w2, requested: w1");
}

TEST(LibrarySeason, TheDailyResetEndsTheSeasonOnlyWhenAWindowIsOpen) {
    Climbing w;
    EXPECT_FALSE(w.Service().IsNewDay(kT0 + 1000));  // the content is locked
    w.UnlockContent();
    // w2 already counts as open at kT0 + 999, but w1 has not ended, and the switch needs both.
    EXPECT_FALSE(w.Service().IsNewDay(kT0 + 999));
    EXPECT_TRUE(w.Service().IsNewDay(kT0 + 1000));
    w.clock->SetTimestamp(kT0 + 1000);
    w.Service().ProcessNewDay(kT0 + 1000);
    EXPECT_EQ(w.Data().CurrentSeasonId, "w2");
    // w2 ends into a gap: the season stays until w3 opens.
    EXPECT_FALSE(w.Service().IsNewDay(kT0 + 3000));
    EXPECT_TRUE(w.Service().IsNewDay(kT0 + 4999));
    w.clock->SetTimestamp(kT0 + 4999);
    w.Service().ProcessNewDay(kT0 + 4999);
    EXPECT_EQ(w.Data().CurrentSeasonId, "w3");
    // These are the two floors of s2, the season just left.
    EXPECT_EQ(w.Data().LastMaxFloor, 2);
}

TEST(LibraryFloors, UnlockingPaysKeysOnlyForAPricedFloor) {
    // Floor 2 is a_c2 with a price of 2 keys, so 3 become 1; the item id counts floors from one,
    // hence unlock_3. Floor 3 is a_c3, whose price of 5 is not set in LibraryKey, so the 3 keys
    // stay.
    const struct {
        int32_t floor;
        int32_t keysLeft;
        const char* itemId;  // "" for a free floor
    } cases[] = {{2, 1, "unlock_3"}, {3, 3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        Climbing w(c.floor, c.floor - 1, 3);
        w.bus->messages.clear();
        w.Run(LibraryUnlockCurrentFloorCommand(std::string("w1")));
        EXPECT_EQ(w.Data().UnlockedFloor, c.floor);
        EXPECT_EQ(w.Keys(), c.keysLeft);
        const auto changes = w.bus->CurrencyEvents();
        if (*c.itemId == '\0') {
            EXPECT_TRUE(changes.empty());
        } else {
            ASSERT_EQ(changes.size(), 1U);
            EXPECT_EQ(changes[0].Category, "black_tower");
            EXPECT_EQ(changes[0].ItemId, c.itemId);
        }
        EXPECT_EQ(w.LibraryEvents(), Strings{"EventLibraryFloorUnlocked"});
    }
}

// Each row satisfies the rules it is not about. The locked case stands on treasure floor 1, so the
// kind of floor is right, and the combat case stands on floor 0, which is open. With one key, a_c2
// is one short of its price of 2.
TEST(LibraryFloors, RefusedCommandsChangeNothing) {
    const struct {
        const char* name;
        int32_t floor, unlocked, keys;
        int64_t now;
        std::function<void(Meta::Managers::LibraryService&)> run;
        const char* message;
    } cases[] = {
        {"too few keys", 2, 1, 1, kT0 + 10, [](auto& s) { s.UnlockCurrentFloor("w1"); },
         "Not enough currency for floor 2, a_c2"},
        {"already open", 2, 2, 3, kT0 + 10, [](auto& s) { s.UnlockCurrentFloor("w1"); }, "Floor 2 is already unlocked"},
        {"old season", 2, 1, 3, kT0 + 10, [](auto& s) { s.UnlockCurrentFloor("w0"); },
         "Current season is unexpected! Current: w1, requested: w0"},
        {"finished", 2, 1, 3, kT0 + 1001, [](auto& s) { s.UnlockCurrentFloor("w1"); },
         "Current season is finished! endAt: 1000001000, now: 1000001001"},
        {"gather locked", 1, 0, 3, kT0 + 10, [](auto& s) { s.GatherReward("w1"); },
         "Current floor in not unlocked! currentFloor: 1, unlockedFloor: 0"},
        {"gather on combat", 0, 0, 3, kT0 + 10, [](auto& s) { s.GatherReward("w1"); },
         "Floor 0 is not LibraryLevelTreasureConfig, can't apply GatherReward"},
        {"finish on treasure", 1, 1, 3, kT0 + 10, [](auto& s) { s.FinishBattle("w1"); },
         "Floor 1 is not LibraryLevelCombatConfig, can't apply FinishBattle"},
        {"apply unsaved", 0, 0, 3, kT0 + 10, [](auto& s) { s.ApplyReward(false, false, false, true); },
         "Rewards is not present. Consider using CreateRewards first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Climbing w(c.floor, c.unlocked, c.keys);
        w.clock->SetTimestamp(c.now);
        const std::string before = w.State();
        w.bus->messages.clear();
        EXPECT_EQ(Library::ErrorOf<Ember::GameLogicMetaException>([&] { c.run(w.Service()); }), c.message);
        EXPECT_EQ(w.State(), before);
        EXPECT_TRUE(w.bus->messages.empty());
    }
}

TEST(LibraryFloors, TreasureGivesItsRewardsInOrderAndMovesUp) {
    Climbing w(1, 1);
    w.bus->messages.clear();
    w.Run(LibraryGatherRewardCommand(std::string("w1")));
    const auto changes = w.bus->CurrencyEvents();
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes[0].Currency, "gold");
    EXPECT_EQ(changes[0].ChangeCount, 5);
    EXPECT_EQ(changes[1].Currency, "gems");
    EXPECT_EQ(changes[1].ChangeCount, 2);
    // The climb moves to floor 2 while the unlocked number stays at 1: a_c2 has a price, so it
    // needs its own unlock command.
    EXPECT_EQ(w.State(), "w1 2/1 last 0/0 keys 3");
    const Strings events = w.LibraryEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[events.size() - 2], "EventLibraryRewardGathered");
    EXPECT_EQ(events.back(), "EventLibraryFloorReached");
}

// A battle takes three steps: creating works out and saves the rewards, applying pays and clears
// them, and finishing moves the climb. The 50 coins are cut to the limit of 30. Applying alone
// leaves the floor at 0.
TEST(LibraryBattle, AWinPaysCappedGoldAndFinishingMovesOntoTheOpenTreasure) {
    Climbing w;
    w.Run(LibraryCreateRewardsCommand(false, true, 50, 0));
    ASSERT_NE(w.Service().GetSavedRewards(), nullptr);
    ASSERT_EQ(w.Service().GetSavedRewards()->size(), 1U);
    EXPECT_EQ((*w.Service().GetSavedRewards())[0].MatchRewardType, MatchRewardType::Money);
    EXPECT_EQ((*w.Service().GetSavedRewards())[0].Count, 30);
    const int32_t gold = w.Wallet().Get(w.Currency("gold"));
    w.Run(LibraryApplyRewardsCommand(false, false, false, true));
    EXPECT_EQ(w.Wallet().Get(w.Currency("gold")), gold + 30);
    EXPECT_EQ(w.Service().GetSavedRewards(), nullptr);
    EXPECT_EQ(w.Data().CurrentFloor, 0);

    w.bus->messages.clear();
    w.Run(LibraryFinishBattleCommand(std::string("w1")));
    EXPECT_EQ(w.LibraryEvents(),
              (Strings{"EventLibraryRewardGathered", "EventLibraryFloorUnlocked", "EventLibraryFloorReached"}));
    // a_t has price 0 and is opened as part of finishing, so both numbers read 1 without an unlock
    // command.
    EXPECT_EQ(w.State(), "w1 1/1 last 0/0 keys 3");
    EXPECT_TRUE(w.Service().IsCurrentFloorUnlocked());
}

// A paid loss uses one from the counter, so 1 becomes 0. At 0 the saved list exists but is empty.
// With 0 coins a reward is still saved, but the counter stays at 1.
TEST(LibraryBattle, ALossPaysOnlyWhilePaidLossesLast) {
    const struct {
        int32_t paidLosses, coins;
        size_t rewards;
        int32_t paidLossesAfter;
    } cases[] = {{1, 50, 1, 0}, {0, 50, 0, 0}, {1, 0, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paidLosses * 100 + c.coins);
        Climbing w;
        w.LoseCounter() = c.paidLosses;
        w.Service().CreateRewards(false, false, c.coins);
        ASSERT_NE(w.Service().GetSavedRewards(), nullptr);
        EXPECT_EQ(w.Service().GetSavedRewards()->size(), c.rewards);
        EXPECT_EQ(w.LoseCounter(), c.paidLossesAfter);
        EXPECT_EQ(w.Data().CurrentFloor, 0);
    }
    Climbing cancelled;
    cancelled.Service().CreateRewards(true, true, 50);
    // A cancelled battle saves nothing at all, so the result is null and not the empty list of an
    // unpaid loss.
    EXPECT_EQ(cancelled.Service().GetSavedRewards(), nullptr);
}

// A name is given only for a combat floor with a formation. Floor 1 is a treasure, floor 2 uses c2
// without a formation, and floor 4 lies past the top, where the call must still answer and not
// throw.
TEST(LibraryBattle, TheAnalyticsNameTheFloorAndItsFormation) {
    const struct {
        int32_t floor;
        const char* name;
    } cases[] = {{0, "Form1"}, {1, ""}, {2, ""}, {4, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        Climbing w(c.floor, c.floor);
        const auto metadata = w.Service().CreateApplyRewardsForBattleAnalyticsMetadata();
        EXPECT_EQ(metadata.LevelNumber, c.floor);
        EXPECT_EQ(metadata.LevelName, c.name);
        EXPECT_EQ(metadata.LevelType, "library_" + std::to_string(c.floor));
        EXPECT_EQ(metadata.LevelCount, 0);
    }
}

TEST(LibraryFloors, PastTheLastFloorTheClimbIsCompleteAndFloorCommandsFail) {
    Climbing w(3, 3);
    w.bus->messages.clear();
    // Finishing the last floor moves the climb to 4, one past the end. There is no floor 4 to
    // open, so the unlocked number stays at 3, no unlock event is sent, and the clamped getter
    // gives 3.
    w.Service().FinishBattle("w1");
    EXPECT_EQ(w.Data().CurrentFloor, 4);
    EXPECT_EQ(w.Data().UnlockedFloor, 3);
    EXPECT_EQ(w.Service().GetCurrentFloorClamped(), 3);
    EXPECT_EQ(w.LibraryEvents(), (Strings{"EventLibraryRewardGathered", "EventLibraryFloorReached"}));
    // Raised by hand so that the lock check passes and the refusal comes from the missing floor.
    w.Data().UnlockedFloor = 4;
    for (const auto& run : std::vector<std::function<void()>>{[&] { w.Service().GatherReward("w1"); },
                                                              [&] { w.Service().FinishBattle("w1"); }}) {
        EXPECT_NE(Library::ErrorOf<Ember::GameLogicMetaException>(run).find("Floor 4"), std::string::npos);
    }
    // Put back below the current floor, or the command would be refused as already unlocked, with
    // a message that also contains "Floor 4".
    w.Data().UnlockedFloor = 3;
    EXPECT_NE(Library::ErrorOf<Ember::GameLogicMetaException>([&] { w.Service().UnlockCurrentFloor("w1"); })
                  .find("Floor 4"),
              std::string::npos);
    EXPECT_EQ(w.Data().CurrentFloor, 4);
}

// Reads the project's own config files. A gap between windows would be a time at which no season
// can start, and a season without floors makes the floor count throw.
TEST(LibraryData, EverySeasonOfTheSchedulerHasFloorsAndTheWindowsLeaveNoGap) {
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    const auto* scheduler = config->LibrarySchedulerTable();
    ASSERT_NE(scheduler, nullptr);
    std::map<std::string, int> floors;
    for (auto&& entry : *config->LibrarySeasonEntryTable()) floors[entry.second->SeasonId().value_or("")] += 1;
    std::vector<std::pair<int64_t, int64_t>> windows;
    for (auto&& entry : *scheduler) {
        SCOPED_TRACE(entry.second->Key());
        // Indexing the map gives 0 for a season without entries, so such a season fails here and
        // is not skipped.
        EXPECT_GT(floors[entry.second->SeasonId().value_or("")], 0);
        windows.emplace_back(entry.second->StartAt(), entry.second->EndAt());
    }
    ASSERT_GE(floors.size(), 2U);
    std::sort(windows.begin(), windows.end());
    // After sorting by start, a window may touch or overlap the one before it but not begin later
    // than that one ends. The small tables would fail here, as w2 ends at kT0 + 2000 and w3 starts
    // at kT0 + 5000.
    for (size_t i = 1; i < windows.size(); ++i) EXPECT_LE(windows[i].first, windows[i - 1].second);
}

}  // namespace
