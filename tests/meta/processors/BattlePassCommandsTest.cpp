// The battle pass commands: the arena ones wait for the host's validator, and a refused or
// unfinished validation fails the command before anything changes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../progression/BattlePassFixture.h"
#include "meta/cheats/processors/CheatAddBattlePassExperienceProcessor.h"
#include "meta/progression/processors/BattlePassArenaActivateCommandProcessor.h"
#include "meta/progression/processors/BattlePassArenaReceiveRewardCommandProcessor.h"
#include "meta/progression/processors/BattlePassArenaResetCommandProcessor.h"
#include "meta/progression/processors/BattlePassArenaUnlockCommandProcessor.h"
#include "meta/progression/processors/BattlePassReceiveRewardCommandProcessor.h"
#include "records/RecordJson.h"

namespace {

using namespace Meta::CommandProcessor;
using namespace Meta::CommandProcessor::Commands::BattlePass;

// Couples the battle pass services with processors built on demand, so a test drives real commands
// and reads the outcome from the save, the wallet and the doubles.
struct BattlePassCommandsTest : ::testing::Test, BattlePassTesting::BattlePasses {
    template <class P>
    P& Processor() {
        auto processor = std::make_shared<P>();
        processor->Initialize(locator);
        // The vector shares ownership, so the returned reference stays valid for the life of the
        // fixture. Later calls may reallocate the vector, but that moves the pointers and not the
        // processors.
        processors.push_back(processor);
        return *processor;
    }
    // Takes the arena section as text, so comparing two snapshots shows a change in any written
    // field, not just in those a test names.
    std::string ArenaJson() { return Meta::Records::Json::Write(ArenaSave()); }

    std::vector<std::shared_ptr<Meta::Core::ServiceLocation::IService>> processors;
};

TEST_F(BattlePassCommandsTest, ArenaCommandsRunOnlyAfterTheValidatorAccepts) {
    Processor<BattlePassArenaUnlockCommandProcessor>().Process({}).ThrowIfFaulted();
    EXPECT_TRUE(Arena().IsUnlocked());
    auto& activate = Processor<BattlePassArenaActivateCommandProcessor>();
    auto& claim = Processor<BattlePassArenaReceiveRewardCommandProcessor>();

    // Taken after the unlock, since the refused and the pending activation must both leave exactly
    // this state.
    const std::string locked = ArenaJson();
    validator->result = CommandTask::Failed(std::make_exception_ptr(std::runtime_error("bad signature")));
    EXPECT_TRUE(activate.Process(BattlePassArenaActivateCommand("small", 5, std::nullopt)).IsFaulted());
    // A pending result is a host that has not answered yet: the command must neither finish nor
    // touch the save.
    validator->result = CommandTask::Pending();
    EXPECT_FALSE(activate.Process(BattlePassArenaActivateCommand("small", 5, "sig")).IsCompleted());
    EXPECT_EQ(ArenaJson(), locked);
    EXPECT_FALSE(Arena().IsActive());

    validator->result = CommandTask::Completed();
    EXPECT_TRUE(activate.Process(BattlePassArenaActivateCommand("small", 5, "sig")).IsCompletedSuccessfully());
    EXPECT_EQ(ArenaSave().CurrentBattlePassLinkId, "small");
    EXPECT_EQ(ArenaSave().CurrentBattlePassId, 5);
    // One entry per attempt, whatever its outcome; the first carried no signature, which the
    // double records as a marker text.
    EXPECT_EQ(validator->calls, (std::vector<std::pair<std::string, std::string>>{
                                    {"small", "<null>"}, {"small", "sig"}, {"small", "sig"}}));

    // With steps of 50, 60 points give 60 / 50 + 1 = 2, the level claimed below.
    ArenaSave().Experience = 60;  // level 2
    const std::string active = ArenaJson();
    validator->result = CommandTask::Failed(std::make_exception_ptr(std::runtime_error("bad signature")));
    EXPECT_TRUE(claim.Process(BattlePassArenaReceiveRewardCommand("small", "sig2", 2, false)).IsFaulted());
    EXPECT_EQ(ArenaJson(), active);
    EXPECT_EQ(Balance("gold"), 0);
    validator->result = CommandTask::Completed();
    EXPECT_TRUE(claim.Process(BattlePassArenaReceiveRewardCommand("small", "sig2", 2, false)).IsCompletedSuccessfully());
    // The free row of level 2 pays 250 gold, and the claimed level goes into the free list.
    EXPECT_EQ(ArenaSave().GatheredRewardsFree, std::vector<int32_t>{2});
    EXPECT_EQ(Balance("gold"), 250);
    EXPECT_EQ(validator->calls.back(), (std::pair<std::string, std::string>{"small", "sig2"}));

    Processor<BattlePassArenaResetCommandProcessor>().Process({}).ThrowIfFaulted();
    EXPECT_FALSE(Arena().IsActive());
    EXPECT_EQ(ArenaSave().CurrentBattlePassId, -1);
}

TEST_F(BattlePassCommandsTest, TheRegularClaimRunsOnTheRegularPass) {
    Regular().ActivateFirstTime();
    RegularSave().Experience = 100;  // level 3
    // Upgraded first, because the claim is for the premium row of level 3 (100 / 50 + 1), worth 20
    // gems.
    Regular().Upgrade(0);
    auto& claim = Processor<BattlePassReceiveRewardCommandProcessor>();
    EXPECT_TRUE(claim.Process(BattlePassReceiveRewardCommand(3, true)).IsCompletedSuccessfully());
    EXPECT_EQ(RegularSave().GatheredRewardsPremium, std::vector<int32_t>{3});
    EXPECT_EQ(Balance("gems"), 20);
    // A repeated claim throws out of Process itself, unlike a refused validation, which comes back
    // as a faulted task.
    EXPECT_THROW(claim.Process(BattlePassReceiveRewardCommand(3, true)), Ember::GameLogicMetaException);
    EXPECT_TRUE(validator->calls.empty());
}

TEST_F(BattlePassCommandsTest, TheExperienceCheatReachesThePassOfItsType) {
    using Commands::Cheats::CheatAddBattlePassExperience;
    auto& cheat = Processor<Commands::Cheats::CheatAddBattlePassExperienceProcessor>();
    cheat.Process(CheatAddBattlePassExperience("season_pass", 40)).ThrowIfFaulted();
    cheat.Process(CheatAddBattlePassExperience("arena_pass", 7)).ThrowIfFaulted();
    EXPECT_EQ(RegularSave().Experience, 40);
    EXPECT_EQ(ArenaSave().Experience, 7);
    // Points of the regular pass also reach the quest point watcher; the 7 arena points do not.
    EXPECT_EQ(watcher->added, std::vector<int32_t>{40});
    // A null type is an error and does not fall back to one of the passes.
    EXPECT_THROW(cheat.Process(CheatAddBattlePassExperience(std::nullopt, 1)), Ember::ArgumentException);
}

}  // namespace
