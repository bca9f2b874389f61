// The unit grant panels in the developer menu over the device's meta: what a grant sends, the
// history kept in the device preferences, the level list and the unit list.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <any>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "base/Exceptions.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnit.h"
#include "meta/army/HeroesManager.h"
#include "meta/state/JournalExceptions.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "services/IAnalyticsManager.h"
#include "tools/dev/ArmyEditors.h"

namespace DevTools::Tests {
namespace {

using Meta::Managers::IAnalyticsManager;
using Meta::Managers::PayloadProperty;

using ArmyEditorsTest = ArmyEditorsFixture;

// A grant runs from the picked row, the count button and the level list to the Add button. The
// shard commands go first and the level command last, so the order of the sent list is part of
// what is checked, not only its contents.
TEST_F(ArmyEditorsTest, AHeroGrantTagsAndSendsEachShardThenTheLevel) {
    Show<UICheatsEditorHeroes>("Heroes");
    ClickRow("Heroes", "Library", "ember_knight");
    Click("Heroes", "Count2");
    // The list value is a zero-based index while levels start at 1, so 6 here comes out as
    // "Level":7 in the command and as " L7" in the history row.
    Levels("Heroes").SetValue(6);
    Click("Heroes", "Add");

    const auto* hero = meta_->Locator().GetInstance<Meta::Managers::HeroesManager>()->GetHeroConfig("ember_knight");
    // Count 2 becomes two commands of one shard each, not one command with "Shards":2. The level
    // command carries the target level itself and leaves shards unspent.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatHeroesAddCardCommand", R"({"HeroKey":"ember_knight","Shards":1})"},
        {"CheatHeroesAddCardCommand", R"({"HeroKey":"ember_knight","Shards":1})"},
        {"CheatHeroesSetLevelCommand", R"({"HeroKey":"ember_knight","Level":7,"IsSpendShards":false})"}};
    EXPECT_EQ(Sent(), expected);
    // One analytics payload per shard. The level command adds none, so there are two payloads
    // against three commands.
    ASSERT_EQ(payloads_->Calls.size(), 2U);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(payloads_->Calls[i].Owner, IAnalyticsManager::OwnerOf(*hero));
        EXPECT_EQ(payloads_->Calls[i].Property, PayloadProperty::source);
        EXPECT_EQ(payloads_->Calls[i].Value, "cheats");
        // The second payload was taken with the journal one record longer than for the first.
        // Tagging and sending therefore alternate: tagging both shards up front would give start_
        // for both calls.
        EXPECT_EQ(payloads_->Calls[i].JournalLength, start_ + i);  // before its shard
    }
    ASSERT_FALSE(Rows("Heroes", "History").empty());
    // The text before " x" is cut off, so only the count and level are compared. If the row had no
    // " x", find would return npos and substr would throw, which also fails the test.
    EXPECT_EQ(Rows("Heroes", "History").front().substr(Rows("Heroes", "History").front().find(" x")), " x2 L7");

    // Count 0: only the level; the grant is still kept.
    Type("Heroes", "Count", "0");
    Click("Heroes", "Add");
    // Three commands from the first grant plus a single level command from the second.
    EXPECT_EQ(Sent().size(), 4U);
    EXPECT_EQ(Sent().back().first, "CheatHeroesSetLevelCommand");
    Hide("Heroes");
    // Read after the panel is hidden. The stored array runs oldest first, the reverse of the rows
    // on screen, and the entry with count 0 is stored like the other.
    EXPECT_EQ(Preferences().GetString("heroes_history"),
              R"([{"SquadKey":"ember_knight","Level":7,"Count":2},{"SquadKey":"ember_knight","Level":7,"Count":0}])");
}

