// The quests panel over the device's meta: rows in the quest groups' listing order with their
// texts, completing through the journal, rebuilds on the quest events with the scroll kept, and
// the battle pass day.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "base/Exceptions.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/QuestGroupOrder.h"
#include "config/economy/QuestConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/QuestManager.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/QuestManagerSaveData.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/QuestsEditor.h"

namespace DevTools::Tests {
namespace {

using Meta::Progression::QuestGroupType;
using Records = std::vector<std::pair<std::string, std::string>>;

// Lets ClaimReward run to its end, so the quest becomes claimed while no reward is granted.
class NoReward final : public Meta::Managers::IQuestRewardProcessor {
public:
    void Reward() override {}
};

// Runs the quest tests with a battle pass already active, because the panel reads the current
// schedule to fill its day label. The helpers read the panel through node paths and label texts,
// the way a user would see it, and press its buttons instead of calling the editor.
class QuestsEditorTest : public ArmyEditorsFixture {
protected:
    // The base set-up has to come first: StartBattlePass works on meta_, which ArmyEditorsFixture
    // provides.
    void SetUp() override {
        ArmyEditorsFixture::SetUp();
        StartBattlePass();
    }
    // The season pass's first season, as unlocking its content starts it.
    void StartBattlePass() {
        // The activation is called directly and not through a command, so the command clock is
        // filled by hand from the cloud clock and marked as executing just around the call.
        auto time = meta_->Locator().GetInstance<Client::ClientCommandTimeManager>();
        time->SetCurrentTimestamp(meta_->Locator().GetInstance<Client::CloudTimeManager>()->Timestamp());
        time->SetExecuting(true);
        meta_->Locator().GetInstance<Meta::Managers::BattlePassManager>()->ActivateFirstTime();
        time->SetExecuting(false);
    }
    Meta::Managers::QuestManager& Quests() { return *meta_->Locator().GetInstance<Meta::Managers::QuestManager>(); }
    // Moves the start of the compared journal range to its present end, so the next Sent() check
    // leaves out whatever was recorded before.
    void Mark() { start_ = Journal().size(); }
    // The rows under a page's list, as "key|progress|criteria|set|day".
    std::vector<std::string> Page(const char* page) {
        std::vector<std::string> rows;
        for (const auto& child : At(Panel("Quests"), std::string(page) + "/Scroll/Content").Children()) {
            // Inactive children are left out, so the result holds just the rows that are switched
            // on in the list.
            if (!child->ActiveSelf()) continue;
            auto text = [&](const char* name) { return At(*child, name).GetComponent<Platform::Label>()->Text(); };
            // The bars let a test match a whole field, such as "|5/20|", without also matching a
            // longer number.
            rows.push_back(text("Key") + "|" + text("Progress") + "|" + text("Criteria") + "|" + text("Set") + "|" +
                           text("Day"));
        }
        return rows;
    }
    // Searches the rows the panel holds now, on either page, so a call after a rebuild finds the
    // new state. An id without a row throws, which ends the test with the id in the message.
    UICheatsEditorQuestsElement& Row(const std::string& questId) {
        for (const auto& row : Panel("Quests").GetComponent<UICheatsEditorQuests>()->Rows()) {
            if (row->Entry()->QuestId == questId) return *row;
        }
        throw std::runtime_error("no row for " + questId);
    }
    // Presses the row's own button, so an exception from the completion reaches the calling test.
    void Complete(const std::string& questId) {
        At(*Row(questId).Node(), "Complete").GetComponent<Client::UIButton>()->PerformNormalClick();
    }
    // The text stays empty when the panel could not work out a day.
    std::string Day() { return At(Panel("Quests"), "Day").GetComponent<Platform::Label>()->Text(); }
};

TEST_F(QuestsEditorTest, RowsShowEachQuestsProgressRewardsSetAndDay) {
    // The last argument is the starting progress: 5 here appears as 5/20 in the row and as 0.25 on
    // the bar.
    Quests().ActivateQuest("quest_kill_wolves", QuestGroupType::Daily, 5);
    Quests().ActivateQuest("quest_level_up_troops", QuestGroupType::Daily, 0);
    Quests().ActivateQuest("quest_fuse_rare", QuestGroupType::Special, 0);
    // Activated last of the daily quests and with its progress already full, so its first place in
    // the list can't come from the activation order.
    Quests().ActivateQuest("quest_watch_ads", QuestGroupType::Daily, 2);
    Show<UICheatsEditorQuests>("Quests");

    // Completed criteria first, premium last.
    const auto daily = Page("Daily");
    // Expected order: quest_watch_ads is complete, quest_kill_wolves is open, and the premium
    // quest_level_up_troops comes last although it was activated before quest_watch_ads.
    ASSERT_EQ(daily.size(), 3U);
    // Cuts the row at its first bar, which leaves the quest key.
    EXPECT_EQ(daily[0].substr(0, daily[0].find('|')), "quest_watch_ads");
    EXPECT_EQ(daily[1].substr(0, daily[1].find('|')), "quest_kill_wolves");
    EXPECT_NE(daily[1].find("|5/20|"), std::string::npos) << daily[1];
    EXPECT_NE(daily[1].find("|S: quest_set_daily_a|D: not applicable"), std::string::npos) << daily[1];
    EXPECT_NE(daily[2].find("quest_level_up_troops|0/2|"), std::string::npos) << daily[2];
    // A quest that belongs to no set still gets a row, with a fixed text in place of the set's
    // name.
    EXPECT_NE(daily[2].find("|S: unknown set|D: not applicable"), std::string::npos) << daily[2];
    const auto special = Page("Special");
    ASSERT_EQ(special.size(), 1U);
    // A special quest shows a day number, where the daily rows say that the day does not apply.
    EXPECT_NE(special[0].find("|S: quest_set_special_season_1|D: 2"), std::string::npos) << special[0];

    auto& wolves = *Row("quest_kill_wolves").Node();
    EXPECT_FLOAT_EQ(At(wolves, "ProgressBar").GetComponent<Platform::Slider>()->Value(), 0.25f);
    const auto* config = Quests().GetConfig("quest_kill_wolves");
    // The rewards are compared with the config, so a change of the reward values there does not
    // break this check.
    EXPECT_EQ(At(wolves, "RewardSoft").GetComponent<Platform::Label>()->Text(), std::to_string(config->RewardSoft()));
    EXPECT_EQ(At(wolves, "RewardBattlepass").GetComponent<Platform::Label>()->Text(),
              std::to_string(config->RewardBattlepass()));
    EXPECT_FALSE(At(wolves, "Premium").ActiveSelf());
    EXPECT_TRUE(At(*Row("quest_level_up_troops").Node(), "Premium").ActiveSelf());
    EXPECT_FALSE(At(wolves, "Completed").ActiveSelf());
    // The button's style tells whether there is anything left to complete: gray at full progress,
    // gold while the quest is open.
    auto style = [&](const char* quest) {
        return At(*Row(quest).Node(), "Complete").GetComponent<Client::UIButtonStyleSwitcher>()->CurrentStyle();
    };
    EXPECT_EQ(style("quest_watch_ads"), Client::UIButtonStyle::Gray);
    EXPECT_EQ(style("quest_kill_wolves"), Client::UIButtonStyle::Gold);
}

TEST_F(QuestsEditorTest, CompletingGoesThroughTheJournalAndTheEventRebuildsWithTheScrollKept) {
    // All seven start at progress 0, which the last loop of this test relies on to spot a quest
    // that was not completed.
    for (const char* quest : {"quest_kill_wolves", "quest_win_campaign", "quest_watch_ads", "quest_run_expedition",
                              "quest_use_ember_knight", "quest_open_troop_chest", "quest_collect_idle_gold"}) {
        Quests().ActivateQuest(quest, QuestGroupType::Daily, 0);
    }
    Show<UICheatsEditorQuests>("Quests");
    auto scroll = At(Panel("Quests"), "Daily/Scroll").GetComponent<Client::CustomScrollRect>();
    RunFrames(1);
    scroll->SetNormalizedPosition({0.0f, 0.4f});
    // Read back after setting, so the later comparison uses the position the scroll rect really
    // took and not the 0.4 asked for.
    const auto kept = scroll->NormalizedPosition();

    Mark();
    Complete("quest_kill_wolves");
    // The rows are read after one frame, which leaves the rebuild time to happen; nothing here
    // demands that the click itself has rebuilt the list.
    RunFrames(1);
    // The quest stood at 0 of 20, so the one recorded command carries 20 and the row then reads
    // 20/20.
    EXPECT_EQ(Sent(), (Records{{"CheatSetQuestProgressCommand", R"({"QuestId":"quest_kill_wolves","ProgressAmount":20})"}}));
    // Rebuilt: the completed quest comes first now.
    EXPECT_EQ(Page("Daily").front().substr(0, Page("Daily").front().find('|')), "quest_kill_wolves");
    EXPECT_NE(Page("Daily").front().find("|20/20|"), std::string::npos);
    // Compared exactly: the rebuild has to restore the position, not merely come near it.
    EXPECT_EQ(scroll->NormalizedPosition().y, kept.y);

    // Hidden, the panel still follows the quests.
    Hide("Quests");
    Mark();
    // The click works on the hidden panel, and the rows checked below come from a rebuild made
    // while it is hidden.
    Click("Quests", "CompleteAll");
    EXPECT_EQ(Sent(), (Records{{"CheatCompleteAllQuestsCommand", "{}"}}));
    RunFrames(1);
    // The leading bar matters: "|20/20|" contains "0/" but not "|0/", so just a row still at zero
    // progress fails.
    for (const auto& row : Page("Daily")) EXPECT_EQ(row.find("|0/"), std::string::npos) << row;
}

TEST_F(QuestsEditorTest, CompletingAClaimedQuestFailsAndChangesNothing) {
    Quests().ActivateQuest("quest_watch_ads", QuestGroupType::Daily, 2);
    NoReward reward;
    // Claiming takes the quest out of the ones that can be completed, yet its row stays in the
    // list with the Completed mark on.
    Quests().ClaimReward("quest_watch_ads", reward);
    Show<UICheatsEditorQuests>("Quests");
    ASSERT_EQ(Page("Daily").size(), 1U);
    EXPECT_TRUE(At(*Row("quest_watch_ads").Node(), "Completed").ActiveSelf());
    Mark();
    try {
        Complete("quest_watch_ads");
        // This records a failure without throwing, so the catch below sees exceptions from the
        // click alone.
        ADD_FAILURE() << "a claimed quest was completed";
    } catch (const Ember::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "No quest with id: quest_watch_ads found");
    }
    // The refusal comes before anything is written to the journal.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(QuestsEditorTest, ClaimedQuestsAreListedAfterTheActiveOnes) {
    Quests().ActivateQuest("quest_watch_ads", QuestGroupType::Daily, 2);
    Quests().ActivateQuest("quest_kill_wolves", QuestGroupType::Daily, 0);
    NoReward reward;
    Quests().ClaimReward("quest_watch_ads", reward);
    // The sorter is called directly, without a panel. quest_watch_ads has full progress and would
    // lead the list while unclaimed; once claimed it falls behind the open quest.
    const auto sorted = Client::DailyQuestSortComparer::GetSorted(Quests(), QuestGroupType::Daily);
    ASSERT_EQ(sorted.size(), 2U);
    EXPECT_EQ(sorted[0].Quest->QuestId, "quest_kill_wolves");
    EXPECT_FALSE(sorted[0].IsRewardClaimed);
    EXPECT_EQ(sorted[1].Quest->QuestId, "quest_watch_ads");
    EXPECT_TRUE(sorted[1].IsRewardClaimed);
    EXPECT_EQ(sorted[1].Order, 10);
    // A group without quests gives an empty list and not an error.
    EXPECT_TRUE(Client::DailyQuestSortComparer::GetSorted(Quests(), QuestGroupType::Special).empty());
}

TEST_F(QuestsEditorTest, TheDayCountsWholeDaysSinceTheScheduleStart) {
    // The first schedule starts at 1767225600; the player's clock stands at 1768024800.
    Show<UICheatsEditorQuests>("Quests");
    // The clock is 1768024800 - 1767225600 = 799200 seconds past the start, which is 9.25 days, so
    // the label shows 9: the part day is dropped and no 1 is added.
    EXPECT_EQ(Day(), "Current Day: 9") << ::testing::PrintToString(Logged());
    meta_->Locator().GetInstance<Client::CloudTimeManager>()->InitializeTime();
    // The negative amount moves the clock back by 583200 seconds. That leaves 216000 seconds since
    // the start, or 2.5 days, which shows as 2.
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::CheatRewindTimeCommand(-(799'200 - 216'000)));
    Hide("Quests");
    // The day is read again after a new showing, which works it out from the changed clock.
    ShowPanel("Quests");
    EXPECT_EQ(Day(), "Current Day: 2");
}

