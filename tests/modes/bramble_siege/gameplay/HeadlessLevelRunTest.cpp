/*
 * Plays whole levels without views and checks the outcome through the returned result. The fixture
 * supplies the bundled tables, and each run is described by an options object holding the
 * location, seed, time cap and bots. The tests cover completion, repeatability, the time cap,
 * refused input and the text of the result line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundledGameData.h"
#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/BsLocationConfig.h"
#include "modes/bramble_siege/gameplay/HeadlessLevelRun.h"

namespace BrambleSiege::Gameplay {
namespace {

class HeadlessLevelRunTest : public ::testing::Test {
protected:
    // Keys come from the location table itself, so a newly added location is played without
    // editing the tests.
    std::vector<std::string> LocationKeys() {
        std::vector<std::string> keys;
        for (const auto& entry : *data_.Configs().BsLocationTable()) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // GoogleTest builds a new fixture for each test, so the static data sources are set up and
    // reset around every one of them.
    Testing::BundledGameData data_;
};

TEST_F(HeadlessLevelRunTest, BotsPlayEveryBundledLevelToAResult) {
    const auto keys = LocationKeys();
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        for (int32_t seed : {1, 7, 42}) {
            SCOPED_TRACE(key + " seed " + std::to_string(seed));
            HeadlessLevelOptions options;
            options.LocationKey = key;
            options.Seed = seed;
            const HeadlessLevelResult result = HeadlessLevelRun::Run(data_.Configs(), options);
            EXPECT_TRUE(result.Finished);
            EXPECT_NE(result.State, Data::BattlefieldState::Battle);
            EXPECT_LE(result.Time, 600.0f);
            EXPECT_FALSE(result.Captures.empty());
        }
    }
}

TEST_F(HeadlessLevelRunTest, TheSameSeedAndStepGiveTheSameRun) {
    HeadlessLevelOptions options;
    options.LocationKey = "bs_chapter_1_level_1";
    options.Seed = 5;
    const HeadlessLevelResult first = HeadlessLevelRun::Run(data_.Configs(), options);
    const HeadlessLevelResult second = HeadlessLevelRun::Run(data_.Configs(), options);
    EXPECT_EQ(first.Captures, second.Captures);
    EXPECT_EQ(first.ResultLine(), second.ResultLine());
    // A changed seed must change the captures; otherwise the equalities above would also pass for
    // a run that ignored its seed.
    options.Seed = 6;
    const HeadlessLevelResult other = HeadlessLevelRun::Run(data_.Configs(), options);
    EXPECT_NE(first.Captures, other.Captures);
}

TEST_F(HeadlessLevelRunTest, TheTimeCapEndsARunUnfinished) {
    HeadlessLevelOptions options;
    options.LocationKey = "bs_chapter_1_level_1";
    options.MaxTime = 2.0f;
    const HeadlessLevelResult result = HeadlessLevelRun::Run(data_.Configs(), options);
    EXPECT_FALSE(result.Finished);
    // Searching backwards from position 0 makes this a starts-with test. Only "2." is fixed, so
    // the time may pass the cap by part of a step: 2.000 and 2.033 would both match.
    EXPECT_EQ(result.ResultLine().rfind("Unfinished after 2.", 0), 0u) << result.ResultLine();
}

TEST_F(HeadlessLevelRunTest, BadNamesAndSidesAreRefused) {
    struct BadCase {
        const char* name;
        std::string location;
        std::string self;
        std::vector<std::string> enemies;
    };
    // After the first case the location is valid, so the throw comes from a bot name. The last two
    // names belong to real bots and are refused only for the side they are put on.
    const BadCase cases[] = {
        {"unknown location", "bs_nowhere", "player", {}},
        {"a path as the bot", "bs_chapter_1_level_1", "../bots/player", {}},
        {"an empty enemy", "bs_chapter_1_level_1", "player", {""}},
        {"the enemy's bot on our side", "bs_chapter_1_level_1", "enemy", {}},
        {"our bot on the enemy's side", "bs_chapter_1_level_1", "player", {"player"}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessLevelOptions options;
        options.LocationKey = c.location;
        options.SelfBot = c.self;
        options.EnemyBots = c.enemies;
        EXPECT_THROW(HeadlessLevelRun::Run(data_.Configs(), options), Ember::ArgumentException);
    }
    // A well-formed name with no document behind it raises a different exception type from the
    // cases above, so it is checked apart.
    HeadlessLevelOptions missing;
    missing.LocationKey = "bs_chapter_1_level_1";
    missing.SelfBot = "no_such_bot";
    EXPECT_THROW(HeadlessLevelRun::Run(data_.Configs(), missing), Ember::FormatException);
}

// Times print with three decimals, so 81.5 becomes 81.500, and an empty star list still prints its
// brackets.
TEST(HeadlessLevelResultTest, TheResultLine) {
    HeadlessLevelResult result;
    result.Finished = true;
    result.State = Data::BattlefieldState::Win;
    result.Time = 81.5f;
    result.Captured = 4;
    result.Stars = {0, 2};
    EXPECT_EQ(result.ResultLine(), "Win after 81.500 s, captured 4, stars [0, 2]");
    result.State = Data::BattlefieldState::Lose;
    result.Stars.clear();
    EXPECT_EQ(result.ResultLine(), "Lose after 81.500 s, captured 4, stars []");
}

}  // namespace
}  // namespace BrambleSiege::Gameplay