// Unlike a hero grant, the level travels inside each squad command, so there is no separate level
// step and a count of 0 leaves nothing to send.
TEST_F(ArmyEditorsTest, ATroopGrantSendsOneSquadPerCountAndCountZeroSendsNothing) {
    auto& panel = Show<UICheatsEditorSquads>("Squads");
    ClickRow("Squads", "Library", "footman");
    Click("Squads", "Count2");
    Click("Squads", "Add");
    const std::pair<std::string, std::string> squad = {
        "CheatSquadAddNewCommand", R"({"UnitKey":"footman","Level":1,"PriorityCell":-1,"AllowMerge":false})"};
    EXPECT_EQ(Sent(), (std::vector{squad, squad}));
    ASSERT_EQ(payloads_->Calls.size(), 2U);
    // By the second payload the journal already holds the first squad's command, the same
    // alternation as for hero shards.
    EXPECT_EQ(payloads_->Calls[1].JournalLength, start_ + 1);

    Type("Squads", "Count", "0");
    Click("Squads", "Add");
    EXPECT_EQ(Sent().size(), 2U);
    EXPECT_EQ(panel.History().size(), 2U);
    // History() appends, so the newest grant is at the back. The fields are unit, level and count:
    // level 1 was never changed, and the 0 is the typed count.
    EXPECT_EQ(panel.History().back(), (AbstractUICheatEditorArmy::SquadWithCount{"footman", 1, 0}));
}

TEST_F(ArmyEditorsTest, TheLevelListFollowsTheUnitsLevelRowsAndTheChosenEntry) {
    // Stored before the panel is first shown, because showing it reads the history. The entries
    // cover a level above the unit's 30 rows, a level below 1 and a unit that is not offered.
    Preferences().SetString("squads_history", R"([{"SquadKey":"footman","Level":45,"Count":1},)"
                                              R"({"SquadKey":"footman","Level":0,"Count":3},)"
                                              R"({"SquadKey":"retired_unit","Level":1,"Count":1}])");
    Show<UICheatsEditorSquads>("Squads");
    // Newest first; the entry naming no offered unit has no row.
    const std::vector<std::string> keys = {"footman", "footman"};
    EXPECT_EQ(Keys("Squads", "History"), keys);
    const auto history = Rows("Squads", "History");
    // Row 0 is the second stored entry, the one with count 3. Its level 0 yields no " L" part at
    // all, whereas level 45 is printed as stored, though the unit has no such level.
    EXPECT_NE(history[0].find(" x3"), std::string::npos);
    EXPECT_EQ(history[0].find(" L"), std::string::npos);
    EXPECT_NE(history[1].find(" x1 L45"), std::string::npos);

    ClickRow("Squads", "Library", "footman");
    auto& levels = Levels("Squads");
    // Thirty options captioned "1" to "30", so value v stands for level v + 1 and the highest
    // valid value is 29.
    ASSERT_EQ(levels.Options().size(), 30U);
    EXPECT_EQ(levels.Options().front(), "1");
    EXPECT_EQ(levels.Options().back(), "30");
    EXPECT_EQ(levels.Value(), 0);
    EXPECT_EQ(At(Panel("Squads"), "LevelLast/Caption").GetComponent<Platform::Label>()->Text(), "30");

    // Choosing a history row clamps its level into the list: 45 becomes value 29, shown as L30,
    // and 0 becomes value 0, shown as L1. The count is not taken over: row 0 was stored with count
    // 3, yet the preview says x1.
    const struct {
        size_t historyRow;
        int32_t value;
        const char* preview;
    } choices[] = {{1, 29, " x1 L30"}, {0, 0, " x1 L1"}};
    for (const auto& choice : choices) {
        ClickRowAt("Squads", "History", choice.historyRow);
        EXPECT_EQ(levels.Value(), choice.value) << choice.historyRow;
        EXPECT_NE(Describe(At(Panel("Squads"), "Selected")).find(choice.preview), std::string::npos)
            << Describe(At(Panel("Squads"), "Selected"));
    }
    // A new count shows only with the next choice or level change.
    Click("Squads", "Count5");
    // The space after x1 matters, since without it a text such as " x15" would match too.
    EXPECT_NE(Describe(At(Panel("Squads"), "Selected")).find(" x1 "), std::string::npos);
    // The last choice left the value at 0, so this is a real level change to 29, and that change
    // redraws the preview with the new count 5.
    Click("Squads", "LevelLast");
    EXPECT_EQ(levels.Value(), 29);
    EXPECT_NE(Describe(At(Panel("Squads"), "Selected")).find(" x5 L30"), std::string::npos);

    Hide("Squads");
    // Saving drops the entry whose unit is not offered but keeps levels 45 and 0 as they were.
    // Clamping touches only the level list, not the stored history.
    EXPECT_EQ(Preferences().GetString("squads_history"),
              R"([{"SquadKey":"footman","Level":45,"Count":1},{"SquadKey":"footman","Level":0,"Count":3}])");
}

