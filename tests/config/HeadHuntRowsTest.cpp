/*
 * Checks head hunt rows read from small JSON tables: plain members, references to rows of other
 * tables, and the levels gathered under a set or a mode. The table texts go into the registry's
 * Files before the first getter call, since the registry parses a table once and keeps the result.
 * The two groupings differ: a level set sorts by Order and numbers levels by position, while a
 * mode keys them by their own Level value and keeps file order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "JsonFixtureRegistry.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/HeadHunt2LevelConfig.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "config/battle/HeadHunt2ModeConfig.h"
#include "config/battle/HeadHunt2RoulleteConfig.h"
#include "config/battle/HeadHuntLevelConfig.h"
#include "config/battle/HeadHuntModeConfig.h"
#include "config/battle/LocationConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {
namespace {

using Testing::JsonFixtureRegistry;

// Each level of a map as (map key, level row key), in map order.
template <typename Map>
std::vector<std::pair<int32_t, std::string>> LevelKeys(const Map& levels) {
    std::vector<std::pair<int32_t, std::string>> keys;
    // The vector keeps the map's iteration order, so comparing two results checks the order of the
    // levels as well as their keys.
    for (auto&& entry : levels)
        keys.emplace_back(entry.first, entry.second->Key());
    return keys;
}

// Offers three sets in one mode: SetA with every member filled, SetB with two levels of equal
// Order, and SetC with no levels at all.
class LevelSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These three tables hold the targets of SetA's ModeId and RibbonColor and of a10's
        // LocationId; without them the reference checks would have no row to find.
        registry.Files["headHunt2Mode"] = R"({"normal": {"Key": "normal", "Order": 1}})";
        registry.Files["color"] = R"({"gold": {"Key": "gold"}})";
        registry.Files["location"] = R"({"glade": {"Key": "glade"}})";
        registry.Files["headHunt2LevelSet"] = R"({
            "SetA": {"Key": "SetA", "ModeId": "normal", "Title": "hh_set_a", "Duration": 86400, "CounterId": "hh_counter",
                     "MinCounter": 0, "MaxCounter": 9, "Background": "hh_bg", "RibbonTitle": "hh_ribbon",
                     "RibbonColor": "gold", "LocationTemplateId": "hh_glade"},
            "SetB": {"Key": "SetB", "ModeId": "normal"},
            "SetC": {"Key": "SetC", "ModeId": "normal"}})";
        // File order and Order disagree here: SetA's rows come as a30, a10, a20, so a map built
        // without sorting would start with a30.
        registry.Files["headHunt2Level"] = R"({
            "a30": {"Key": "a30", "LevelSetId": "SetA", "Order": 30},
            "b5x": {"Key": "b5x", "LevelSetId": "SetB", "Order": 5},
            "a10": {"Key": "a10", "LevelSetId": "SetA", "LocationId": "glade", "Order": 10, "Power": 1200,
                    "SoftReward": 50, "HardReward": 2, "FormationKey": "wolves"},
            "b1":  {"Key": "b1", "LevelSetId": "SetB", "Order": 1},
            "seta": {"Key": "seta", "LevelSetId": "seta", "Order": 1},
            "a20": {"Key": "a20", "LevelSetId": "SetA", "Order": 20},
            "b5y": {"Key": "b5y", "LevelSetId": "SetB", "Order": 5},
            "lower": {"Key": "lower", "LevelSetId": "setA", "Order": 15}})";
    }

    // The key must exist, because the result of Item is dereferenced without a check.
    HeadHunt2LevelSetConfig& Set(const std::string& key) {
        return *registry.HeadHunt2LevelSetTable()->Item(key);
    }

    // gtest builds a new fixture object for each test, so a table cached by one test is not seen
    // by the next.
    JsonFixtureRegistry registry;
};

TEST_F(LevelSetTest, ASetAndItsLevelsReadEveryMember) {
    const auto& set = Set("SetA");
    // Compares pointers, so the reference has to lead to the very row held by the mode table, not
    // to an equal copy.
    EXPECT_EQ(set.ModeIdRef(), registry.HeadHunt2ModeTable()->Item("normal"));
    EXPECT_EQ(set.Title(), "hh_set_a");
    EXPECT_EQ(set.Duration(), 86400);
    EXPECT_EQ(set.CounterId(), "hh_counter");
    EXPECT_EQ(set.MinCounter(), 0);
    EXPECT_EQ(set.MaxCounter(), 9);
    EXPECT_EQ(set.Background(), "hh_bg");
    EXPECT_EQ(set.RibbonTitle(), "hh_ribbon");
    EXPECT_EQ(set.RibbonColorRef(), registry.ColorTable()->Item("gold"));
    EXPECT_EQ(set.LocationTemplateId(), "hh_glade");

    const auto& level = *registry.HeadHunt2LevelTable()->Item("a10");
    // The set was taken by reference from its table, so its address shows that the level points
    // back to the same row.
    EXPECT_EQ(level.LevelSetIdRef(), &set);
    EXPECT_EQ(level.LocationIdRef(), registry.LocationTable()->Item("glade"));
    EXPECT_EQ(level.Power(), 1200);
    EXPECT_EQ(level.SoftReward(), 50);
    EXPECT_EQ(level.HardReward(), 2);
    EXPECT_EQ(level.FormationKey(), "wolves");
}

TEST_F(LevelSetTest, LevelsAreKeyedByTheirPositionInOrder) {
    using Keys = std::vector<std::pair<int32_t, std::string>>;
    struct Case {
        const char* set;
        Keys levels;
    };
    const Case cases[] = {
        // Keys are positions, not Order values; "seta" and "setA" levels differ in case and stay out.
        {"SetA", {{1, "a10"}, {2, "a20"}, {3, "a30"}}},
        // Equal Order keeps file order.
        {"SetB", {{1, "b1"}, {2, "b5x"}, {3, "b5y"}}},
        {"SetC", {}},
    };
    for (const auto& c : cases) {
        auto& set = Set(c.set);
        EXPECT_EQ(LevelKeys(set.Levels()), c.levels) << c.set;
        // The round size follows from the levels found: 3 for SetA and SetB, 0 for SetC.
        EXPECT_EQ(set.LevelsInRound(), static_cast<int32_t>(c.levels.size())) << c.set;
        // Two calls must return the same map object, so a reference kept by a caller still matches
        // later calls.
        EXPECT_EQ(&set.Levels(), &set.Levels()) << c.set;
    }
}

TEST(HeadHunt2RoulleteTest, ARowReadsItsLineAndCounterRange) {
    JsonFixtureRegistry registry;
    registry.Files["rouletteLink"] = R"({"hh_line": {"Key": "hh_line"}})";
    registry.Files["headHunt2Roullete"] = R"({"r1": {"Key": "r1", "RouletteLinkId": "hh_line",
        "CounterId": "hh_counter", "MinCounter": 3, "MaxCounter": 8}})";
    const auto& row = *registry.HeadHunt2RoulleteTable()->Item("r1");
    // The row reports the same name that serves as its key in Files, so this spelling has to
    // change in both places or the table reads as empty.
    EXPECT_EQ(row.ConfigName(), "headHunt2Roullete");
    EXPECT_EQ(row.RouletteLinkIdRef(), registry.RouletteLinkTable()->Item("hh_line"));
    EXPECT_EQ(row.CounterId(), "hh_counter");
    EXPECT_EQ(row.MinCounter(), 3);
    EXPECT_EQ(row.MaxCounter(), 8);
}

// Offers three modes: one with levels out of order, one with two rows for the same level, and one
// with none.
class FirstFormModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Files["headHuntMode"] = R"({
            "hunt": {"Key": "hunt", "LevelsPerRound": 3, "RoundsCount": 2},
            "twice": {"Key": "twice"},
            "empty": {"Key": "empty"}})";
        // The row "other" names "Hunt" with a capital, so it must not join "hunt", even though its
        // Level 2 would fit the gap between 1 and 3.
        registry.Files["headHuntLevel"] = R"({
            "h3": {"Key": "h3", "HeadHuntModeId": "hunt", "Level": 3},
            "h1": {"Key": "h1", "HeadHuntModeId": "hunt", "Level": 1, "Power": 900, "SoftReward": 40,
                   "HardReward": 1, "FormationKey": "boars"},
            "other": {"Key": "other", "HeadHuntModeId": "Hunt", "Level": 2},
            "t1": {"Key": "t1", "HeadHuntModeId": "twice", "Level": 1},
            "t1again": {"Key": "t1again", "HeadHuntModeId": "twice", "Level": 1}})";
    }

    HeadHuntModeConfig& Mode(const std::string& key) { return *registry.HeadHuntModeTable()->Item(key); }

    JsonFixtureRegistry registry;
};

TEST_F(FirstFormModeTest, LevelsAreKeyedByTheirLevelInFileOrder) {
    auto& hunt = Mode("hunt");
    EXPECT_EQ(hunt.LevelsPerRound(), 3);
    EXPECT_EQ(hunt.RoundsCount(), 2);
    using Keys = std::vector<std::pair<int32_t, std::string>>;
    // h3 stays first because it comes first in the file, and its key is its Level, 3, not its
    // position, 1.
    EXPECT_EQ(LevelKeys(hunt.Levels()), (Keys{{3, "h3"}, {1, "h1"}}));
    EXPECT_TRUE(Mode("empty").Levels().Count() == 0);

    // Item takes the Level value, not an index: 1 finds h1, which is second in the map.
    const auto& level = *hunt.Levels().Item(1);
    EXPECT_EQ(level.HeadHuntModeIdRef(), &hunt);
    EXPECT_EQ(level.Power(), 900);
    EXPECT_EQ(level.SoftReward(), 40);
    EXPECT_EQ(level.HardReward(), 1);
    EXPECT_EQ(level.FormationKey(), "boars");
}

// The rows t1 and t1again both claim Level 1, so the second one cannot be added under its key.
TEST_F(FirstFormModeTest, ALevelSeenTwiceFailsEveryCall) {
    auto& twice = Mode("twice");
    EXPECT_THROW(twice.Levels(), Ember::ArgumentException);
    // The repeated call checks that a failed build leaves no half-filled map behind to be returned
    // as if it were complete.
    EXPECT_THROW(twice.Levels(), Ember::ArgumentException);
}

}  // namespace
}  // namespace Model::Configs
