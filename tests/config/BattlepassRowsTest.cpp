// Battle pass rows: the members each row reads and the references that tie a pass's link to
// its levels, style, settings, quests, art and featured unit.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "config/LocalizationConfig.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnit.h"
#include "config/economy/BattlepassArenaSettingsConfig.h"
#include "config/economy/BattlepassConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassScheduleConfig.h"
#include "config/economy/BattlepassSettingsConfig.h"
#include "config/economy/BattlepassStyleConfig.h"
#include "config/economy/IRewardBattlePass.h"
#include "config/economy/QuestNodeConfig.h"
#include "config/economy/QuestRatioScheduleConfig.h"
#include "config/economy/QuestSetSpecialConfig.h"
#include "config/economy/ResourceConfig.h"
#include "config/economy/RewardChestConfig.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// The macro must expand to a string literal, because the two adjacent literals are joined into one
// path at compile time.
constexpr const char* kEmpty = EMBER_SOURCE_DIR "/tests/config/no-such-folder";

// Holds the rows that passes refer to. A test adds the table it is about with SetTable and only
// then asks the manager for tables, so the rows are in place when they are read.
class BattlepassRowsTest : public ::testing::Test {
protected:
    // Most of these rows carry nothing but a key, which is enough for a reference to find them.
    // The key member is spelled "key" in localization, rewardChest and hero, and "Key" in the
    // other tables.
    void SetUp() override {
        manager.SetTable("localization", R"({"title": {"key": "title", "value": "title"}})");
        manager.SetTable("resource",
                         R"({"bg": {"Key": "bg"}, "popup": {"Key": "popup"}, "offer": {"Key": "offer"},
                                         "levels": {"Key": "levels"}})");
        manager.SetTable("rewardChest", R"({"chest": {"key": "chest"}})");
        manager.SetTable("hero", R"({"knight": {"key": "knight"}})");
        manager.SetTable("questNode", R"({"node": {"Key": "node"}})");
        manager.SetTable("questSetSpecial", R"({"special": {"Key": "special"}})");
        manager.SetTable("questRatioSchedule", R"({"ratio": {"Key": "ratio"}})");
        // The four backgrounds name four different resources, so a reference wired to the wrong
        // member would be noticed.
        manager.SetTable("battlepassStyle", R"({"style": {"Key": "style", "BackgroundId": "bg",
            "PopupBackgroundId": "popup", "PopupOfferBackgroundId": "offer", "PopupOfferLevelsBackgroundId": "levels",
            "Style": "season"}})");
        manager.SetTable("battlepassLink", R"({"link": {"Key": "link", "Title_Localized": "title",
            "ExperienceStep": 100, "ExperienceStepEndlessLevel": 250, "StyleId": "style"}})");
    }

    // The test framework builds a new fixture object for each test, so tables set in one test do
    // not carry over to another.
    FixtureConfigManager manager{kEmpty};
};

// Follows the references in both directions of use: from a link to its title and style, and from a
// level back to its link. References are compared by address, so they must lead to the very row
// the target table holds, not to an equal copy.
TEST_F(BattlepassRowsTest, LinkLevelsAndStyleReadTheirMembersAndReferences) {
    manager.SetTable("battlepassLevels", R"({
        "loop": {"Key": "loop", "BattlepassLinkId": "link", "Level": 31, "Type": "loop", "RewardId": "chest",
                 "IsShortcut": true, "PlacementStyle": "Big", "EffectStyle": "effect_1"}})");
    auto& m = *manager;
    // The table accessor yields something used through an arrow, so the lookup operator is called
    // by name; it returns a pointer to the row.
    const BattlepassLinkConfig& link = *m.BattlepassLinkTable()->operator[]("link");
    EXPECT_EQ(link.Title_LocalizedRef(), m.LocalizationTable()->operator[]("title"));
    EXPECT_EQ(link.ExperienceStep(), 100);
    EXPECT_EQ(link.ExperienceStepEndlessLevel(), 250);
    // The style is reached through the link, not looked up by its own key, so this also checks
    // that the link resolves it.
    const BattlepassStyleConfig& style = *link.StyleIdRef();
    EXPECT_EQ(style.BackgroundIdRef(), m.ResourceTable()->operator[]("bg"));
    EXPECT_EQ(style.PopupBackgroundIdRef(), m.ResourceTable()->operator[]("popup"));
    EXPECT_EQ(style.PopupOfferBackgroundIdRef(), m.ResourceTable()->operator[]("offer"));
    EXPECT_EQ(style.PopupOfferLevelsBackgroundIdRef(), m.ResourceTable()->operator[]("levels"));
    EXPECT_EQ(style.Style(), "season");

    const BattlepassLevelsConfig& loop = *m.BattlepassLevelsTable()->operator[]("loop");
    EXPECT_EQ(loop.BattlepassLinkIdRef(), &link);
    EXPECT_EQ(loop.Level(), 31);
    EXPECT_EQ(loop.Type(), "loop");
    // The chest was put into the "rewardChest" table but is looked up in the battle pass reward
    // table, so the reference must resolve through that wider table.
    EXPECT_EQ(loop.RewardIdRef(), m.RewardBattlepassTable()->operator[]("chest"));
    EXPECT_TRUE(loop.IsShortcut());
    EXPECT_EQ(loop.PlacementStyle(), "Big");
    EXPECT_EQ(loop.EffectStyle(), "effect_1");
}