// Covers the history limit, the pulse of the preview, and what survives hiding and showing the
// panel.
TEST_F(ArmyEditorsTest, TheHistoryKeepsTheLastTwentyAndShowingKeepsTheChosenUnit) {
    auto& panel = Show<UICheatsEditorSquads>("Squads");
    ClickRow("Squads", "Library", "footman");
    // With count 0 each Add records an entry without sending a squad, so the loop fills the
    // history cheaply.
    Type("Squads", "Count", "0");
    // 21 grants are one more than the history holds. The levels cycle 1, 2, 3, 4, 5, 1 and so on,
    // so neighbouring entries differ and the front entry tells which one was dropped.
    for (int i = 0; i < 21; ++i) {
        Levels("Squads").SetValue(i % 5);
        Click("Squads", "Add");
    }
    ASSERT_EQ(panel.History().size(), 20U);
    EXPECT_EQ(panel.History().front().Level, 2);  // the first (level 1) went
    EXPECT_EQ(Rows("Squads", "History").size(), 20U);
    // The pulse: up to 1.2 and back.
    RunFrames(13);
    // Sampled at the peak after 13 frames and at rest after 13 more, so a pulse of a clearly
    // different length fails one of the two checks.
    EXPECT_NEAR(At(Panel("Squads"), "Selected").GetTransform().LocalScale().x, 1.2f, 0.01f);
    RunFrames(13);
    EXPECT_NEAR(At(Panel("Squads"), "Selected").GetTransform().LocalScale().x, 1.0f, 0.01f);

    Hide("Squads");
    Show<UICheatsEditorSquads>("Squads");
    // The preview text is reset on showing, while the unit picked earlier stays selected
    // underneath. The text alone therefore does not tell whether a unit is selected.
    EXPECT_EQ(Describe(At(Panel("Squads"), "Selected")), "Not selected 0");
    EXPECT_EQ(panel.SelectedUnitId(), "footman");
    Click("Squads", "ClearHistory");
    EXPECT_TRUE(panel.History().empty());
    EXPECT_TRUE(Rows("Squads", "History").empty());
}

TEST_F(ArmyEditorsTest, AddAllGrantsEveryOfferedUnitOnceAtTheSelectedLevelAndKeepsNoHistory) {
    auto& panel = Show<UICheatsEditorSquads>("Squads");
    ClickRow("Squads", "Library", "footman");
    // Value 2 is level 3, which every command below must carry, whichever unit it grants.
    Levels("Squads").SetValue(2);
    // The filter narrows the visible list to prove that AddAll does not read it: footman does not
    // contain "arch", yet it is the first unit sent.
    Type("Squads", "Filter", "arch");
    Click("Squads", "AddAll");
    std::vector<std::string> sent;
    for (const auto& [type, data] : Sent()) {
        EXPECT_EQ(type, "CheatSquadAddNewCommand");
        const auto record = boost::json::parse(data).as_object();
        EXPECT_EQ(record.at("Level").as_int64(), 3);
        sent.emplace_back(record.at("UnitKey").as_string());
    }
    // Every displayed troop with a player template, in table order, whatever the filter.
    EXPECT_GT(sent.size(), Keys("Squads", "Library").size());
    EXPECT_EQ(sent.front(), "footman");
    // Only the single Add button writes history; a grant of everything leaves it empty.
    EXPECT_TRUE(panel.History().empty());
}

TEST_F(ArmyEditorsTest, TheFilterMatchesNameOrKeyAndTheListPutsIconsFirstThenNames) {
    Show<UICheatsEditorSquads>("Squads");
    // A copy of the unfiltered rows, kept as the baseline for the last check, after the filter has
    // been set and cleared.
    auto all = Rows("Squads", "Library");
    ASSERT_FALSE(all.empty());
    // The wolf has no icon row here: last, and said so.
    EXPECT_EQ(Keys("Squads", "Library").back(), "wolf");
    EXPECT_NE(std::find(Logged().begin(), Logged().end(), "No icon for unit wolf"), Logged().end());
    // The last row is left out because units without an icon come after those with one, whatever
    // their name. The end() - 1 needs a non-empty list, which the assertion above ensures.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end() - 1));
    // Upper case on purpose: the key is lower case, so a match shows that case is ignored.
    Type("Squads", "Filter", "FOOT");
    EXPECT_EQ(Keys("Squads", "Library"), std::vector<std::string>{"footman"});
    Type("Squads", "Filter", "");
    EXPECT_EQ(Rows("Squads", "Library"), all);
}

