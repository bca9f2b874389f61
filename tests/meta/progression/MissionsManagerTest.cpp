// The head-hunt missions over fixture rows: set choice, battle rewards, the daily reset and the
// progress reward line.

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "BattleRewardsFixture.h"
#include "base/Exceptions.h"
#include "meta/cheats/processors/CheatHeadHuntAddCounterCommandProcessor.h"
#include "meta/modes/MissionsEvents.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "meta/modes/MissionsManager2.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "records/progression/ContentManagerSaveData.h"

namespace {

using Meta::Managers::Missions2::EventHeadHuntCycleChanged;
using Meta::Managers::Missions2::EventMissionsManagerProgressChanged;
using Meta::Managers::Missions2::EventMissionsManagerReset;
using Meta::Managers::Missions2::MissionsManager2;
using Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2;
using Meta::Managers::SaveData::Missions2::MissionsManagerSaveDataDifficulty2;
using Meta::Modes::MatchRewardType;
using Meta::Modes::MissionsDifficultyMode;

// normal: n_a (counters 0..9, two levels), n_b (0..9, one level), n_c (5..9); hard: h_a (0..99).
const char* kSets = R"({
  "n_a": {"Key": "n_a", "ModeId": "normal", "Duration": 3600, "MinCounter": 0, "MaxCounter": 9},
  "n_b": {"Key": "n_b", "ModeId": "normal", "Duration": 3600, "MinCounter": 0, "MaxCounter": 9},
  "n_c": {"Key": "n_c", "ModeId": "normal", "Duration": 3600, "MinCounter": 5, "MaxCounter": 9},
  "h_a": {"Key": "h_a", "ModeId": "hard", "Duration": 7200, "MinCounter": 0, "MaxCounter": 99}
})";
// Rows are out of Order on purpose: n_a_2 stands before n_a_1, so a lookup that took table
// position for level would pay 30 soft instead of 10 on level 1. The level counts matter too: n_a
// has two levels, while h_a has one, so a single hard win clears its set.
const char* kLevels = R"({
  "n_a_2": {"Key": "n_a_2", "LevelSetId": "n_a", "Order": 2, "SoftReward": 30, "HardReward": 0, "FormationKey": "NA2"},
  "n_a_1": {"Key": "n_a_1", "LevelSetId": "n_a", "Order": 1, "SoftReward": 10, "HardReward": 3, "FormationKey": "NA1"},
  "n_b_1": {"Key": "n_b_1", "LevelSetId": "n_b", "Order": 1, "SoftReward": 5, "HardReward": 0},
  "n_c_1": {"Key": "n_c_1", "LevelSetId": "n_c", "Order": 1, "SoftReward": 5, "HardReward": 0},
  "h_a_1": {"Key": "h_a_1", "LevelSetId": "h_a", "Order": 1, "SoftReward": 50, "HardReward": 5, "FormationKey": "HA1"}
})";
// Both bounds are inclusive and the ranges meet without overlap: counter 1 still gives line_first,
// 2 already gives line_later, and 51 has no line.
const char* kLines = R"({
  "r_first": {"Key": "r_first", "RouletteLinkId": "line_first", "MinCounter": 0, "MaxCounter": 1},
  "r_later": {"Key": "r_later", "RouletteLinkId": "line_later", "MinCounter": 2, "MaxCounter": 50}
})";
// In RollAmount order line_first reads 0, 2, 5, 9, and claims number these levels from 1. The rows
// are shuffled so that level 3 means the roll of 5, not the third row.
const char* kRouletteLevels = R"({
  "l4": {"Key": "l4", "RouletteLinkId": "line_first", "RollAmount": 9, "RewardId": "rw_gold"},
  "l1": {"Key": "l1", "RouletteLinkId": "line_first", "RollAmount": 0, "RewardId": "rw_gold"},
  "l3": {"Key": "l3", "RouletteLinkId": "line_first", "RollAmount": 5, "RewardId": "rw_gold"},
  "l2": {"Key": "l2", "RouletteLinkId": "line_first", "RollAmount": 2, "RewardId": "rw_gold"},
  "m1": {"Key": "m1", "RouletteLinkId": "line_later", "RollAmount": 0, "RewardId": "rw_gold"}
})";