// Three kinds of rows name the same link, and each must reach the same link object. Their other
// references go to quest, unit and text tables.
TEST_F(BattlepassRowsTest, ScheduleSettingsAndArenaSettingsReadTheirMembersAndReferences) {
    // The times are the two ends of the 32-bit range, which must be read without loss. The end
    // lies before the start here, so loading a row does not depend on their order.
    manager.SetTable("battlepassSchedule", R"({"s": {"Key": "s", "BattlepassLinkId": "link", "Number": 7,
        "StartAt": 2147483647, "EndAt": -2147483648}})");
    manager.SetTable("battlepassSettings", R"({"q": {"Key": "q", "BattlepassLinkId": "link",
        "InitialDailyQuestNodeId": "node", "QuestSetSpecialId": "special", "ScheduleRatioId": "ratio"}})");
    manager.SetTable("battlepassArenaSettings", R"({"a": {"Key": "a", "BattlepassLinkId": "link",
        "FeaturedUnitId": "knight", "ChestHintLocalizationId": "title"}})");
    auto& m = *manager;
    const BattlepassLinkConfig* link = m.BattlepassLinkTable()->operator[]("link");

    const BattlepassScheduleConfig& schedule = *m.BattlepassScheduleTable()->operator[]("s");
    EXPECT_EQ(schedule.BattlepassLinkIdRef(), link);
    EXPECT_EQ(schedule.Number(), 7);
    EXPECT_EQ(schedule.StartAt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(schedule.EndAt(), std::numeric_limits<int32_t>::min());

    const BattlepassSettingsConfig& settings = *m.BattlepassSettingsTable()->operator[]("q");
    EXPECT_EQ(settings.BattlepassLinkIdRef(), link);
    EXPECT_EQ(settings.InitialDailyQuestNodeIdRef(), m.QuestNodeTable()->operator[]("node"));
    EXPECT_EQ(settings.QuestSetSpecialIdRef(), m.QuestSetSpecialTable()->operator[]("special"));
    EXPECT_EQ(settings.ScheduleRatioIdRef(), m.QuestRatioScheduleTable()->operator[]("ratio"));

    const BattlepassArenaSettingsConfig& arena = *m.BattlepassArenaSettingsTable()->operator[]("a");
    EXPECT_EQ(arena.BattlepassLinkIdRef(), link);
    // The knight is a row of the "hero" table, found here through the unit table.
    EXPECT_EQ(arena.FeaturedUnitIdRef(), m.UnitTable()->operator[]("knight"));
    EXPECT_EQ(arena.ChestHintLocalizationIdRef(), m.LocalizationTable()->operator[]("title"));
}

// 4102444800 is larger than 2147483647, the largest 32-bit value. One such member makes the
// request for the table throw rather than yield a wrapped time. The exception type is left open on
// purpose of the check: whatever is thrown will do.
TEST_F(BattlepassRowsTest, ATimeBeyond32BitsFailsTheScheduleTable) {
    manager.SetTable("battlepassSchedule", R"({"s": {"Key": "s", "StartAt": 4102444800}})");
    EXPECT_ANY_THROW(manager->BattlepassScheduleTable());
}

// This row keeps in one place what the link, settings, schedule and style rows hold separately,
// and it also names a link and a style.
TEST_F(BattlepassRowsTest, TheOnePieceRowLoadsAndResolvesWhatItNames) {
    // The experience step is 90 while the link has 100, so reading the value from the link by
    // mistake would show. The raw title is plain text with no matching row, whereas the localized
    // title is a key that must resolve.
    manager.SetTable("battlepass", R"({"b": {"Key": "b", "BattlepassLinkId": "link", "Number": 3,
        "Localize_Title": "raw", "Title_Localized": "title", "InitialDailyQuestNodeId": "node",
        "QuestSetSpecialId": "special", "ScheduleRatioId": "ratio", "ExperienceStep": 90, "StartAt": 10,
        "EndAt": 20, "BackgroundId": "bg", "PopupBackgroundId": "popup", "PopupOfferBackgroundId": "offer",
        "Style": "season", "StyleId": "style"}})");
    auto& m = *manager;
    const BattlepassConfig& pass = *m.BattlepassTable()->operator[]("b");
    EXPECT_EQ(pass.BattlepassLinkIdRef(), m.BattlepassLinkTable()->operator[]("link"));
    EXPECT_EQ(pass.Number(), 3);
    EXPECT_EQ(pass.Localize_Title(), "raw");
    EXPECT_EQ(pass.Title_LocalizedRef(), m.LocalizationTable()->operator[]("title"));
    EXPECT_EQ(pass.InitialDailyQuestNodeIdRef(), m.QuestNodeTable()->operator[]("node"));
    EXPECT_EQ(pass.QuestSetSpecialIdRef(), m.QuestSetSpecialTable()->operator[]("special"));
    EXPECT_EQ(pass.ScheduleRatioIdRef(), m.QuestRatioScheduleTable()->operator[]("ratio"));
    EXPECT_EQ(pass.ExperienceStep(), 90);
    EXPECT_EQ(pass.StartAt(), 10);
    EXPECT_EQ(pass.EndAt(), 20);
    EXPECT_EQ(pass.BackgroundIdRef(), m.ResourceTable()->operator[]("bg"));
    EXPECT_EQ(pass.PopupBackgroundIdRef(), m.ResourceTable()->operator[]("popup"));
    EXPECT_EQ(pass.PopupOfferBackgroundIdRef(), m.ResourceTable()->operator[]("offer"));
    EXPECT_EQ(pass.Style(), "season");
    // The style name and the style reference are separate members: "season" is read from this row
    // itself, while "style" is resolved to a row of the style table.
    EXPECT_EQ(pass.StyleIdRef(), m.BattlepassStyleTable()->operator[]("style"));
}

}  // namespace
}  // namespace Model::Configs
