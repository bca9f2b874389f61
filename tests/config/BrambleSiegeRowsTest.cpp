/*
 * Feeds small JSON tables to a registry and checks the rows that come out: chapters, locations,
 * units, star conditions and towers. Star conditions and towers exist as several kinds with a
 * table each, and composite tables join them behind a common interface. The tests follow
 * references between rows by address, and check the order of a composite and its refusal of
 * duplicate keys. JSON goes into the registry before the table that needs it is requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JsonFixtureRegistry.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/BsStarConditionCaptureAllConfig.h"
#include "config/battle/BsStarConditionCaptureConfig.h"
#include "config/battle/BsStarConditionCompleteLevelConfig.h"
#include "config/battle/BsStarConditionNoEnemyCaptureConfig.h"
#include "config/battle/BsStarConditionUpgradeTowerConfig.h"
#include "config/battle/BsTowerArcherLevelConfig.h"
#include "config/battle/BsTowerFactoryLevelConfig.h"
#include "config/battle/BsTowerIdConfig.h"
#include "config/battle/BsUnitConfig.h"
#include "config/economy/IntExtensionsFormat.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {
namespace {

using Testing::JsonFixtureRegistry;
using Testing::KeysOf;

// The closing tags are in crossed order, bold before colour, and the expected texts depend on
// exactly that. The string is spelled out here instead of calling the formatter, so the
// description tests do not check the formatter against itself.
std::string Bold(const std::string& number) {
    return "<b><color=$313649>" + number + "</b></color>";
}

TEST(BrambleSiegeRowsTest, ChapterLocationAndUnitRowsReadEveryMember) {
    JsonFixtureRegistry registry;
    registry.Files["resourceBundleTemplate"] =
        R"({"bs_map": {"Key": "bs_map"}, "bs_road": {"Key": "bs_road"}, "bs_imp": {"Key": "bs_imp"}})";
    registry.Files["rouletteLink"] = R"({"line_common": {"Key": "line_common"}})";
    // Two ways of having no target appear here: "bs_none" names a template that no table holds,
    // and the premium line is an empty string. Both references come out null, and the unresolved
    // name itself stays readable.
    registry.Files["bsChapter"] = R"({"ch1": {"Key": "ch1", "Order": 1, "LocationTemplate": "bs_map",
        "PreviewTemplate": "bs_none", "RequiredCampaignLevel": 4, "PremiumUnlockCost": 300,
        "CommonRewardLineId": "line_common", "PremiumRewardLineId": ""}})";
    // The empty array matters: it resolves to an empty list, unlike a missing member, for which
    // asking for the list throws.
    registry.Files["bsLocation"] = R"({"ch1_1": {"Key": "ch1_1", "Level": 2, "BattleDurationInSec": 180,
        "ChapterId": "ch1", "RoadTemplate": "bs_road", "FirstClearSoftAmount": 150, "starConditions": []}})";
    registry.Files["bsUnit"] =
        R"({"imp": {"Key": "imp", "Template": "bs_imp", "Speed": 2.5, "Attack": 1.25, "Hp": 3}})";

    const auto& chapter = *registry.BsChapterTable()->Item("ch1");
    EXPECT_EQ(chapter.Order(), 1);
    EXPECT_EQ(chapter.RequiredCampaignLevel(), 4);
    EXPECT_EQ(chapter.PremiumUnlockCost(), 300);
    EXPECT_EQ(chapter.LocationTemplateRef(), registry.ResourceBundleTemplateTable()->Item("bs_map"));
    EXPECT_EQ(chapter.PreviewTemplate(), "bs_none");
    EXPECT_EQ(chapter.PreviewTemplateRef(), nullptr);
    EXPECT_EQ(chapter.CommonRewardLineIdRef(), registry.RouletteLinkTable()->Item("line_common"));
    EXPECT_EQ(chapter.PremiumRewardLineIdRef(), nullptr);

    const auto& location = *registry.BsLocationTable()->Item("ch1_1");
    EXPECT_EQ(location.Level(), 2);
    EXPECT_EQ(location.BattleDurationInSec(), 180);
    EXPECT_EQ(location.FirstClearSoftAmount(), 150);
    // Comparing with the address of the chapter read earlier shows that the location points at
    // that same row.
    EXPECT_EQ(location.ChapterIdRef(), &chapter);
    EXPECT_EQ(location.RoadTemplateRef(), registry.ResourceBundleTemplateTable()->Item("bs_road"));
    EXPECT_TRUE(location.StarConditionsList().empty());

    const auto& unit = *registry.BsUnitTable()->Item("imp");
    EXPECT_EQ(unit.TemplateRef(), registry.ResourceBundleTemplateTable()->Item("bs_imp"));
    // The unit values are read as single-precision floats, and the whole number 3 in the JSON is
    // accepted for one of them.
    EXPECT_FLOAT_EQ(unit.Speed(), 2.5f);
    EXPECT_FLOAT_EQ(unit.Attack(), 1.25f);
    EXPECT_FLOAT_EQ(unit.Hp(), 3.0f);
}

// Supplies one or more rows for each of the five kinds of star condition, together with the texts
// their descriptions lead to.
class StarConditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A description takes three steps: the condition names a localization row, that row's
        // value names a text, and the text is a template. For "cap" this goes from bs_goal_capture
        // to txt_capture to "Capture {0} towers of level {1}", filled with 3 and 2.
        registry.Files["localization"] = R"({
            "bs_goal_capture": {"Key": "bs_goal_capture", "Value": "txt_capture"},
            "bs_goal_all": {"Key": "bs_goal_all", "Value": "txt_all"},
            "bs_goal_time": {"Key": "bs_goal_time", "Value": "txt_time"},
            "bs_goal_safe": {"Key": "bs_goal_safe", "Value": "txt_safe"},
            "bs_goal_upgrade": {"Key": "bs_goal_upgrade", "Value": "txt_upgrade"}})";
        // The upgrade text uses its second placeholder before the first, which shows that numbers
        // are placed by index and not by position: {0} is the count 4 and {1} the level 3. The
        // name in {every} is no valid index, so that text would not suit a formatter.
        registry.Texts = {{"txt_capture", "Capture {0} towers of level {1}"},
                          {"txt_all", "Hold {every} tower {0}"},
                          {"txt_time", "Win in {0} s"},
                          {"txt_safe", "Lose at most {0}"},
                          {"txt_upgrade", "{1}: {0} upgrades"}};
        // "cap_blank" has an empty description and "cap_lost" names a localization row that does
        // not exist. Both are expected to give an empty text, not an error.
        registry.Files["bsStarConditionCapture"] = R"({
            "cap": {"Key": "cap", "Description": "bs_goal_capture", "Count": 3, "Level": 2},
            "cap_blank": {"Key": "cap_blank", "Description": "", "Count": 1, "Level": 1},
            "cap_lost": {"Key": "cap_lost", "Description": "bs_goal_missing", "Count": 1, "Level": 1}})";
        registry.Files["bsStarConditionCaptureAll"] =
            R"({"all": {"Key": "all", "Description": "bs_goal_all"}})";
        registry.Files["bsStarConditionCompleteLevel"] =
            R"({"time": {"Key": "time", "Description": "bs_goal_time", "Seconds": 90}})";
        registry.Files["bsStarConditionNoEnemyCapture"] =
            R"({"safe": {"Key": "safe", "Description": "bs_goal_safe", "EnemyCaptureLimit": -1}})";
        registry.Files["bsStarConditionUpgradeTower"] =
            R"({"upgrade": {"Key": "upgrade", "Description": "bs_goal_upgrade", "Count": 4, "Level": 3}})";
    }

    // Looks the key up in the composite table and dereferences the result, so the key must exist.
    // It returns a reference to the row itself, which lets callers compare addresses.
    IBrambleSiegeStarCondition& Condition(const std::string& key) {
        return *registry.BsStarConditionTable()->Item(key);
    }

    JsonFixtureRegistry registry;
};

// All descriptions are read through the common interface, so the kind of a row decides which
// numbers it puts in. A limit of -1 is printed as it is, without a special meaning in the text.
TEST_F(StarConditionTest, EachKindDescribesItsNumbersInBold) {
    struct Case {
        const char* key;
        std::string description;
    };
    const Case cases[] = {
        {"cap", "Capture " + Bold("3") + " towers of level " + Bold("2")},
        {"all", "Hold {every} tower {0}"},  // never formatted, so its braces stay
        {"time", "Win in " + Bold("90") + " s"},
        {"safe", "Lose at most " + Bold("-1")},
        {"upgrade", Bold("3") + ": " + Bold("4") + " upgrades"},
        {"cap_blank", ""},
        {"cap_lost", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Condition(c.key).GetDescription(), c.description) << c.key;
    }
}

// The order is fixed by kind first: capture, capture all, complete level, no enemy capture,
// upgrade tower. Inside a kind the rows keep the order of their file. The cast in the address
// check turns the concrete row pointer into an interface pointer, so both sides have the same
// type.
TEST_F(StarConditionTest, TheCompositeJoinsTheFiveKindsInOrder) {
    EXPECT_EQ(KeysOf(*registry.BsStarConditionTable()),
              (std::vector<std::string>{"cap", "cap_blank", "cap_lost", "all", "time", "safe", "upgrade"}));
    // The composite holds the very rows of the member tables.
    EXPECT_EQ(&Condition("time"), static_cast<IBrambleSiegeStarCondition*>(
                                      registry.BsStarConditionCompleteLevelTable()->Item("time")));
}

// A key has to be unique across all kinds, not just inside one table, because the composite is
// looked up by key alone. The two "goal" rows are fine in their own tables and clash when they are
// joined.
TEST(BrambleSiegeStarConditionTableTest, AKeyInTwoKindsFailsTheComposite) {
    JsonFixtureRegistry registry;
    registry.Files["bsStarConditionCaptureAll"] = R"({"goal": {"Key": "goal"}})";
    registry.Files["bsStarConditionUpgradeTower"] = R"({"goal": {"Key": "goal", "Count": 1, "Level": 2}})";
    EXPECT_THROW(registry.BsStarConditionTable(), Ember::ArgumentException);
}

TEST_F(StarConditionTest, ALocationsStarsAreTheConditionsItsKeysName) {
    // The first list mixes usable keys with an empty one and an unknown one, the second repeats a
    // key, and the third row has no list at all.
    registry.Files["bsLocation"] = R"({
        "lv1": {"Key": "lv1", "starConditions": ["time", "", "nowhere", "cap"]},
        "lv2": {"Key": "lv2", "starConditions": ["all", "all"]},
        "lv3": {"Key": "lv3"}})";
    auto& locations = *registry.BsLocationTable();

    const auto& stars = locations.Item("lv1")->StarConditionsList();
    // The empty key and "nowhere" are skipped without leaving a gap, so four keys give two stars,
    // still in the written order. ASSERT is used because the next lines index into the list.
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0], &Condition("time"));
    EXPECT_EQ(stars[1], &Condition("cap"));
    // Asking again returns the same list object, so a reference taken earlier stays usable.
    EXPECT_EQ(&locations.Item("lv1")->StarConditionsList(), &stars);

    // Repeated keys are kept: "all" twice gives two pointers to one row.
    EXPECT_EQ(locations.Item("lv2")->StarConditionsList(),
              (std::vector<IBrambleSiegeStarCondition*>{&Condition("all"), &Condition("all")}));

    // Without "starConditions" there is no list to resolve.
    EXPECT_FALSE(locations.Item("lv3")->StarConditions().has_value());
    // A try block is used instead of EXPECT_THROW because the message is checked as well as the
    // type. If nothing is thrown, ADD_FAILURE makes the test fail.
    try {
        locations.Item("lv3")->StarConditionsList();
        ADD_FAILURE() << "a location without star conditions resolved a list";
    } catch (const Ember::InvalidOperationException& e) {
        // The message names the table, the row and the member, which is what is needed to find the
        // faulty config entry.
        EXPECT_STREQ(e.what(), "Table 'bsLocation', row 'lv3': StarConditionsList has no key list.");
    }
}

// Sets up two towers, an archer keep and a factory camp, with the unit and view rows they refer
// to.
class BsTowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Files["bsTowerId"] = R"({"keep": {"Key": "keep"}, "camp": {"Key": "camp"}})";
        registry.Files["bsUnit"] = R"({"imp": {"Key": "imp"}})";
        registry.Files["resourceBundleTemplate"] = R"({"keep_view": {"Key": "keep_view"}})";
        // "keep_1" fills in all its members for the reading test, while "keep_2" has just its key,
        // tower and level, so the remaining members may be left out.
        registry.Files["bsTowerArcherLevel"] = R"({
            "keep_1": {"Key": "keep_1", "TowerId": "keep", "Level": 1, "Capacity": 20, "Template": "keep_view",
                       "UnitDecreaseCooldownInSec": 0.5, "UnitId": "imp", "UpgradeCost": 10,
                       "UpgradeDurationInSeconds": 4.5, "Defence": 2, "Attack": 1.5,
                       "AttackCooldownInSec": 0.75, "AttackRadius": 6},
            "keep_2": {"Key": "keep_2", "TowerId": "keep", "Level": 2}})";
        // "keep_1b" is a factory row that repeats the tower and level of the archer row "keep_1"
        // under a different key. The empty template of "camp_1" is there to give a null reference.
        registry.Files["bsTowerFactoryLevel"] = R"({
            "camp_1": {"Key": "camp_1", "TowerId": "camp", "Level": 1, "Capacity": 30, "Template": "",
                       "UnitProduceCooldownInSec": 1.5, "UnitDecreaseCooldownInSec": 0.25, "UnitId": "imp",
                       "UpgradeCost": 15, "UpgradeDurationInSeconds": 6, "Defence": 1.5},
            "keep_1b": {"Key": "keep_1b", "TowerId": "keep", "Level": 1}})";
    }

    JsonFixtureRegistry registry;
};

// Archer rows come first and factory rows after them, each group in file order. Uniqueness applies
// to the row key and not to the tower and level, so "keep_1b" may stand beside "keep_1".
TEST_F(BsTowerTest, TheCompositeHoldsArchersThenFactoriesAndAllowsOnePairTwice) {
    auto& towers = *registry.BsTowerTable();
    EXPECT_EQ(KeysOf(towers), (std::vector<std::string>{"keep_1", "keep_2", "camp_1", "keep_1b"}));
    // keep_1 and keep_1b are one (TowerId, Level) pair: only the mode's grouping minds.
    EXPECT_EQ(towers.Item("keep_1")->TowerId(), towers.Item("keep_1b")->TowerId());
    EXPECT_EQ(towers.Item("keep_1")->Level(), towers.Item("keep_1b")->Level());
}

// The reverse of the pair that is allowed: here the towers differ, but the shared key "t1" is
// enough to make joining the tables throw.
TEST(BsTowerTableTest, EqualKeysOfTheTwoKindsFailTheComposite) {
    JsonFixtureRegistry registry;
    registry.Files["bsTowerArcherLevel"] = R"({"t1": {"Key": "t1", "TowerId": "keep", "Level": 1}})";
    registry.Files["bsTowerFactoryLevel"] = R"({"t1": {"Key": "t1", "TowerId": "camp", "Level": 1}})";
    EXPECT_THROW(registry.BsTowerTable(), Ember::ArgumentException);
}

// The shared members are read through the interface for one tower of each kind. The members that
// belong to one kind are read from its concrete row, since the interface reference is not used for
// them.
TEST_F(BsTowerTest, BothKindsAnswerTheTowerInterfaceAndKeepTheirOwnMembers) {
    auto& towers = *registry.BsTowerTable();
    const auto& archer = *registry.BsTowerArcherLevelTable()->Item("keep_1");
    const auto& factory = *registry.BsTowerFactoryLevelTable()->Item("camp_1");
    const auto* unit = registry.BsUnitTable()->Item("imp");

    // The template is held as a pointer to the expected row, where null means that the tower has
    // no template.
    struct Expected {
        const char* key;
        const char* towerId;
        int32_t level, capacity;
        const ResourceBundleTemplateConfig* templateRow;
        float decrease;
        int32_t upgradeCost;
        float defence, upgradeDuration;
    };
    const Expected cases[] = {
        {"keep_1", "keep", 1, 20, registry.ResourceBundleTemplateTable()->Item("keep_view"), 0.5f, 10, 2.0f,
         4.5f},
        {"camp_1", "camp", 1, 30, nullptr, 0.25f, 15, 1.5f, 6.0f},
    };
    for (const auto& c : cases) {
        // Lookup goes through the composite, so this also checks that a row keeps its values and
        // references when seen as a plain tower.
        const IBsTower& tower = *towers.Item(c.key);
        EXPECT_EQ(tower.TowerId(), c.towerId) << c.key;
        EXPECT_EQ(tower.Level(), c.level) << c.key;
        EXPECT_EQ(tower.Capacity(), c.capacity) << c.key;
        EXPECT_EQ(tower.TemplateRef(), c.templateRow) << c.key;
        EXPECT_EQ(tower.UnitIdRef(), unit) << c.key;
        EXPECT_FLOAT_EQ(tower.UnitDecreaseCooldownInSec(), c.decrease) << c.key;
        EXPECT_EQ(tower.UpgradeCost(), c.upgradeCost) << c.key;
        EXPECT_FLOAT_EQ(tower.Defence(), c.defence) << c.key;
        EXPECT_FLOAT_EQ(tower.UpgradeDurationInSeconds(), c.upgradeDuration) << c.key;
    }

    // The tower id is available both as text and as a reference; the text was compared in the
    // loop, and here the reference must reach the row of the id table.
    EXPECT_EQ(archer.TowerIdRef(), registry.BsTowerIdTable()->Item("keep"));
    EXPECT_FLOAT_EQ(archer.Attack(), 1.5f);
    EXPECT_FLOAT_EQ(archer.AttackCooldownInSec(), 0.75f);
    EXPECT_FLOAT_EQ(archer.AttackRadius(), 6.0f);
    EXPECT_FLOAT_EQ(factory.UnitProduceCooldownInSec(), 1.5f);
}

// Pins the exact markup that the condition descriptions rely on. The minus sign belongs to the
// number and stays inside the tags.
TEST(IntExtensionsFormatTest, FormatAsBoldWrapsTheDecimalTextInCrossedTags) {
    EXPECT_EQ(IntExtensionsFormat::FormatAsBold(42), "<b><color=$313649>42</b></color>");
    EXPECT_EQ(IntExtensionsFormat::FormatAsBold(-7), "<b><color=$313649>-7</b></color>");
}

}  // namespace
}  // namespace Model::Configs
