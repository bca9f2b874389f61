/*
 * Checks the arithmetic of an experience line and the claim of its rewards against a small line
 * held in memory. Levels count from 1 while thresholds are indexed from 0, so level n begins at
 * thresholds[n - 1], and level 0 means that the first threshold is not reached. One test object
 * plays every role the two helpers ask for, so a claim made through them can be read back directly
 * from its fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "base/Exceptions.h"
#include "meta/progression/ExperienceLineHelper.h"
#include "records/modes/ModesCommands.h"
#include "records/progression/ProgressionCommands.h"

namespace {

using namespace Meta::Support::ExperienceLine;
using Meta::CommandProcessor::Commands::Missions2::Missions2ReceiveRewardExperienceCommand;
using Meta::CommandProcessor::Commands::Race::RaceReceiveRewardCommand;

// One in-test owner of a line: thresholds, experience and a gathered set.
struct TestLine : IExperienceLineDataProvider,
                  IExperienceLineDataRewardProvider,
                  IExperienceLineDataRewardReceiver,
                  IExperienceLineReceiveCommandGenerator {
    // Kept in ascending order by the tests; equal neighbours are allowed.
    std::vector<int32_t> thresholds;
    int32_t experience = 0;
    std::set<int32_t> gathered;
    // A list and not a set, so that a reward granted twice would show as two entries.
    std::vector<int32_t> granted;
    bool wrongCommandType = false;

    int32_t GetExperience() const override { return experience; }
    // at() throws outside the line, so a helper that looks up a bad index fails the test instead
    // of reading stray memory.
    int32_t GetLevelData(int32_t i) const override { return thresholds.at(static_cast<size_t>(i)); }
    int32_t GetAvailableRewardsCount() const override { return 0; }
    int32_t Length() const override { return static_cast<int32_t>(thresholds.size()); }
    int32_t MaxLevel() const override { return Length(); }

    const Model::Configs::IRewardLine* GetLevelReward(int32_t) const override { return nullptr; }
    bool IsRewardGathered(int32_t level) const override { return gathered.count(level) != 0; }

    void MarkRewardGathered(int32_t level) override { gathered.insert(level); }
    void GatherReward(int32_t level) override {
        // The mark must already be written when the grant runs.
        EXPECT_TRUE(gathered.count(level));
        granted.push_back(level);
    }

    std::unique_ptr<IExperienceLineReceiveRewardCommand> GetReceiveRewardCommand(int32_t level) const override {
        // This command fits the shared interface but is not the type the helper was built for.
        if (wrongCommandType) return std::make_unique<RaceReceiveRewardCommand>(std::nullopt, level);
        return std::make_unique<Missions2ReceiveRewardExperienceCommand>(level);
    }
};

using Helper = ExperienceLineHelper<Missions2ReceiveRewardExperienceCommand>;

TEST(ExperienceLineTest, LevelByExperienceStopsAtFirstThresholdAbove) {
    TestLine line;
    // With 5 listed twice, experience 5 passes both thresholds and goes from level 1 straight to
    // 3. Anything past 20 stays at level 4.
    line.thresholds = {0, 5, 5, 20};
    Helper helper(line, line, line, "hint");
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 1}, {4, 1}, {5, 3}, {19, 3}, {20, 4}, {1000, 4}};
    for (auto [experience, level] : cases) {
        EXPECT_EQ(helper.GetLevelByExperience(experience), level) << experience;
    }
    line.experience = 7;
    EXPECT_EQ(helper.GetCurrentLevel(), 3);
    // Level 3 starts at 5, so 7 leaves 2 within the level.
    EXPECT_EQ(helper.GetCurrentLevelExperience(), 2);
    EXPECT_EQ(helper.MaxLevel(), 4);
}

TEST(ExperienceLineTest, BelowFirstThresholdReadsLevelZeroAsMinusOne) {
    TestLine line;
    line.thresholds = {3, 8};
    line.experience = 1;
    Helper helper(line, line, line, "hint");
    EXPECT_EQ(helper.GetCurrentLevel(), 0);
    // Level 0 has no threshold and reads as -1, which gives 1 - (-1) = 2.
    EXPECT_EQ(helper.GetCurrentLevelExperience(), 2);
}

TEST(ExperienceLineTest, ThresholdLookupsStayInsideTheLine) {
    TestLine line;
    line.thresholds = {0, 10, 25};
    Helper helper(line, line, line, "hint");
    EXPECT_EQ(helper.GetExperienceForLevel(0), -1);
    EXPECT_EQ(helper.GetExperienceForLevel(4), -1);
    EXPECT_EQ(helper.GetExperienceForLevel(-5), -1);
    EXPECT_EQ(helper.GetExperienceForLevel(1), 0);
    EXPECT_EQ(helper.GetExperienceForLevel(3), 25);
    EXPECT_EQ(helper.GetExperienceForNextLevel(1), 10);
    EXPECT_EQ(helper.GetExperienceForNextLevel(2), 25);
    EXPECT_EQ(helper.GetExperienceForNextLevel(3), 25);
    // Past the end the lookup for the next level settles on the last threshold, 25, whereas the
    // plain lookup answers -1.
    EXPECT_EQ(helper.GetExperienceForNextLevel(9), 25);
}

TEST(ExperienceLineTest, RewardAvailableOnlyWhenReachedAndNotGathered) {
    TestLine line;
    line.thresholds = {0, 10, 25};
    // 12 reaches level 2 (from 10) but not level 3 (from 25), so each of the three levels shows a
    // different case.
    line.experience = 12;
    line.gathered = {1};
    Helper helper(line, line, line, "hint");
    EXPECT_FALSE(helper.IsRewardAvailable(1));
    EXPECT_TRUE(helper.IsRewardAvailable(2));
    EXPECT_FALSE(helper.IsRewardAvailable(3));
}

TEST(ExperienceLineTest, GetCommandChecksTheCommandType) {
    TestLine line;
    line.thresholds = {0};
    Helper helper(line, line, line, "hint");
    // The line has a single level, yet a command for level 2 is built: GetCommand does not check
    // the range.
    auto command = helper.GetCommand(2);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Level, 2);
    line.wrongCommandType = true;
    // A mismatched type gives null and no exception, so callers have to test the result.
    EXPECT_EQ(helper.GetCommand(2), nullptr);
}

TEST(ExperienceLineTest, SecondClaimFailsAndChangesNothing) {
    TestLine line;
    line.thresholds = {0, 10};
    // Exactly the threshold of level 2, which is already enough to claim it.
    line.experience = 10;
    Helper helper(line, line, line, "hint");
    ExperienceLineReceiveRewardHelper<Missions2ReceiveRewardExperienceCommand> receive(helper, line);
    receive.TryReceiveReward(2);
    EXPECT_EQ(line.gathered, (std::set<int32_t>{2}));
    try {
        receive.TryReceiveReward(2);
        FAIL() << "second claim accepted";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_STREQ(e.what(), "Reward is already gathered: 2");
    }
    EXPECT_EQ(line.gathered, (std::set<int32_t>{2}));
    // A single entry shows that the second claim threw before the grant.
    EXPECT_EQ(line.granted, (std::vector<int32_t>{2}));
}

}  // namespace