// A battle reward world with the head-hunt tables replaced by the rows above. The manager and the
// tests share one save section, so a test can seed state through Data() or Entry() and then read
// back what the manager wrote.
struct Missions : RewardTesting::World {
    Missions() {
        config.SetTable("headHunt2Mode", R"({"normal": {"Key": "normal"}, "hard": {"Key": "hard"}})");
        config.SetTable("headHunt2LevelSet", kSets);
        config.SetTable("headHunt2Level", kLevels);
        config.SetTable("headHunt2Roullete", kLines);
        config.SetTable("rouletteLink", R"({"line_first": {"Key": "line_first"}, "line_later": {"Key": "line_later"}})");
        config.SetTable("rouletteLevel", kRouletteLevels);
        config.SetTable("rewardCurrency", R"({"rw_gold": {"key": "rw_gold", "Type": "gold", "Count": 25}})");
        locator.Register<MissionsManager2>();
        // Head hunt has to be unlocked for the daily reset: IsNewDay answers false while this
        // content is locked, whatever the reset times say.
        Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("headhunt");
    }

    MissionsManager2& M() { return *locator.GetInstance<MissionsManager2>(); }
    MissionsManagerSaveData2& Data() { return Section<MissionsManagerSaveData2>(); }
    // Entries are keyed "Normal" and "Hard", unlike the lower-case mode ids of the config rows.
    // Start-up creates them, so call Started() first unless the test seeds its own entry.
    MissionsManagerSaveDataDifficulty2& Entry(const char* key) { return Data().Missions.Item(key); }
    // Runs start-up and returns the manager. State meant to look like an old save has to be
    // written before this call, since start-up is what repairs it.
    MissionsManager2& Started() {
        M().InitializeSystem();
        return M();
    }
};

