// The campaign level, bonus and battle pass panels over the device's meta: the typed level
// clamped to the campaign, the unlock rows, the bonus search and row colours, and the battle
// pass presets and experience command.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "base/Exceptions.h"
#include "client/core/DeveloperSwitches.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "config/economy/BonusConfig.h"
#include "meta/progression/LevelService.h"
#include "platform/DevicePreferences.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/ProgressEditors.h"

namespace DevTools::Tests {
namespace {

namespace Cheats = Meta::CommandProcessor::Commands::Cheats;
using Records = std::vector<std::pair<std::string, std::string>>;

// Runs the campaign, bonus and battle pass panels against a real meta and compares the commands
// they send with the expected name and JSON text. A test shows a panel, calls Mark to leave out
// whatever was journaled before, acts through fields and buttons, and then reads the commands sent
// since. Where a command changes the level, the level service is asked as well, since a command
// can be sent and still have no effect. List rows are reached through their components, after a
// frame has filled the list.
class ProgressEditorsTest : public ArmyEditorsFixture {
protected:
    // Moves the starting point to the present end of the journal, so Sent() reports only what
    // comes after. A second call within a test drops the commands already checked.
    void Mark() { start_ = Journal().size(); }
    int32_t Level() { return meta_->Locator().GetInstance<Meta::Managers::LevelService>()->CurrentLevel(); }
    std::string Field(const char* panel, const char* path) {
        return At(Panel(panel), path).GetComponent<Platform::InputField>()->Text();
    }
    // Builds the JSON the level command is recorded with, so SetLevel(6) is {"Level":6}.
    static std::string SetLevel(int32_t level) { return R"({"Level":)" + std::to_string(level) + "}"; }
    // The shown rows of a list, by their component.
    template <class T>
    std::vector<T*> Shown(const char* panel, const char* content) {
        // Inactive children are skipped, as the list may hold row nodes it is not showing. The
        // pointers do not own the rows and are meant for immediate use; each shown child needs a
        // T, because callers dereference the result.
        std::vector<T*> rows;
        for (const auto& child : At(Panel(panel), content).Children()) {
            if (child->ActiveSelf()) rows.push_back(child->GetComponent<T>().get());
        }
        return rows;
    }
};

TEST_F(ProgressEditorsTest, ATypedLevelIsClampedToTheCampaignAndBadTextSendsNothing) {
    Show<UICheatsEditorCampaign>("Campaign");
    EXPECT_EQ(Field("Campaign", "Level"), std::to_string(Level()));
    Mark();
    // A negative number is treated like a word or empty text: it is refused, not clamped up to the
    // lowest level. Both buttons are tried with each text.
    for (const char* bad : {"-3", "ten", ""}) {
        Type("Campaign", "Level", bad);
        Click("Campaign", "Set");
        Click("Campaign", "SetAndPlay");
    }
    EXPECT_TRUE(Sent().empty());

    // The campaign's highest level is 6.
    Type("Campaign", "Level", "75");
    Click("Campaign", "Set");
    EXPECT_EQ(Level(), 6);
    // One above 6 is clamped back to 6, but the command is still sent. That is why the expected
    // list holds level 6 twice, once for the typed 75 and once for this click.
    Click("Campaign", "Plus");
    EXPECT_EQ(Field("Campaign", "Level"), "6");
    Type("Campaign", "Level", "3");
    Click("Campaign", "Set");
    // Steps down from the 3 just set and applies it immediately: level, field and command all show
    // 2.
    Click("Campaign", "Minus");
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Field("Campaign", "Level"), "2");
    EXPECT_EQ(Sent(), (Records{{"CheatsSetLevelCommand", SetLevel(6)},
                               {"CheatsSetLevelCommand", SetLevel(6)},
                               {"CheatsSetLevelCommand", SetLevel(3)},
                               {"CheatsSetLevelCommand", SetLevel(2)}}));

