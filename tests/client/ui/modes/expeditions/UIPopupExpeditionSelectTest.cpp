// The select popup over the bundled expeditions: the hero list's two modes, the preselected
// hero and task, rarity durations and the speed-up, completed tasks, the reward count, Send,
// and the popup with every task done.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ExpeditionsFixture.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/format/TimeUtils.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/modes/ExpeditionService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/modes/ExpeditionSaveData.h"

namespace ExpeditionTests {
namespace {

using Client::Expeditions::UIPopupExpeditionSelect;
using Client::Expeditions::UIPopupExpeditionSelectDurationSelectionType;
using Mode = UIPopupExpeditionSelectDurationSelectionType;

// The rewards of 100 and 350 expected below belong to these two tasks in the same order.
constexpr const char* kFirst = "expedition_ember_first";  // task_scout_short 1800 s, task_scout_long 7200 s

class UIPopupExpeditionSelectTest : public ExpeditionsFixture {
protected:
    // Throws rather than returning null, so tests can use the reference at once. It stays good
    // only while the popup is open; after a Close the tests call this again.
    UIPopupExpeditionSelect& Open(const std::string& expedition = kFirst) {
        Client::UIManager::Instance()->ActivatePopup<UIPopupExpeditionSelect>(
            std::make_shared<Client::Expeditions::UISetupPopupExpeditionSelect>(&Service().GetExpeditionConfig(expedition)));
        RunFrames(2);
        auto* popup = SelectPopup();
        if (popup == nullptr) throw std::runtime_error("no select popup");
        return *popup;
    }
    // Expected durations go through the client's own formatter, so the tests check which duration
    // is shown and not how it is spelled.
    static std::string Days(int64_t seconds) { return Client::TimeUtils::DaysStr2(std::chrono::seconds(seconds), true); }
    // Looks the popup up afresh on each call and so needs one to be open.
    Platform::SceneNode& Root() { return *SelectPopup()->Node(); }
    std::string Reward() { return TextAt(Root(), "Reward/Amount"); }
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and (300,
    // 120) give (200, 80). The tap goes in as input at that point instead of calling a handler.
    void TapOn(Platform::SceneNode& node) {
        const auto corners = Platform::RectTransform::Of(node)->GetWorldCorners();
        Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    std::shared_ptr<Client::UIButton> Send() { return UiTests::NodeAt(Root(), "Send").GetComponent<Client::UIButton>(); }
};

TEST_F(UIPopupExpeditionSelectTest, SevenHeroesScrollAndSixSitCentred) {
    const std::vector<std::string> heroes{"ember_knight", "tide_caller", "marsh_toad", "veil_dancer",
                                          "cinder_warden", "storm_leaper", "dawn_priest"};
    struct Case {
        size_t count;
        bool scrolls;
        float anchorX;
        float width;
    };
    // Six must come before seven, because heroes are added and never taken away between the cases.
    // The widths follow from two cards to a column of 230: six fill three columns, and seven need
    // a fourth.
    for (const Case& c : {Case{6, false, 0.5f, 3 * 230.0f}, Case{7, true, 0.0f, 4 * 230.0f}}) {
        SCOPED_TRACE(c.count);
        while (Get<Meta::Managers::HeroesManager>().GetFoundHeroesConfigs().size() < c.count) {
            // The number found so far is also the index of the next hero to add. In the second
            // case it starts at 6, so dawn_priest alone is added.
            FindHero(heroes[Get<Meta::Managers::HeroesManager>().GetFoundHeroesConfigs().size()]);
        }
        auto& popup = Open();
        EXPECT_EQ(popup.Cards().size(), c.count);
        auto& list = UiTests::NodeAt(Root(), "Heroes");
        EXPECT_EQ(list.GetComponent<Platform::ScrollRect>()->Enabled(), c.scrolls);
        EXPECT_EQ(list.GetComponent<Platform::RectMask2D>()->Enabled(), c.scrolls);
        EXPECT_EQ(ActiveAt(Root(), "Heroes/GradientLeft"), c.scrolls);
        EXPECT_EQ(ActiveAt(Root(), "Heroes/GradientRight"), c.scrolls);
        auto content = Platform::RectTransform::Of(UiTests::NodeAt(Root(), "Heroes/Content"));
        // An anchor and pivot of 0.5 keep the short list centred, while 0 pins the long one to the
        // left edge, where scrolling begins.
        EXPECT_EQ(content->AnchorMin(), (Platform::Vector2{c.anchorX, 1.0f}));
        EXPECT_EQ(content->Pivot(), (Platform::Vector2{c.anchorX, 1.0f}));
        EXPECT_EQ(content->GetRect().width, c.width);
        EXPECT_FALSE(ActiveAt(Root(), "NoHeroes"));
        popup.Close();
        RunFrames(2);
    }
}

TEST_F(UIPopupExpeditionSelectTest, TheOnlyFreeHeroIsPreselectedOverARarerBusyOne) {
    FindHero("ash_mage");      // legendary
    FindHero("ember_knight");  // epic
    // The run is on another expedition, yet it makes the hero busy here too.
    Run("expedition_ash_ridge", "task_hunt", "ash_mage", Now() + 9000);
    auto& popup = Open();
    ASSERT_NE(popup.SelectedHero(), nullptr);
    EXPECT_EQ(popup.SelectedHero()->Key(), "ember_knight");
    ASSERT_EQ(popup.Cards().size(), 2u);
    EXPECT_EQ(popup.Cards()[0]->HeroConfig()->Key(), "ember_knight") << "free heroes first";
    EXPECT_TRUE(ActiveAt(*popup.Cards()[1]->Node(), "Inactive"));
    EXPECT_FALSE(UiTests::NodeAt(*popup.Cards()[1]->Node(), "Button").GetComponent<Client::UIButton>()->ReceiveClicks());

    // The card's button takes no clicks, so the selection is made by a direct call to reach the
    // state with a busy hero chosen.
    popup.OnHeroSelected(*popup.Cards()[1]->HeroConfig());
    EXPECT_FALSE(Send()->ReceiveClicks()) << "a busy hero cannot be sent";
    EXPECT_EQ(UiTests::NodeAt(Root(), "Send").GetComponent<Client::UIButtonStyleSwitcher>()->CurrentStyle(),
              Client::UIButtonStyle::Gray);
    const size_t before = JournalSize();
    // Taps the button on screen, so this covers the disabled button and not merely the handler
    // behind it.
    TapOn(UiTests::NodeAt(Root(), "Send"));
    EXPECT_EQ(JournalSize(), before);
}

TEST_F(UIPopupExpeditionSelectTest, AnEpicHeroShortensTheListedTaskAndShowsTheSpeedUp) {
    FindHero("ember_knight");
    {
        auto& popup = Open();
        ASSERT_EQ(popup.Tabs().size(), 2u);
        EXPECT_EQ(TextAt(*popup.Tabs()[0]->Node(), "Default/Normal"), Days(1800));
        // The hero cuts 7200 seconds to 5400 through the task's entry for epic. The short task has
        // no such entry and keeps its 1800.
        EXPECT_EQ(TextAt(*popup.Tabs()[1]->Node(), "Default/Normal"), Days(5400)) << "the epic entry of task_scout_long";
        EXPECT_EQ(popup.SelectedTask()->Key(), "task_scout_short");
        EXPECT_FALSE(ActiveAt(Root(), "Speedup")) << "the short task has no entry for epic";
        EXPECT_FALSE(ActiveAt(Root(), "Speedup1"));
        popup.Close();
        RunFrames(2);
    }
    // With the short task done the long one is preselected, which brings its speed-up into view
    // without touching a tab.
    MarkCompleted(kFirst, "task_scout_short");
    auto& popup = Open();
    EXPECT_EQ(popup.SelectedTask()->Key(), "task_scout_long");
    EXPECT_TRUE(ActiveAt(Root(), "Speedup"));
    // The hint is compared with the config's own text, so rewording it does not break the test.
    const auto* epic = popup.SelectedTask()->DurationRarity().ValueOrNull("epic");
    ASSERT_NE(epic, nullptr);
    EXPECT_EQ(TextAt(Root(), "Speedup"), epic->HintLocalizedRef()->Value());
    EXPECT_TRUE(ActiveAt(Root(), "Speedup1"));
    EXPECT_FALSE(ActiveAt(Root(), "Speedup2"));
}

TEST_F(UIPopupExpeditionSelectTest, ACompletedTaskIsADisabledTabAndTheShortestOpenOneIsPreselected) {
    FindHero("ember_knight");
    MarkCompleted(kFirst, "task_scout_short");
    auto& popup = Open();
    EXPECT_EQ(popup.SelectedTask()->Key(), "task_scout_long");
    EXPECT_EQ(popup.Tabs()[0]->Mode(), Mode::Completed);
    EXPECT_TRUE(ActiveAt(*popup.Tabs()[0]->Node(), "Completed"));
    EXPECT_FALSE(ActiveAt(*popup.Tabs()[0]->Node(), "Default"));
    EXPECT_EQ(popup.Tabs()[1]->Mode(), Mode::Selected);
    auto bar = UiTests::NodeAt(Root(), "Durations").GetComponent<Client::UISliderButtons3>();
    // The index counts completed tabs as well: the done task keeps place 0 and the open one is at
    // 1.
    EXPECT_EQ(bar->CurrentIndex(), 1);
    auto& highlight = UiTests::NodeAt(Root(), "Durations/Highlight");
    EXPECT_EQ(highlight.Parent()->Children().back().get(), &highlight) << "the highlight goes last";
    EXPECT_EQ(Reward(), "350");
}

TEST_F(UIPopupExpeditionSelectTest, AnotherTaskCountsTheRewardUpOverASecond) {
    FindHero("ember_knight");
    auto& popup = Open();
    EXPECT_EQ(Reward(), "100");
    popup.OnTaskSelected("task_scout_long");
    // No frame has run since the selection, so the old amount still stands.
    EXPECT_EQ(Reward(), "100");
    // Twenty-five frames for half a second make 0.02 s a frame. The bounds are strict but loose,
    // so the test does not depend on the exact curve between 100 and 350.
    RunFrames(25);  // half a second
    const int shown = std::stoi(Reward());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 350);
    // Fifty-five frames in all, or 1.1 s, which is past the end of the count.
    RunFrames(30);
    EXPECT_EQ(Reward(), "350");
}

TEST_F(UIPopupExpeditionSelectTest, SendStartsTheRunClosesAndTheMapCountsDown) {
    FindHero("ember_knight");
    // The map is opened under the popup so that its element is there to change when the run
    // starts.
    OpenWindow();
    auto& popup = Open();
    EXPECT_TRUE(Send()->ReceiveClicks());
    EXPECT_EQ(UiTests::NodeAt(Root(), "Send").GetComponent<Client::UIButtonStyleSwitcher>()->CurrentStyle(),
              Client::UIButtonStyle::Gold);
    // Taken just before sending, so the first name read after it must come from the send itself.
    const size_t before = JournalSize();
    popup.ButtonSendClicked();
    // The flush delivers what the command published, and the frames then let the popup close and
    // the map redraw. The checks on both need this order.
    Flush();
    RunFrames(2);
    const auto names = JournalNames(before);
    // Must stop the test here, as front() on an empty list is undefined.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "ExpeditionCreateCommand");
    const auto& active = Section<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>().ActiveExpeditions;
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->ExpeditionId, kFirst);
    EXPECT_EQ(active[0]->ExpeditionTaskId, "task_scout_short");
    EXPECT_EQ(active[0]->HeroId, "ember_knight");
    EXPECT_EQ(SelectPopup(), nullptr) << "closed";
    auto element = Element(kFirst);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->IsInProgress());
    EXPECT_TRUE(ActiveAt(*element->Node(), "Timer"));
    // One run under way out of one allowed at once.
    EXPECT_EQ(TextAt(*Window()->Node(), "Simultaneous"), "Expeditions 1/1");
}

TEST_F(UIPopupExpeditionSelectTest, WithEveryTaskDoneThereIsNothingToSend) {
    FindHero("ember_knight");
    MarkCompleted(kFirst, "task_scout_short");
    MarkCompleted(kFirst, "task_scout_long");
    auto& popup = Open();
    // Both tasks are completed, so there is none to preselect, and the reward and speed-up that
    // depend on one are hidden.
    EXPECT_EQ(popup.SelectedTask(), nullptr);
    EXPECT_FALSE(ActiveAt(Root(), "Reward/Amount"));
    EXPECT_FALSE(ActiveAt(Root(), "Speedup"));
    EXPECT_FALSE(ActiveAt(Root(), "Speedup1"));
    for (const auto& tab : popup.Tabs()) EXPECT_EQ(tab->Mode(), Mode::Completed);
    EXPECT_FALSE(Send()->ReceiveClicks());
    EXPECT_EQ(UiTests::NodeAt(Root(), "Send").GetComponent<Client::UIButtonStyleSwitcher>()->CurrentStyle(),
              Client::UIButtonStyle::Gray);
    const size_t before = JournalSize();
    // Calls the handler directly, past the disabled button, to show that it starts nothing without
    // a task.
    popup.ButtonSendClicked();
    EXPECT_EQ(JournalSize(), before);
}

TEST_F(UIPopupExpeditionSelectTest, ATutorialExpeditionPointsAtSend) {
    FindHero("ember_knight");
    Open();
    auto* overlay = Client::TutorialUIManager::Instance();
    // Both checks come before the cursor is read, since that needs an overlay that exists and has
    // been built.
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsCreated());
    // Compares node addresses, so the cursor must hang directly under this very Send button, not
    // merely lie over it.
    EXPECT_EQ(overlay->Cursor()->Parent(), &UiTests::NodeAt(Root(), "Send"));
    EXPECT_EQ(overlay->LockWindow(), nullptr) << "a plain pointer";
}

}  // namespace
}  // namespace ExpeditionTests
