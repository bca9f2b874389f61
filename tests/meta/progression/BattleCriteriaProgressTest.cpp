/*
 * Checks how the counts of one battle, sent as a single command, turn into quest progress, and how
 * that command is written to and read from JSON. A test builds a Battle, activates quests by id,
 * sends commands through the processor and reads the progress back from the quest fixture. The
 * JSON test also sends the commands it has read, which ties the stored form to its effect on
 * quests.
 */
#include <gtest/gtest.h>

#include <string>

#include "QuestFixture.h"
#include "base/Exceptions.h"
#include "meta/progression/processors/SetBattleCriteriaProgressCommandProcessor.h"

namespace {

using Meta::CommandProcessor::Commands::Criteria::SetBattleCriteriaProgressCommand;
using Meta::CommandProcessor::Commands::Criteria::SetBattleCriteriaProgressCommandProcessor;
using Meta::Progression::QuestGroupType;
using Counts = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;
using QuestTesting::Quest;

// The leading comma lets this text follow rows that are already there. The criteria differ in
// their filter: kill_wolf names one troop, kill_hero names no hero, and use_knight needs both its
// hero and a win.
const std::string kBattleQuests =
    ",\n" + Quest("kill_wolf", 100, false, R"({"questCriteriaKillTroops": {"TroopsId": "wolf"}})") + ",\n" +
    Quest("kill_hero", 100, false, R"({"questCriteriaKillHero": {}})") + ",\n" +
    Quest("heal", 100, false, R"({"questCriteriaBattleHealCount": {}})") + ",\n" +
    Quest("use_knight", 100, false, R"({"questCriteriaUseHero": {"HeroId": "ember_knight", "RequireWin": true}})");

struct Battle : QuestTesting::Quests {
    // The base class is constructed before this body runs, so Initialize gets the locator as
    // Quests has set it up.
    Battle() : Quests(QuestTesting::Options{0, kBattleQuests}) { processor.Initialize(locator); }
    // Expects the task to be complete on return, so callers can read progress right after Send.
    void Send(SetBattleCriteriaProgressCommand command) { EXPECT_TRUE(processor.Process(command).IsCompleted()); }
    SetBattleCriteriaProgressCommandProcessor processor;
};

TEST(BattleCriteriaProgressTest, TheCommandFeedsKillsHeroesAndHealsAsSent) {
    Battle b;
    for (const char* id : {"kill_wolf", "kill_hero", "heal", "use_knight"}) {
        b.Manager().ActivateQuest(id, QuestGroupType::Daily, 0);
    }
    // What the device counts: seven kills of one key arrive as one entry of 7.
    b.Send(SetBattleCriteriaProgressCommand(Counts{{"wolf", 7}, {"goblin", 3}}, Counts{{"ember_knight", 2}},
                                            std::string("ember_knight"), 4, true));
    // The 3 goblins do not match the filter, so the result is 7 and not 10.
    EXPECT_EQ(b.Progress("kill_wolf"), 7);
    EXPECT_EQ(b.Progress("kill_hero"), 2);
    EXPECT_EQ(b.Progress("heal"), 4);
    // The same hero also has 2 kills in the command, yet the use quest counts the battle once.
    EXPECT_EQ(b.Progress("use_knight"), 1);

    // A loss does not count for a hero quest that needs a win; an empty or a null map and 0 heals
    // change nothing.
    b.Send(SetBattleCriteriaProgressCommand(Counts{}, std::nullopt, std::string("ember_knight"), 0, false));
    EXPECT_EQ(b.Progress("use_knight"), 1);
    EXPECT_EQ(b.Progress("kill_wolf"), 7);
    EXPECT_EQ(b.Progress("heal"), 4);
}

TEST(BattleCriteriaProgressTest, AnUnknownUsedHeroFailsOnlyWhileAUseHeroCheckerIsRegistered) {
    Battle b;
    // With use_knight not yet active, the unknown key goes unnoticed; once it is active, the same
    // command throws out of Process.
    b.Send(SetBattleCriteriaProgressCommand({}, {}, std::string("no_such_hero"), 0, true));
    b.Manager().ActivateQuest("use_knight", QuestGroupType::Daily, 0);
    EXPECT_THROW(b.processor.Process(SetBattleCriteriaProgressCommand({}, {}, std::string("no_such_hero"), 0, true)),
                 Ember::Exception);
}

TEST(BattleCriteriaProgressTest, AMapWithoutKillsIsWrittenAsNullAndAnOldEmptyObjectReadsAsEmpty) {
    using Meta::Records::Json::Read;
    using Meta::Records::Json::Write;
    EXPECT_EQ(Write(SetBattleCriteriaProgressCommand(std::nullopt, Counts{{"h", 1}}, std::nullopt, 2, true)),
              R"({"KilledUnits":null,"KilledHeroes":{"h":1},"UsedHeroKey":null,"HealedUnitsCount":2,"IsWin":true})");

    const auto command = Read<SetBattleCriteriaProgressCommand>(
        R"({"KilledUnits": null, "KilledHeroes": {"h": 1}, "UsedHeroKey": null, "HealedUnitsCount": 2, "IsWin": true})");
    EXPECT_FALSE(command.KilledUnits.has_value());
    ASSERT_TRUE(command.KilledHeroes.has_value());
    EXPECT_EQ(command.KilledHeroes->Item("h"), 1);
    EXPECT_FALSE(command.UsedHeroKey.has_value());
    // An older journal wrote an empty object for no kills; it reads back as an empty map.
    const auto old = Read<SetBattleCriteriaProgressCommand>(
        R"({"KilledUnits": {}, "KilledHeroes": {}, "UsedHeroKey": null, "HealedUnitsCount": 0, "IsWin": true})");
    ASSERT_TRUE(old.KilledUnits.has_value());
    EXPECT_EQ(old.KilledUnits->Count(), 0);
    // Null and empty maps stay distinct through reading and writing, although both mean no kills.
    EXPECT_EQ(Write(old), R"({"KilledUnits":{},"KilledHeroes":{},"UsedHeroKey":null,"HealedUnitsCount":0,"IsWin":true})");

    Battle b;
    b.Manager().ActivateQuest("heal", QuestGroupType::Daily, 0);
    b.Manager().ActivateQuest("kill_hero", QuestGroupType::Daily, 0);
    b.Manager().ActivateQuest("kill_wolf", QuestGroupType::Daily, 0);
    b.Send(command);
    b.Send(old);
    // The first command brings 2 heals and 1 hero kill and the second adds 0 to both; the null and
    // the empty unit map leave kill_wolf at 0.
    EXPECT_EQ(b.Progress("heal"), 2);
    EXPECT_EQ(b.Progress("kill_hero"), 1);
    EXPECT_EQ(b.Progress("kill_wolf"), 0);
}

}  // namespace