    // Refused without the grant: set-and-play stops there.
    SetCheats(false);
    Type("Campaign", "Level", "4");
    // The refusal comes out of the click as an exception, and the level stays at the 2 reached
    // before.
    EXPECT_THROW(Click("Campaign", "SetAndPlay"), Ember::Exception);
    EXPECT_EQ(Level(), 2);
}

TEST_F(ProgressEditorsTest, AStoredLevelIsShownWhateverTheCurrentLevel) {
    // The stored text must be there before the panel is shown. It is displayed as it is, without
    // clamping: 9 appears although the campaign ends at 6.
    Preferences().SetString(UICheatsEditorCampaign::LevelKey, "9");
    Show<UICheatsEditorCampaign>("Campaign");
    EXPECT_EQ(Field("Campaign", "Level"), "9");
}

TEST_F(ProgressEditorsTest, UnlockRowsFollowTheBonusLevelsAndSendTheirLevelUnclamped) {
    // The split puts its blank before the first capital too.
    EXPECT_EQ(UICheatsEditorCampaignElement::Caption(12, "ExtraChestSlot"), "<b>012</b>:  Extra Chest Slot");
    // The level is padded to three digits but never cut, so 12 becomes 012 and 1234 stays whole. A
    // key without capitals gets no extra blank.
    EXPECT_EQ(UICheatsEditorCampaignElement::Caption(1234, "unlock"), "<b>1234</b>: unlock");

    auto& panel = Show<UICheatsEditorCampaign>("Campaign");
    std::vector<int32_t> levels;
    for (const auto& row : panel.Content()) levels.push_back(row.Level);
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 5, 7}));
    // The content is known as soon as the panel is shown; the row nodes are read only after a
    // frame.
    RunFrames(1);
    UICheatsEditorCampaignElement* last = nullptr;
    for (auto* row : Shown<UICheatsEditorCampaignElement>("Campaign", "Unlocks/Content")) {
        if (At(*row->Node(), "Button").GetComponent<Client::UIButtonText>()->GetContent() == "<b>007</b>: unlock_expeditions") {
            last = row;
        }
    }
    // The search leaves null if no shown row has that caption, so the test stops here before the
    // row is used.
    ASSERT_NE(last, nullptr);
    Mark();
    const int32_t before = Level();
    At(*last->Node(), "Button").GetComponent<Client::UIButton>()->PerformNormalClick();
    // Above the campaign: sent as it is, and the level service ignores it.
    EXPECT_EQ(Sent(), (Records{{"CheatsSetLevelCommand", SetLevel(7)}}));
    EXPECT_EQ(Level(), before);
}

TEST_F(ProgressEditorsTest, TheBonusSearchMatchesAnyPartOfTheKeyAndRowsAlternateTheirColours) {
    auto& panel = Show<UICheatsEditorBonus>("Bonus");
    EXPECT_EQ(panel.Content().size(), 10U);
    // Upper-case text finds lower-case keys, so the search ignores case. The next search, "_gift",
    // matches at the end of a key and not only at its start.
    Type("Bonus", "Search", "STARTER");
    std::vector<std::string> keys;
    for (const auto* bonus : panel.Content()) keys.push_back(bonus->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"starter_pack", "starter_chest_roll"}));
    Type("Bonus", "Search", "_gift");
    keys.clear();
    for (const auto* bonus : panel.Content()) keys.push_back(bonus->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"veteran_gift", "recruit_gift"}));

    // An empty search brings the whole list back, and the frame lets the rows follow before they
    // are collected.
    Type("Bonus", "Search", "");
    RunFrames(1);
    auto rows = Shown<UICheatsEditorBonusElement>("Bonus", "List/Content");
    ASSERT_GE(rows.size(), 2U);
    for (auto* row : rows) {
        // Finds the row's place in the content by its bonus and not by its position among the
        // nodes, because the colour depends on the content index. The search ends because each
        // shown row holds a bonus from the current content.
        size_t index = 0;
        while (panel.Content()[index] != row->Bonus()) ++index;
        const auto sprite = At(*row->Node(), "Button").GetComponent<Platform::Image>()->GetColor();
        const auto caption = At(*row->Node(), "Button/Title").GetComponent<Platform::Label>()->GetColor();
        // The red channel alone tells the two styles apart: 0.2 with a caption of 1 on even
        // places, 0.75 with a caption of 0 on odd ones.
        if (index % 2 == 0) {
            EXPECT_EQ(sprite.r, 0.2f) << index;
            EXPECT_EQ(caption.r, 1.0f) << index;
        } else {
            EXPECT_EQ(sprite.r, 0.75f) << index;
            EXPECT_EQ(caption.r, 0.0f) << index;
        }
    }

    Mark();
    At(*rows[0]->Node(), "Button").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(Sent(), (Records{{"CheatsExecuteBonusCommand", R"({"BonusConfigKey":")" + rows[0]->Bonus()->Key() + R"("})"}}));
}