// Returns the message of a thrown std::exception, or "no error" when the call returns, so a
// missing throw shows up as a plain text mismatch.
std::string What(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Set lookups need only the config, so this test skips start-up. The expected sets match the
// counter modulo the number of eligible sets, in table order: 3 % 2 = 1 gives n_b, 5 % 3 = 2 gives
// n_c, and 4 % 2 = 0 gives n_a. Counter 5 is where n_c joins, because its MinCounter is inclusive.
TEST(MissionsManager2, LevelSetsAreChosenByCounterAndMissingRowsFail) {
    Missions w;
    auto& m = w.M();
    const auto& normal = m.GetModeConfig(MissionsDifficultyMode::Normal);
    EXPECT_EQ(m.GetLevelSetForCounter(normal, 3).Key(), "n_b");  // two eligible
    EXPECT_EQ(m.GetLevelSetForCounter(normal, 5).Key(), "n_c");  // three eligible
    EXPECT_EQ(m.GetLevelSetForCounter(normal, 4).Key(), "n_a");
    EXPECT_EQ(What([&] { m.GetLevelSetForCounter(normal, 10); }), "No level set found for counter: 10");
    EXPECT_EQ(m.GetRewardLineForCounter(1), "line_first");
    EXPECT_EQ(m.GetRewardLineForCounter(2), "line_later");
    EXPECT_EQ(What([&] { m.GetRewardLineForCounter(51); }),
              "No HeadHunt2 reward line data available for counter: 51");
    EXPECT_EQ(MissionsManager2::GetAnalyticsValue(MissionsDifficultyMode::Normal), "head_hunt_normal");
    EXPECT_EQ(MissionsManager2::GetAnalyticsValue(MissionsDifficultyMode::Hard), "head_hunt_hard");
}

// The save is seeded before start-up with a hard entry at level 4 that was given no level set, and
// with a reward line that is not the one for counter 0. The normal entry is left out altogether,
// so creation and replacement are both covered.
TEST(MissionsManager2, StartUpCreatesEntriesReplacesInvalidOnesAndRestartsAStaleLine) {
    Missions w;
    MissionsManagerSaveDataDifficulty2 broken(MissionsDifficultyMode::Hard);
    broken.CurrentLevel = 4;
    w.Data().Missions.SetItem("Hard", broken);
    w.Data().CurrentRouletteLink = "old_line";
    w.Data().Progress = 7;
    w.Data().GatheredRewards = {2};
    w.Started();
    // Two entries, not three: the broken hard entry is replaced under its own key.
    ASSERT_EQ(w.Data().Missions.Count(), 2);
    EXPECT_EQ(w.Entry("Normal").CurrentLevelSet, "n_a");
    EXPECT_EQ(w.Entry("Normal").CurrentLevel, 1);
    EXPECT_EQ(w.Entry("Hard").CurrentLevelSet, "h_a");
    EXPECT_EQ(w.Entry("Hard").CurrentLevel, 1);
    EXPECT_EQ(w.Entry("Hard").Mode, MissionsDifficultyMode::Hard);
    // Progress and claims belong to one line. When the stored line is not the one the counter
    // selects, both start from nothing, so the 7 points and the claim of level 2 are dropped.
    EXPECT_EQ(w.Data().CurrentRouletteLink, "line_first");
    EXPECT_EQ(w.Data().Progress, 0);
    EXPECT_TRUE(w.Data().GatheredRewards.empty());
}

// The arguments of CreateRewards are cancelled, won, coins, mode and level. The calls build on
// each other: each result replaces the saved rewards of the one before, and the paid-loss counter
// carries over between the hard battles.
TEST(MissionsManager2, CreateRewardsByBattleOutcome) {
    Missions w;
    auto& m = w.Started();
    w.clock->SetTimestamp(1'000);

    // Cancelled: the countdown starts, nothing else moves.
    m.CreateRewards(true, true, 10, MissionsDifficultyMode::Normal, 1);
    // The countdown ends at the command time plus the Duration of the mode's set, 3600 for n_a.
    // Cancelling wins over the won flag, which is also true in this call.
    EXPECT_EQ(w.Entry("Normal").ResetTimeTs, 1'000 + 3'600);
    EXPECT_EQ(m.GetSavedRewards(), nullptr);
    EXPECT_EQ(w.Entry("Normal").CurrentLevel, 1);

    // Win: the soft reward is money, so the capped coins (head-hunt cap 40) join it; then hard.
    m.CreateRewards(false, true, 90, MissionsDifficultyMode::Normal, 1);
    ASSERT_NE(m.GetSavedRewards(), nullptr);
    const auto& won = *m.GetSavedRewards();
    // Coins and soft reward share one money entry: 90 coins are cut to 40 and the 10 of n_a_1 is
    // added, which makes 50. The 3 hard currency is the second entry, so the order of the list
    // matters here.
    ASSERT_EQ(won.size(), 2U);
    EXPECT_EQ(won[0].MatchRewardType, MatchRewardType::Money);
    EXPECT_EQ(won[0].Count, 10 + 40);
    EXPECT_TRUE(won[0].NeedWin);
    EXPECT_EQ(won[1].Count, 3);

    // Loss with paid losses left: coins only, one paid loss used when above 0.
    w.LoseCounter() = 1;
    // A loss with 0 coins must not use up the paid loss; the next call with 12 coins does, taking
    // the counter from 1 to 0.
    m.CreateRewards(false, false, 0, MissionsDifficultyMode::Hard, 1);
    EXPECT_EQ(w.LoseCounter(), 1);
    m.CreateRewards(false, false, 12, MissionsDifficultyMode::Hard, 1);
    ASSERT_EQ(m.GetSavedRewards()->size(), 1U);
    EXPECT_EQ((*m.GetSavedRewards())[0].Count, 12);
    EXPECT_EQ(w.LoseCounter(), 0);
    // No paid loss left: nothing is saved.
    m.CreateRewards(false, false, 12, MissionsDifficultyMode::Hard, 1);
    // An unpaid loss leaves an empty list rather than null. Null means that no rewards were
    // created, and ApplyReward refuses to run in that state.
    EXPECT_TRUE(m.GetSavedRewards()->empty());
    EXPECT_EQ(w.Data().SavedMode, MissionsDifficultyMode::Hard);
    EXPECT_EQ(w.Entry("Hard").ResetTimeTs, 1'000 + 7'200);

    // Above the set's level count: no level rewards; a level below 1 fails before any change.
    EXPECT_TRUE(m.GetRewardsForDifficulty(MissionsDifficultyMode::Normal, 3).empty());
    // The earlier battles left 4600 here. Clearing it makes the next check meaningful: had the
    // failing call started the countdown before looking up the level, the value would no longer be
    // 0.
    w.Entry("Normal").ResetTimeTs = 0;
    EXPECT_THROW(m.CreateRewards(false, true, 5, MissionsDifficultyMode::Normal, 0), Ember::KeyNotFoundException);
    EXPECT_EQ(w.Entry("Normal").ResetTimeTs, 0);
}

// The countdown needs the Duration of the current set, and "gone" has no row. The battle is
// cancelled so that only the countdown runs; the failed lookup must not reach the caller, and the
// reset time stays 0.
TEST(MissionsManager2, CountdownErrorsAreLoggedNotThrown) {
    Missions w;
    auto& m = w.Started();
    w.Entry("Normal").CurrentLevelSet = "gone";
    EXPECT_NO_THROW(m.CreateRewards(true, false, 0, MissionsDifficultyMode::Normal, 1));
    EXPECT_EQ(w.Entry("Normal").ResetTimeTs, 0);
}

// CreateRewards and ApplyReward are a pair: the first saves the rewards, the second applies them
// and clears them. Applying without saved rewards is an error, which the first check covers.
TEST(MissionsManager2, WinsRaiseLevelsAndClearingASetRaisesItsCounterOnce) {
    Missions w;
    auto& m = w.Started();
    EXPECT_EQ(What([&] { m.ApplyReward(false, false, false, true); }),
              "Rewards is not present. Consider using CreateRewards first");

    // Drops whatever start-up published, so the counts below belong to this one win.
    w.bus->messages.clear();
    m.CreateRewards(false, true, 0, MissionsDifficultyMode::Hard, 1);
    m.ApplyReward(false, false, false, true);
    // h_a has a single level, so level 2 lies past its end and the set counts as cleared. That
    // raises the mode's own counter, which picks its next set, as well as the shared counter and
    // the progress on the reward line.
    EXPECT_EQ(w.Entry("Hard").CurrentLevel, 2);
    EXPECT_EQ(w.Entry("Hard").Counter, 1);
    EXPECT_EQ(w.Data().Progress, 1);
    EXPECT_EQ(w.Data().Counter, 1);
    EXPECT_EQ(m.GetSavedRewards(), nullptr);
    // A cleared mode stays closed at the level past its last one; the daily reset is what brings
    // it back to level 1.
    EXPECT_FALSE(m.IsDifficultyAvailable(MissionsDifficultyMode::Hard));
    EXPECT_EQ(w.bus->Count(typeid(EventHeadHuntCycleChanged)), 1U);
    const EventMissionsManagerProgressChanged* progress = nullptr;
    // The recorded type has to match before the cast, because the bus keeps events of different
    // types in one list. With several matches the last one would be kept.
    for (const auto& message : w.bus->messages) {
        if (message.Type == typeid(EventMissionsManagerProgressChanged)) {
            progress = static_cast<const EventMissionsManagerProgressChanged*>(message.Event);
        }
    }
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->ProgressAmount, 1);
    EXPECT_EQ(progress->ProgressTotal, 1);
    EXPECT_EQ(progress->MissionMode, "head_hunt_hard");

    const auto metadata = m.CreateApplyRewardsForBattleAnalyticsMetadata(MissionsDifficultyMode::Normal);
    EXPECT_EQ(metadata.LevelType, "normal");
    // The name is the FormationKey of the mode's current level row. Normal was not played here, so
    // it is still on n_a_1, found by Order although n_a_2 comes first in the table.
    EXPECT_EQ(metadata.LevelName, "NA1");
}

// A mode is replaced when it has been played past level 1 and its reset time has come. Normal
// meets both at 1000; hard has a reset time of 0, which is already past, but it is still on level
// 1.
TEST(MissionsManager2, DailyResetReplacesOnlyPlayedAndDueModes) {
    Missions w;
    auto& m = w.Started();
    w.Entry("Normal").CurrentLevel = 2;
    w.Entry("Normal").Counter = 3;
    w.Entry("Normal").ResetTimeTs = 500;
    w.Entry("Hard").ResetTimeTs = 0;  // level 1: never replaced
    w.Data().IsVisitedOnResetTimer = true;

    w.Section<Meta::Managers::SaveData::ContentManagerSaveData>().RemoveUnlocked("headhunt");
    EXPECT_FALSE(m.IsNewDay(1'000));
    w.Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("headhunt");
    // The reset time is 500, so 499 is one second early.
    EXPECT_FALSE(m.IsNewDay(499));
    EXPECT_TRUE(m.IsNewDay(1'000));

    w.bus->messages.clear();
    m.ProcessNewDay(1'000);
    EXPECT_EQ(w.Entry("Normal").CurrentLevel, 1);
    // The reset keeps the mode's counter, and that counter chooses the new set: 3 % 2 = 1 gives
    // n_b instead of n_a. The countdown is cleared to 0 until the next battle starts it.
    EXPECT_EQ(w.Entry("Normal").Counter, 3);
    EXPECT_EQ(w.Entry("Normal").CurrentLevelSet, "n_b");
    EXPECT_EQ(w.Entry("Normal").ResetTimeTs, 0);
    EXPECT_EQ(w.Entry("Hard").CurrentLevelSet, "h_a");
    EXPECT_FALSE(w.Data().IsVisitedOnResetTimer);
    EXPECT_EQ(w.bus->Count(typeid(EventMissionsManagerReset)), 1U);
}

// Both modes are past level 1, but counter 20 is above the MaxCounter of 9 in the normal sets.
// Normal keeps its level and is put off to the start of the next day, while hard still gets its
// reset: a failure in one mode must not stop the other.
TEST(MissionsManager2, DailyResetWithoutASetWaitsForMidnightAndGoesOn) {
    Missions w;
    auto& m = w.Started();
    w.clock->SetTimestamp(1'000);
    w.Entry("Normal").CurrentLevel = 2;
    w.Entry("Normal").Counter = 20;  // no normal set covers it
    w.Entry("Hard").CurrentLevel = 2;
    EXPECT_NO_THROW(m.ProcessNewDay(1'000));
    EXPECT_EQ(w.Entry("Normal").CurrentLevel, 2);
    EXPECT_EQ(w.Entry("Normal").ResetTimeTs, w.clock->DayStartAt(1));
    EXPECT_EQ(w.Entry("Hard").CurrentLevel, 1);
}

// Level numbers start at 1 here. With Progress 4 the rolls 0 and 2 are reached and 5 is not, so
// claiming level 3 is ignored without an error.
TEST(MissionsManager2, RewardLineClaimsAndRestartsWhenAllButOneAreGathered) {
    Missions w;
    auto& m = w.Started();
    ASSERT_EQ(m.Length(), 4);
    w.Data().Progress = 4;
    m.TryReceiveReward(3);  // not reached
    EXPECT_TRUE(w.Data().GatheredRewards.empty());
    EXPECT_EQ(m.GetAvailableRewardsCount(), 1);  // level 2 only, level 1 never counts

    // Progress 11 passes all four rolls. Claiming level 3 after 1 and 2 makes three of four
    // gathered, which is enough to end the line although level 4 was not claimed.
    w.Data().Progress = 11;
    w.Data().GatheredRewards = {1, 2};
    m.TryReceiveReward(3);
    EXPECT_EQ(w.Data().CurrentRouletteLink, "line_first");
    // Progress beyond the last roll carries over: 11 - 9 = 2. The counter is still 0, so the same
    // line starts again.
    EXPECT_EQ(w.Data().Progress, 2);
    EXPECT_TRUE(w.Data().GatheredRewards.empty());

    auto command = m.GetController().GetCommand(2);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Level, 2);
}

}  // namespace

namespace {

using Meta::CommandProcessor::Commands::Cheats::HeadHunt::CheatHeadHuntAddCounterCommand;
using Meta::CommandProcessor::Commands::Cheats::HeadHunt::CheatHeadHuntAddCounterCommandProcessor;

// Two counters are in play: the cheat adds to the shared one, while the mode's own counter decides
// which set it restarts on. Normal and hard both begin at level 2, so a restart of the wrong mode
// would show.
TEST(MissionsManager2, TheCounterCheatClampsTheSumAndStartsTheModeOnAFreshSet) {
    Missions w;
    auto& m = w.Started();
    CheatHeadHuntAddCounterCommandProcessor processor;
    processor.Initialize(w.locator);
    w.Entry("Normal").CurrentLevel = 2;
    w.Entry("Normal").ResetTimeTs = 5'000;
    w.Entry("Normal").Counter = 3;
    w.Entry("Hard").CurrentLevel = 2;

    // The rows cover both limits. INT32_MAX - 5 plus 100 and INT32_MIN + 1 minus 100 do not fit in
    // 32 bits, so the sum has to be formed in a wider type or checked before it is clamped to
    // 0..INT32_MAX.
    const struct {
        int32_t start;
        int32_t amount;
        int32_t counter;
    } sums[] = {
        {0, 100, 100},
        {100, INT32_MIN, 0},
        {INT32_MAX - 5, 100, INT32_MAX},
        {INT32_MIN + 1, -100, 0},
        {7, -3, 4},
    };
    // Each round writes its start value straight into the section, so no row depends on the result
    // of the one before.
    for (const auto& sum : sums) {
        w.Data().Counter = sum.start;
        processor.Process(CheatHeadHuntAddCounterCommand(MissionsDifficultyMode::Normal, sum.amount));
        EXPECT_EQ(m.GetCounter(), sum.counter) << sum.start << " + " << sum.amount;
    }
    // The normal mode starts over on the set its own counter (3) picks; hard is left alone.
    EXPECT_EQ(w.Entry("Normal").CurrentLevelSet, "n_b");
    EXPECT_EQ(w.Entry("Normal").CurrentLevel, 1);
    EXPECT_EQ(w.Entry("Normal").ResetTimeTs, 0);
    EXPECT_EQ(w.Entry("Hard").CurrentLevel, 2);
}

}  // namespace
