/*
 * Runs the battle commands through their registered processors and checks what reaches the runner,
 * the validator and the saved state. An arena start goes to the validator first, then the enemy
 * formation is parsed, a battle record is built from the current state, and the runner receives
 * it. A finished battle is passed to the runner as plain values, unless it was cancelled. The full
 * state hash serves both as proof that nothing was written and as the expected battle seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleInfoBuilderFixture.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "records/modes/ModesCommands.h"

namespace {

using BattleInfoTesting::kNow;
using BattleInfoTesting::kVipEnd;
using BattleInfoTesting::Player;
using Meta::CommandProcessor::Commands::Battle::ArenaBattleFinishedCommand;
using Meta::CommandProcessor::Commands::Battle::ArenaBattleStartedCommand;
using Meta::CommandProcessor::Commands::Battle::BattleStartedCommand;
using Meta::Modes::BattleMode;
using Meta::Modes::PvpFormationSquad;
using Strings = std::vector<std::string>;

int32_t StateHash(Player& p) {
    return p.Get<Meta::Managers::SaveData::ISaveDataHashProvider>().GetFullStateHash();
}

// The commands carry this formation as text, so comparing the prepared record with the original
// also checks that it survives being written and read back.
const PvpFormationSquad kEnemy({{0, "archer", 3, 4}}, Meta::Army::SquadData(-1, "AshMage", 2, 1),
                               std::nullopt, std::nullopt, std::nullopt);

TEST(BattleStartedCommand, CountsTheModesGamesAndAcceptsAModeWithoutACounter) {
    Player p;
    auto& games = p.Get<Meta::Managers::LevelAnalyticsManager>();
    const int32_t campaign = games.GetTotalGamesForMode(BattleMode::Campaign);
    EXPECT_TRUE(p.Run(BattleStartedCommand(BattleMode::Campaign)).IsCompletedSuccessfully());
    EXPECT_EQ(games.GetTotalGamesForMode(BattleMode::Campaign), campaign + 1);
    // Taken after the campaign command, whose counter has already moved, so the comparison below
    // covers the TestBattle command alone.
    const int32_t hash = StateHash(p);
    EXPECT_TRUE(p.Run(BattleStartedCommand(BattleMode::TestBattle)).IsCompletedSuccessfully());
    EXPECT_EQ(StateHash(p), hash);
}

TEST(ArenaBattleStartedCommand, PreparesTheBattleFromTheCurrentStateAtTheCommandsTime) {
    Player p;
    // Must be read before the command runs: the record's seed is the state hash at the moment of
    // building.
    const int32_t hash = StateHash(p);
    const auto task = p.Run(ArenaBattleStartedCommand("arena-token", kEnemy.SerializedString()));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(p.validator->calls, Strings{"arena-token"});
    EXPECT_EQ(p.runner->calls, Strings{"prepare arena-token"});
    ASSERT_TRUE(p.runner->prepared.has_value());
    const auto& info = *p.runner->prepared;
    EXPECT_EQ(info.Mode, BattleMode::Arena);
    EXPECT_EQ(info.BattleToken, "arena-token");
    EXPECT_EQ(info.ArenaEnemySquad, kEnemy);
    EXPECT_EQ(info.BattleStartTime, kNow);
    EXPECT_TRUE(info.IsVip);
    EXPECT_EQ(info.Seed, hash);
    ASSERT_TRUE(info.PlayerSquad.has_value());
    // The rating is recalculated from the squad inside the record, so the power and the army it
    // describes have to agree.
    EXPECT_EQ(info.PlayerArmyPower,
              p.Get<Meta::Managers::ArmyPowerCalculator>().CalculateRating(*info.PlayerSquad));
}

TEST(ArenaBattleStartedCommand, TheVipFlagIsTheSubscriptionAtTheCommandsTime) {
    Player p;
    // The subscription ends exactly at this second, and the end itself no longer counts as VIP.
    p.clock->SetTimestamp(kVipEnd);
    // Run sets the fixture's time; the processor is called directly here at the later one.
    using Processor = Meta::CommandProcessor::ICommandProcessor<ArenaBattleStartedCommand>;
    p.locator.GetInstance<Processor>()->Process(ArenaBattleStartedCommand("t", kEnemy.SerializedString()));
    ASSERT_TRUE(p.runner->prepared.has_value());
    EXPECT_EQ(p.runner->prepared->BattleStartTime, kVipEnd);
    EXPECT_FALSE(p.runner->prepared->IsVip);
}

TEST(ArenaBattleStartedCommand, ARefusedOrUnreadableFormationFailsBeforeAnyRecordIsBuilt) {
    struct Case {
        const char* name;
        bool refuse;
        std::optional<std::string> formation;
    };
    // The first case is stopped by the validator; the other three pass it and fail when the
    // formation is read. The token is logged in all four, which shows that validation comes before
    // parsing.
    for (const Case& c :
         {Case{"refused", true, kEnemy.SerializedString()}, Case{"not json", false, "{not json"},
          Case{"not a formation", false, "[1,2]"}, Case{"null", false, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        Player p;
        p.validator->refuse = c.refuse;
        const int32_t hash = StateHash(p);
        // The cases fail with different exception types, so what counts is that the command
        // throws, the runner stays untouched and the state keeps its hash.
        EXPECT_ANY_THROW(p.Run(ArenaBattleStartedCommand("t", c.formation)));
        EXPECT_EQ(p.validator->calls, Strings{"t"});
        EXPECT_TRUE(p.runner->calls.empty());
        EXPECT_EQ(StateHash(p), hash);
    }
}

TEST(ArenaBattleStartedCommand, ARunnerFailureFailsTheCommand) {
    Player p;
    // The fake runner refuses by returning a failed task, not by throwing, so the failure must
    // come back through the command's own task.
    p.runner->refuse = true;
    EXPECT_TRUE(p.Run(ArenaBattleStartedCommand("t", kEnemy.SerializedString())).IsFaulted());
}

// The first flag is the cancellation, the second the win. A cancelled battle leaves the runner's
// log empty.
TEST(ArenaBattleFinishedCommand, HandsTheOutcomeToTheRunnerUnlessCancelled) {
    Player p;
    EXPECT_TRUE(
        p.Run(ArenaBattleFinishedCommand("", true, false, "t", 0, std::nullopt)).IsCompletedSuccessfully());
    EXPECT_TRUE(p.runner->calls.empty());
    EXPECT_TRUE(p.Run(ArenaBattleFinishedCommand("device note", false, true, "t", 812, R"({"3":[]})"))
                    .IsCompletedSuccessfully());
    EXPECT_TRUE(
        p.Run(ArenaBattleFinishedCommand("", false, false, "u", 40, std::nullopt)).IsCompletedSuccessfully());
    // The note comes first in the command but last in the runner's call. The second entry ends in
    // a space because its note is empty, while its absent input is written as <null>.
    EXPECT_EQ(p.runner->calls, (Strings{R"(run t win 812 {"3":[]} device note)", "run u loss 40 <null> "}));
    p.runner->refuse = true;
    EXPECT_TRUE(p.Run(ArenaBattleFinishedCommand("", false, true, "t", 1, "{}")).IsFaulted());
}

}  // namespace