TEST_F(ProgressEditorsTest, BattlePassPresetsFillTheAmountAndAddSendsItWithThePassType) {
    ShowPanel("BattlePass");
    Click("BattlePass", "Normal/P1000");
    EXPECT_EQ(Field("BattlePass", "Normal/Amount"), "1000");
    // Set after the preset has filled the field, so the list checked below starts with the Add
    // click.
    Mark();
    Click("BattlePass", "Normal/Add");
    // Unlike the campaign level, an amount may be negative and is sent unchanged as -30. The part
    // of the panel decides the pass type in the command: Normal gives "season_pass" and Arena
    // "arena_pass".
    Type("BattlePass", "Arena/Amount", "-30");
    Click("BattlePass", "Arena/Add");
    EXPECT_EQ(Sent(), (Records{{"CheatAddBattlePassExperience", R"({"BattlePassType":"season_pass","Amount":1000})"},
                               {"CheatAddBattlePassExperience", R"({"BattlePassType":"arena_pass","Amount":-30})"}}));

    Mark();
    Type("BattlePass", "Arena/Amount", "lots");
    // Text that is no number ends in an exception out of the click, before any command is made;
    // the sent list checked below is still empty.
    EXPECT_THROW(Click("BattlePass", "Arena/Add"), Ember::FormatException);
    // A preset without an active label fails and the field keeps its text.
    Engine().SetActive(At(Panel("BattlePass"), "Arena/P100/Caption"), false);
    EXPECT_THROW(Click("BattlePass", "Arena/P100"), Ember::Exception);
    EXPECT_EQ(Field("BattlePass", "Arena/Amount"), "lots");
    EXPECT_TRUE(Sent().empty());
    try {
        // Sends a pass type directly, without going through the panel. The try block is there to
        // compare the message as well as the type, and ADD_FAILURE is reached only if nothing was
        // thrown.
        DevPanelKit::SendCheat(Cheats::CheatAddBattlePassExperience(std::string("glory"), 5));
        ADD_FAILURE() << "an unknown pass type was accepted";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid battle pass type: glory");
    }
}

TEST_F(ProgressEditorsTest, TheRatingSwitchSetsTheProcessWideFlagAndTheCloseButtonHidesTheFrame) {
    // The frame took the switch's initial state (off) when it was made.
    EXPECT_FALSE(UICheatsBattlePass::IsRatingCheckDisabled());
    ShowPanel("BattlePass");
    Click("BattlePass", "RatingCheck/Button");
    EXPECT_TRUE(UICheatsBattlePass::IsRatingCheckDisabled());
    EXPECT_TRUE(Client::BattlePassCheatSwitches::IsRatingCheckDisabled());
    // The flag belongs to the process and not to the panel, so the second click also leaves it off
    // for tests that run later and expect it to start that way.
    Click("BattlePass", "RatingCheck/Button");
    EXPECT_FALSE(UICheatsBattlePass::IsRatingCheckDisabled());
    Click("BattlePass", "Close");
    EXPECT_FALSE(Panel("BattlePass").ActiveSelf());
}

}  // namespace
}  // namespace DevTools::Tests