TEST_F(QuestsEditorTest, TheTabsShowOnePageAtATime) {
    ShowPanel("Quests");
    EXPECT_TRUE(At(Panel("Quests"), "Daily").ActiveSelf());
    EXPECT_FALSE(At(Panel("Quests"), "Special").ActiveSelf());
    Click("Quests", "TabSpecial");
    EXPECT_FALSE(At(Panel("Quests"), "Daily").ActiveSelf());
    EXPECT_TRUE(At(Panel("Quests"), "Special").ActiveSelf());
    // The toggles have to follow the page, so that the lit tab is the one whose page is visible.
    EXPECT_TRUE(At(Panel("Quests"), "TabSpecial").GetComponent<Client::UIEffectToggle>()->IsOn());
    EXPECT_FALSE(At(Panel("Quests"), "TabDaily").GetComponent<Client::UIEffectToggle>()->IsOn());
}

class QuestsEditorWithoutPassTest : public QuestsEditorTest {
protected:
    // Calls the army fixture's set-up by name and so steps over QuestsEditorTest::SetUp, which
    // would start the battle pass.
    void SetUp() override { ArmyEditorsFixture::SetUp(); }
};

// Pins the order of work in a showing: rows first, then the day, then the subscriptions. The day
// step fails without a schedule, so the rows are there, the label is empty and the later step is
// not reached.
TEST_F(QuestsEditorWithoutPassTest, WithoutAScheduleTheDayFailsAfterTheRowsAndTheShowingSubscribesNothing) {
    Quests().ActivateQuest("quest_kill_wolves", QuestGroupType::Daily, 5);
    Show<UICheatsEditorQuests>("Quests");
    EXPECT_EQ(Page("Daily").size(), 1U);
    EXPECT_EQ(Day(), "");
    // Held in one variable because begin and end must come from the same vector.
    const auto lines = Logged();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No current battle pass schedule"), lines.end());

    // No subscription was made: a quest event leaves the list as it was.
    Complete("quest_kill_wolves");
    // The frame gives a rebuild the chance to run, so the row still at 5/20 shows that the panel
    // did not react to the completion.
    RunFrames(1);
    EXPECT_NE(Page("Daily").front().find("|5/20|"), std::string::npos) << Page("Daily").front();
}

}  // namespace
}  // namespace DevTools::Tests