TEST_F(ArmyEditorsTest, AFailingStepStopsTheGrantAndRecordsNothing) {
    auto& panel = Show<UICheatsEditorHeroes>("Heroes");
    ClickRow("Heroes", "Library", "ember_knight");
    Type("Heroes", "Count", "two");
    // The exception passes through the click to the caller, so a count that is not a number stops
    // the grant before its first command.
    EXPECT_THROW(Click("Heroes", "Add"), Ember::FormatException);
    // A level change redraws the preview, which reads the count as well, so the bad text also
    // throws here and not only on Add.
    EXPECT_THROW(Levels("Heroes").SetValue(3), Ember::FormatException);
    // A valid count again, so that the refused cheat is the only reason left for the next Add to
    // fail.
    Type("Heroes", "Count", "3");
    SetCheats(false);
    EXPECT_THROW(Click("Heroes", "Add"), Meta::Exceptions::Journal::CheatsAreNotAllowedException);
    EXPECT_TRUE(Sent().empty());
    // The history entry is added only after the commands went through; a grant refused by the
    // journal must leave no entry behind.
    EXPECT_TRUE(panel.History().empty());
}

TEST_F(ArmyEditorsTest, TalentEntriesFollowTheHerosTalentLevelsAndSendTheirRows) {
    Show<UICheatsEditorHeroes>("Heroes");
    ClickRow("Heroes", "Library", "ember_knight");
    auto& talents = *At(Panel("Heroes"), "Talents").GetComponent<Platform::Dropdown>();
    ASSERT_FALSE(talents.Options().empty());
    // Options are indexed from 0, so size minus 1 picks the last one.
    talents.SetValue(static_cast<int32_t>(talents.Options().size()) - 1);
    Click("Heroes", "SetTalent");
    ASSERT_EQ(Sent().size(), 1U);
    EXPECT_EQ(Sent()[0].first, "CheatHeroTalentSetLevelCommand");
    Click("Heroes", "RemoveTalent");
    // Starts at 1 because record 0 is the command from SetTalent. Removing a talent is sent as
    // setting its level to 0.
    for (size_t i = 1; i < Sent().size(); ++i) {
        EXPECT_NE(Sent()[i].second.find(R"("Level":0)"), std::string::npos) << Sent()[i].second;
    }
    // The loop above passes without checking anything if RemoveTalent sent nothing, so this line
    // demands at least one more command.
    EXPECT_GT(Sent().size(), 1U);
}

}  // namespace
}  // namespace DevTools::Tests

namespace DevTools::Tests {
namespace {

// Every icon load fails.
class FailingSprites final : public Client::IBundleSprites {
public:
    ~FailingSprites() override = default;
    std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig*) override {
        // The message text matters: the panel appends it to its log line, which the test below
        // compares in full.
        throw Ember::InvalidOperationException("bundle gone");
    }
};

TEST_F(ArmyEditorsTest, AFailingIconLoadIsLoggedAndTheRowStillShows) {
    // Installed before the panel is shown, since the icons are loaded while the list is built.
    // Install hands back the earlier loader, which is put back right after so that later tests get
    // real icons.
    auto previous = Client::IBundleSprites::Install(std::make_shared<FailingSprites>());
    Show<UICheatsEditorSquads>("Squads");
    Client::IBundleSprites::Install(previous);
    EXPECT_NE(std::find(Logged().begin(), Logged().end(), "Could not load icon for unit footman: bundle gone"),
              Logged().end());
    // The failure is caught per unit: the row is still listed, only without its icon.
    const auto keys = Keys("Squads", "Library");
    EXPECT_NE(std::find(keys.begin(), keys.end(), "footman"), keys.end());
}

}  // namespace
}  // namespace DevTools::Tests
