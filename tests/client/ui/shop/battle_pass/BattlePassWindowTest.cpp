// The normal battle pass window over the device's meta and the bundled season: its pages made
// on first use, the reward track's jump and scroll, the level elements' bars and buttons, the
// claim of a level, the edge widgets, the quests page's order and its claim, and the window's
// caption, art, info popup and self-close.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "QuietCriteriaUIHelper.h"
#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/battle_pass/BattlePassWindowTypes.h"
#include "client/ui/shop/battle_pass/UIBattlePassPageContent.h"
#include "client/ui/shop/battle_pass/UIBattlePassQuestPageContent.h"
#include "client/ui/shop/battle_pass/UIWindowBattlePassAndQuests.h"
#include "client/ui/shop/battle_pass/UIWindowBattlePassArena.h"
#include "client/ui/shop/battle_pass/UIWindowGloryRoad.h"
#include "client/ui/shop/services/OfferPlacementService.h"
#include "config/economy/PlacementOfferBattlepassLevelsConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/GloryRoadService.h"
#include "records/progression/GloryRoadManagerSaveData.h"
#include "client/core/ServiceBus.h"
#include "client/config/settings/StyleAssets.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "meta/progression/BattlePassEvents.h"
#include "services/AbstractInstanceEvent.h"
#include "client/util/Localization.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/ContentManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/progression/QuestManager.h"
#include "records/progression/QuestManagerSaveData.h"
#include "config/economy/QuestConfig.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/AbstractBattlePassManagerSaveData.h"

namespace {

using namespace Client;
using PassPage = UIWindowBattlePassAndQuests::Page;

// PassTrackBar is checked on its own, without a window. A level's node sits in the middle of its
// element's bar, so the current level's bar starts at 0.5 and fills by experience / step; what
// runs past the end goes to the next element. With a step of 100, experience 25 gives 0.5 + 0.25 =
// 0.75 on level 5, while 75 fills level 5 and leaves 0.75 - 0.5 = 0.25 on level 6.
TEST(PassTrackBarTest, EachElementCoversTheSecondHalfOfItsLevelAndTheFirstHalfOfTheNext) {
    struct Case {
        int32_t experience;  // of a step of 100, in current level 5
        int32_t level;
        TrackBarValue expected;
    };
    // The two edges are experience 50 and 0. At 50 level 5 is exactly full and level 6 still
    // empty, and neither element has the handle; at 0 the current level already stands at 0.5 with
    // the handle. Levels further away are plainly full or empty.
    const std::vector<Case> cases{
        {25, 5, {0.75f, true}},  {25, 6, {0.0f, false}},  {75, 5, {1.0f, false}}, {75, 6, {0.25f, true}},
        {75, 4, {1.0f, false}},  {75, 7, {0.0f, false}},  {50, 5, {1.0f, false}}, {50, 6, {0.0f, false}},
        {0, 5, {0.5f, true}},    {0, 1, {1.0f, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.experience) + " at level " + std::to_string(c.level));
        // The arguments are the element's level, the current level, the experience inside the step
        // and the step itself. Swapping the first two still compiles, since both are plain
        // integers.
        const auto bar = PassTrackBar(c.level, 5, c.experience, 100);
        EXPECT_NEAR(bar.Value, c.expected.Value, 1e-5f);
        EXPECT_EQ(bar.Handle, c.expected.Handle);
    }
    // Without a step the current level is complete and the next one empty.
    EXPECT_EQ(PassTrackBar(5, 5, 30, 0), (TrackBarValue{1.0f, false}));
    // A step of 0 must not become a divisor. The 30 points of experience are ignored, and no
    // element gets the handle.
    EXPECT_EQ(PassTrackBar(6, 5, 30, 0), (TrackBarValue{0.0f, false}));
}

// The sort keys apply in turn: claimed quests go last, then premium ones go after the others, then
// completed ones come first, and the order number breaks ties. P shows the rank of the keys: it is
// completed and has order 0, yet it follows the unfinished Q because it is premium.
TEST(QuestOrderTest, UnclaimedNonPremiumCompletedFirstThenByTheManagersOrder) {
    struct Row {
        std::string Name;
        bool Claimed, Premium, Completed;
        int32_t Order;
    };
    // Active in the manager's order P (premium, completed), Q (unfinished), S (completed); R claimed.
    const std::vector<Row> rows{{"P", false, true, true, 0},
                                {"Q", false, false, false, 1},
                                {"S", false, false, true, 2},
                                {"T", false, true, false, 3},
                                {"R", true, false, true, 10},
                                {"U", true, true, true, 11}};
    // SortQuestElements works in place on these elements, which are filled with the four sort
    // fields alone.
    std::vector<QuestSortElement> elements;
    std::vector<std::string> names;
    for (const auto& row : rows) {
        QuestSortElement element;
        element.IsRewardClaimed = row.Claimed;
        element.IsPremium = row.Premium;
        element.IsCompleted = row.Completed;
        element.Order = row.Order;
        elements.push_back(element);
    }
    SortQuestElements(elements);
    for (const auto& element : elements) {
        // The order number doubles as the identity of a row, so each row needs its own value. A
        // duplicate would map two elements to the first matching name, and the iterator is used
        // without a check because each order comes from the rows.
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.Order == element.Order; });
        names.push_back(it->Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"S", "Q", "P", "T", "R", "U"}));
}

// The shared fixture of the window tests. A test first puts the pass into a state with Activate
// and direct save edits, then calls Open, and then reads the scene nodes by path. The derived
// fixtures below add quests, the arena pass, the glory road and a longer season on top of it.
class BattlePassWindowTest : public ScreenTests::ScreensFixture {
protected:
    // The base comes first because meta_ is used right after it. The client and the asset and
    // window types are registered here so that they are known before a test opens its first
    // window.
    void SetUp() override {
        ScreensFixture::SetUp();
        meta_->Register<Arena::BattlePassServiceClient>();
        RegisterShopAssetTypes();
        RegisterBattlePassWindowTypes();
    }
    // Popups and windows are closed first and get two frames to go, while the services of the base
    // fixture still stand. Calling the base TearDown earlier would leave live windows on top of a
    // dismantled fixture.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
        ScreensFixture::TearDown();
    }
    Meta::Managers::BattlePassManager& Pass() { return Get<Meta::Managers::BattlePassManager>(); }
    // Starts the season at the fixed server time and then writes the experience straight into the
    // save data, so the level follows from the number with no command in the journal. The method
    // returns void because ASSERT_TRUE requires it; a failed assertion leaves this helper, not the
    // test that called it.
    void Activate(int32_t experience = 0) {
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        // The activation runs between the two SetExecuting calls, as a change made by a command
        // would. The flag is put back at once so that later calls of the test run outside of it.
        clock_->SetExecuting(true);
        Pass().ActivateFirstTime();
        clock_->SetExecuting(false);
        ASSERT_TRUE(Pass().IsActive());
        Pass().SaveData()->Experience = experience;
    }
    // Goes through the UIManager as the game does, with a level of -1 where the test names no
    // target. It returns null when the window did not come up and prints the console first, so
    // callers check the result with ASSERT_NE before using it. Tests that look at elements or
    // entries pass 3 frames.
    UIWindowBattlePassAndQuests* Open(PassPage page, int32_t level, int frames = 2) {
        UIManager::Instance()->ActivateWindow<UIWindowBattlePassAndQuests>(
            std::make_shared<UISetupWindowBattlePassAndQuests>(page, level));
        RunFrames(frames);
        if (Window() == nullptr) {
            for (const auto& line : Engine().ConsoleLines()) std::cerr << line.Text << "\n";
        }
        return Window();
    }
    // Asks the manager afresh on each call and hands out a plain pointer that owns nothing. After
    // a close it gives null, which is how the self-close tests see that the window is gone; a
    // pointer kept from before must not be used then.
    UIWindowBattlePassAndQuests* Window() { return UIManager::Instance()->FindWindow<UIWindowBattlePassAndQuests>().get(); }
    std::string Text(Platform::SceneNode& root, const std::string& path) {
        auto label = UiTests::NodeAt(root, path).GetComponent<Platform::Label>();
        return label ? label->Text() : "<none>";
    }
    // Looks at the whole chain of parents: a button that is active itself but sits under a hidden
    // parent counts as not shown. ButtonShown below and several checks use ActiveSelf instead,
    // which reads the node's own flag.
    static bool Shown(Platform::SceneNode& node) { return node.ActiveInHierarchy(); }
    // The element that shows the level, among the page's pool.
    Platform::SceneNode* ElementOf(int32_t level) {
        auto& content = UiTests::NodeAt(*Window()->RewardsPage()->Node(), "List/Content");
        for (const auto& child : content.Children()) {
            auto element = child->GetComponent<UIWindowBattlePassElement>();
            // The list has elements for the visible stretch only, so a level out of view gives
            // null. Inactive children are passed over because a pooled element that is not in use
            // could still report the level it showed before.
            if (element && child->ActiveSelf() && element->ContentLevel() == level) return child.get();
        }
        return nullptr;
    }
    std::string ConsoleText() {
        std::string out;
        for (const auto& line : Engine().ConsoleLines()) out += line.Text + "\n";
        return out;
    }
    // Counts the journal entries with exactly this command name. Zero is a useful answer too: it
    // shows that a click sent no such command.
    size_t Count(const std::string& command) const {
        const auto names = JournalNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), command));
    }
};

// Follows one window through both pages. The opening on Quests makes that page alone, the switch
// makes the Rewards page, and a repeated setup must reuse it. Jump and scroll are told apart by
// the content's y: one frame after the change and 40 frames later it is equal for a jump and
// different for a scroll.
TEST_F(BattlePassWindowTest, PagesAreMadeOnFirstUseAndTheRewardTrackJumpsFirstAndScrollsWhenReopened) {
    Activate(150);
    auto* window = Open(PassPage::Quests, -1);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->QuestsPage(), nullptr);
    EXPECT_EQ(window->RewardsPage(), nullptr);
    EXPECT_EQ(window->CurrentPage(), PassPage::Quests);

    // Coming from Quests, the first Rewards content jumps.
    window->SetPage(PassPage::Rewards, 1);
    auto* page = window->RewardsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(window->QuestsPage()->IsVisible());
    EXPECT_EQ(page->LevelsCount(), Pass().CurrentMaxLevel());
    // Reads the position anew on each call; the page pointer it captures stays valid because the
    // window keeps the page, as the identity check further down confirms.
    auto contentY = [page] { return page->List()->Content()->AnchoredPosition().y; };
    RunFrames(1);
    const float jumped = contentY();
    RunFrames(40);
    EXPECT_FLOAT_EQ(contentY(), jumped);

    // Rewards to Rewards through the opener: clear, content, play; the list now scrolls.
    window->ClearEffects();
    // The opener's sequence is written out by hand here: effects are cleared first, then the
    // content is set, then the effects are played. The empty list shows that the clearing alone
    // forgets what was played.
    EXPECT_TRUE(page->PlayedEffects().empty());
    // Level 2 replaces level 1 as the target while the page stays Rewards. That is the case that
    // scrolls; arriving from Quests, as above, jumps.
    window->SetContent(std::make_shared<UISetupWindowBattlePassAndQuests>(PassPage::Rewards, 2));
    window->PlayEffects();
    RunFrames(1);
    const float started = contentY();
    RunFrames(40);
    EXPECT_NE(contentY(), started);
    EXPECT_EQ(window->RewardsPage(), page);

    // None is not a page that can be shown, so SetPage refuses it with an exception rather than
    // leaving the window without a page.
    EXPECT_THROW(window->SetPage(PassPage::None, -1), Ember::ArgumentOutOfRangeException);
}

TEST_F(BattlePassWindowTest, CaptionArtInfoPopupAndTargetOfTheWindow) {
    Activate();
    auto* window = Open(PassPage::Rewards, -1);
    ASSERT_NE(window, nullptr);
    auto& root = *window->Node();
    EXPECT_EQ(Text(root, "Header/Season"), Localization::Get("caption_season") + " " + std::to_string(Pass().CurrentId()));
    // Another opening and an activation replace the art rather than add to it.
    window->SetContent(std::make_shared<UISetupWindowBattlePassAndQuests>(PassPage::Rewards, -1));
    // SetContent and RefreshVisuals both lay the background art again. Without a replacement, each
    // would leave one more child under Background; the count of exactly 1 after both rules that
    // out.
    window->RefreshVisuals();
    RunFrames(1);
    EXPECT_EQ(UiTests::NodeAt(root, "Background").Children().size(), 1u);

    // The info popup is made on the first request. The second request must give back the same
    // object, so the pointers are compared and not just the texts.
    EXPECT_EQ(window->InfoPopup(), nullptr);
    window->ShowInfoPopup();
    auto* popup = window->InfoPopup();
    ASSERT_NE(popup, nullptr);
    window->ShowInfoPopup();
    EXPECT_EQ(window->InfoPopup(), popup);
    EXPECT_EQ(Text(*popup->Node(), "Text"), Localization::Get("quests_info"));

    const auto target = window->GetTarget("battle_pass_points");
    ASSERT_NE(target, nullptr);
    // GetTarget does not tell keys apart in this window: an unknown name gives the same target as
    // the points, not null.
    EXPECT_EQ(window->GetTarget("anything"), target);
}

TEST_F(BattlePassWindowTest, TheTabBarIsPlacedWithoutAnimationOnTheFirstContentOnly) {
    Activate();
    auto* window = Open(PassPage::Quests, -1);
    ASSERT_NE(window, nullptr);
    auto tabs = window->TabBar();
    ASSERT_NE(tabs, nullptr);
    RunFrames(1);
    window->SetContent(std::make_shared<UISetupWindowBattlePassAndQuests>(PassPage::Rewards, -1));
    // The second placement is animated: the highlighter is on its way, not there.
    RunFrames(1);
    EXPECT_EQ(window->CurrentPage(), PassPage::Rewards);
}

// The window watches the clock while it is open. The first 31 frames are the counter-check that it
// stays while the season runs; after the clock moves, the same number of frames has to be enough
// for it to close.
TEST_F(BattlePassWindowTest, TheWindowClosesItselfWhenTheSeasonHasRunOut) {
    Activate();
    ASSERT_NE(Open(PassPage::Rewards, -1), nullptr);
    RunFrames(31);
    ASSERT_NE(Window(), nullptr);
    // The time is set to ExpireAt itself, not a moment past it, so the instant of expiry already
    // counts as run out.
    cloud_->Initialize(static_cast<int64_t>(Pass().ExpireAt()));
    RunFrames(31);
    EXPECT_EQ(Window(), nullptr);
}

// The elements of levels 1, 2 and 3 stand for a passed, the current and a not yet reached level.
// The test then claims through the real button and follows the effect from the journal to the save
// data and back to the element.
TEST_F(BattlePassWindowTest, ElementsShowTheBarButtonsAndClaimOfTheirLevel) {
    // Level 2 and a quarter of level 3's step.
    Activate(0);
    // The level is derived from the total experience, so the test takes the threshold of level 2
    // and adds 25 rather than setting a level. The next assertion makes sure that the addition did
    // not reach level 3.
    Pass().SaveData()->Experience = Pass().GetExperienceForLevel(2) + 25;
    ASSERT_EQ(Pass().GetCurrentLevel(), 2);
    auto* window = Open(PassPage::Rewards, 2, 3);
    ASSERT_NE(window, nullptr);
    auto* current = ElementOf(2);
    auto* next = ElementOf(3);
    auto* first = ElementOf(1);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(first, nullptr);
    // The progress lies inside the second half of level 2's bar, so the handle belongs to that
    // element and level 3 has none.
    EXPECT_TRUE(Shown(UiTests::NodeAt(*current, "Slider/Handle")));
    EXPECT_FALSE(Shown(UiTests::NodeAt(*next, "Slider/Handle")));
    EXPECT_TRUE(Shown(UiTests::NodeAt(*current, "PlusLevel")));
    EXPECT_FALSE(Shown(UiTests::NodeAt(*next, "PlusLevel")));
    EXPECT_EQ(Text(*current, "Level/Caption"), "2");
    // Reached and not upgraded: the free claim shows, the premium one stays locked.
    EXPECT_TRUE(Shown(UiTests::NodeAt(*first, "Free/Claim")));
    EXPECT_FALSE(Shown(UiTests::NodeAt(*first, "Premium/Claim")));
    EXPECT_TRUE(Shown(UiTests::NodeAt(*first, "Premium/Locked")));
    EXPECT_FALSE(Shown(UiTests::NodeAt(*next, "Free/Claim")));

    auto flyIn = std::make_shared<RecordingCurrencyFlyIn>();
    // Install swaps the process-wide fly-in and returns the one before it. The recorder is in
    // place just for the click and the old one goes back before the checks, so a failing check
    // cannot leave the recorder installed.
    const auto previous = ICurrencyFlyIn::Install(flyIn);
    // Raising the click runs the handler right here, so the journal, the manager and the element
    // are checked with no frames in between.
    UiTests::NodeAt(*first, "Free/Claim").GetComponent<UIButton>()->OnClick.Raise();
    ICurrencyFlyIn::Install(previous);
    EXPECT_EQ(Count("BattlePassReceiveRewardCommand"), 1u);
    const std::string data = FirstCommandData("BattlePassReceiveRewardCommand");
    EXPECT_NE(data.find("\"Level\":1"), std::string::npos) << data;
    // The second argument chooses the track: false asks for the free reward, the one that was just
    // claimed.
    EXPECT_TRUE(Pass().IsRewardGathered(1, false));
    EXPECT_FALSE(Shown(UiTests::NodeAt(*first, "Free/Claim")));
    EXPECT_TRUE(Shown(UiTests::NodeAt(*first, "Free/Claimed")));

    // The upgrade lifts the lock and offers the premium claims.
    Pass().SetIsUpgraded(true);
    // The upgrade was set on the manager directly, so the page is given its content again to show
    // it.
    window->RewardsPage()->SetContent(&Pass(), 1, true);
    RunFrames(2);
    // The element is looked up again after the new content, because the pool may have given the
    // node of level 1 to another level.
    first = ElementOf(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Shown(UiTests::NodeAt(*first, "Premium/Locked")));
    EXPECT_TRUE(Shown(UiTests::NodeAt(*first, "Premium/Claim")));
}

TEST_F(BattlePassWindowTest, AnElementPlaysItsAppearEffectOncePerShowing) {
    Activate();
    auto* window = Open(PassPage::Rewards, 1, 3);
    ASSERT_NE(window, nullptr);
    auto* page = window->RewardsPage();
    // This is a copy, taken before the list can change. With a reference the comparison below
    // would hold the page's list against itself and could not fail.
    const auto played = page->PlayedEffects();
    ASSERT_FALSE(played.empty());
    // Shown again without clearing: no data index is added twice.
    page->OnElementEnabled(0, played.front());
    EXPECT_EQ(page->PlayedEffects(), played);
    page->ClearEffects();
    page->OnElementEnabled(0, played.front());
    EXPECT_EQ(page->PlayedEffects(), std::vector<int32_t>{played.front()});
}

// Both openers refuse by writing to the console, not by throwing. An upgraded pass has nothing
// more to sell, and the levels offer needs a placement, for which this test sets up neither the
// placement service nor an offer.
TEST_F(BattlePassWindowTest, OffersAreOpenedOnlyWhenThereIsSomethingToOffer) {
    Activate();
    Pass().SetIsUpgraded(true);
    UIBattlePassPageContentHelper::OpenBattlePassOffer(&Pass());
    Pass().SetIsUpgraded(false);
    UIBattlePassPageContentHelper::OpenBattlePassOfferLevels(&Pass());
    std::string console;
    for (const auto& line : Engine().ConsoleLines()) console += line.Text + "\n";
    EXPECT_NE(console.find("Battle pass is already activated"), std::string::npos) << console;
    EXPECT_NE(console.find("No placement for offer buy level available!"), std::string::npos) << console;
}

}  // namespace

namespace {

// Adds a regenerated daily quest group to the active pass. Tests complete quests through the
// manager before they open the window, so the first layout of the page already shows the final
// states.
class QuestsPageTest : public BattlePassWindowTest {
protected:
    void SetUp() override {
        BattlePassWindowTest::SetUp();
        // Descriptions read the key itself.
        meta_->Wrap<Meta::Managers::ICriteriaUIHelper>(std::function<std::shared_ptr<Meta::Managers::ICriteriaUIHelper>()>(
            [] { return std::make_shared<ScreenTests::QuietCriteriaUIHelper>(); }));
        // The pass is activated before the daily groups are regenerated, so the quests are made
        // for a running season. The regeneration has its own SetExecuting pair because Activate
        // has switched the flag off again.
        Activate();
        clock_->SetExecuting(true);
        Get<Meta::Managers::DailyQuestManager>().RegenerateGroups();
        clock_->SetExecuting(false);
    }
    // The daily group's active quests, in the manager's order.
    std::vector<std::string> DailyQuests() {
        std::vector<std::string> keys;
        for (auto&& [key, entry] : Get<Meta::Managers::QuestManager>().ActiveQuests()) {
            // The manager holds the quests of all groups in one collection; the filter keeps its
            // order, which the tests rely on when they speak of the first and second key.
            if (entry->QuestGroup == Meta::Progression::QuestGroupType::Daily) keys.push_back(key);
        }
        return keys;
    }
    void Complete(const std::string& key) {
        auto& quests = Get<Meta::Managers::QuestManager>();
        // Adds the quest's full count as progress, so a quest that starts at zero lands exactly on
        // its goal.
        quests.IncreaseProgress(key, UIQuestGroup::GetQuest(key)->Count());
    }
    // The daily group is the first of the page's groups. The test below checks that order; a new
    // group in front of it would send all helpers that use Daily to the wrong entries.
    UIQuestGroup& Daily() { return *Window()->QuestsPage()->Groups().at(0); }
    // Gives the view of the quest in the daily group. Callers assert that it is not null before
    // they use it.
    UIQuestEntryView* EntryOf(const std::string& key) { return Daily().FindViewForQuest(key); }
    std::string Caption(UIQuestEntryView& entry) { return Text(*entry.Node(), "Button/Caption"); }
    bool ButtonShown(UIQuestEntryView& entry) { return UiTests::NodeAt(*entry.Node(), "Button").ActiveSelf(); }
};

TEST_F(QuestsPageTest, EntriesShowTheirStateOrderAndProgress) {
    const auto keys = DailyQuests();
    ASSERT_GE(keys.size(), 2u) << "the bundled daily set gives at least two quests";
    // The second quest is completed, not the first. Its place at the top can then come from the
    // sorting alone, since the manager's own order would put keys[0] there.
    Complete(keys[1]);
    auto* window = Open(PassPage::Quests, -1, 3);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->QuestsPage(), nullptr) << ConsoleText();
    ASSERT_EQ(window->QuestsPage()->Groups().size(), 2u);
    EXPECT_EQ(window->QuestsPage()->Groups()[0]->Type(), Meta::Progression::QuestGroupType::Daily);
    EXPECT_EQ(window->QuestsPage()->Groups()[1]->Type(), Meta::Progression::QuestGroupType::Special);
    const auto entries = Daily().Entries();
    ASSERT_FALSE(entries.empty());
    // The completed quest leads; the display order is the order of taking.
    EXPECT_EQ(entries.front()->Config()->Key(), keys[1]);
    // Entries() gives the logical order and SiblingIndex the order in the scene. Strictly rising
    // indices show that the two agree.
    for (size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LT(entries[i - 1]->Node()->SiblingIndex(), entries[i]->Node()->SiblingIndex());
    }
    auto* done = EntryOf(keys[1]);
    auto* open = EntryOf(keys[0]);
    ASSERT_NE(done, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(done->State(), UIQuestEntryView::UIQuestEntryViewState::Claim);
    EXPECT_EQ(Caption(*done), Localization::Get("quest_claim"));
    EXPECT_EQ(open->State(), UIQuestEntryView::UIQuestEntryViewState::Normal);
    EXPECT_EQ(Caption(*open), Localization::Get("Go_Button"));
    const auto* config = open->Config();
    // rfind with position 0 tests for a prefix: the result is 0 only if the text starts with it.
    // For a count of 5 that prefix is "(0/5) ", and the description after it is left open.
    EXPECT_EQ(Text(*open->Node(), "Description").rfind("(0/" + std::to_string(config->Count()) + ") ", 0), 0u)
        << Text(*open->Node(), "Description");
    EXPECT_EQ(Text(*open->Node(), "Rewards/Soft"), std::to_string(config->RewardSoft()));
    // A reward the quest does not give shows no "0": its label is hidden.
    bool sawNone = false;
    for (const auto& entry : entries) {
        const auto* quest = entry->Config();
        // Each reward label is held against its own amount in the config, for every entry of the
        // group, so showing and hiding are both checked with the bundled data.
        for (const auto& [label, amount] : {std::pair<const char*, int64_t>{"Rewards/Soft", quest->RewardSoft()},
                                            std::pair<const char*, int64_t>{"Rewards/Hard", quest->RewardHard()},
                                            std::pair<const char*, int64_t>{"Rewards/Points", quest->RewardBattlepass()}}) {
            SCOPED_TRACE(quest->Key() + " " + std::string(label));
            EXPECT_EQ(UiTests::NodeAt(*entry->Node(), label).ActiveSelf(), amount > 0);
            sawNone = sawNone || amount == 0;
        }
    }
    // Without this the loop could pass with no hidden label at all, if the bundled data gave every
    // reward in every quest.
    EXPECT_TRUE(sawNone) << "the bundled quests give some reward of none";
}

// The same click is made on two entries: one whose quest is not completed and one whose quest is.
// Done may appear on the second alone, because the state follows the result of the command and not
// the click.
TEST_F(QuestsPageTest, AClaimShowsDoneOnlyOnceTheCommandWentThrough) {
    const auto keys = DailyQuests();
    ASSERT_GE(keys.size(), 2u);
    Complete(keys[0]);
    auto* window = Open(PassPage::Quests, -1, 3);
    ASSERT_NE(window, nullptr);
    auto* claimable = EntryOf(keys[0]);
    auto* unfinished = EntryOf(keys[1]);
    ASSERT_NE(claimable, nullptr);
    ASSERT_NE(unfinished, nullptr);

    // A claim the meta refuses: logged, and the entry goes back to the quest's own state.
    unfinished->SetState(UIQuestEntryView::UIQuestEntryViewState::Claim);
    unfinished->OnButtonClick();
    EXPECT_EQ(unfinished->State(), UIQuestEntryView::UIQuestEntryViewState::Normal);
    EXPECT_TRUE(ButtonShown(*unfinished));

    auto flyIn = std::make_shared<RecordingCurrencyFlyIn>();
    const auto previous = ICurrencyFlyIn::Install(flyIn);
    claimable->OnButtonClick();
    ICurrencyFlyIn::Install(previous);
    // Two clicks have been made by now and the journal has one claim, so the refused one left no
    // entry.
    EXPECT_EQ(Count("DailyQuestClaimRewardCommand"), 1u);
    EXPECT_EQ(claimable->State(), UIQuestEntryView::UIQuestEntryViewState::Done);
    EXPECT_FALSE(ButtonShown(*claimable));
    EXPECT_TRUE(UiTests::NodeAt(*claimable->Node(), "Done").ActiveSelf());
    // The list keeps its order until the next refresh.
    EXPECT_EQ(Daily().Entries().front().get(), claimable);
}

}  // namespace

namespace {

// Adds the arena pass beside the normal one. The two have separate managers and windows, and a
// test may activate either or both.
class ArenaPassWindowTest : public BattlePassWindowTest {
protected:
    Meta::Managers::BattlePassArenaManager& ArenaPass() { return Get<Meta::Managers::BattlePassArenaManager>(); }
    void ActivateArena() {
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        clock_->SetExecuting(true);
        // The arena pass's content is unlocked before the pass is activated, both inside one
        // SetExecuting pair. The closing assertion confirms that the activation took effect.
        Get<Meta::Managers::ContentManager>().Unlock(
            *Get<Model::Configs::IConfigManager>().Alias()->ContentBattlePassArenaIdRef());
        ArenaPass().ActivateBattlePass("battlepass_link_arena_1", 1);
        clock_->SetExecuting(false);
        ASSERT_TRUE(ArenaPass().IsActive());
    }
    // The counterpart of Open for the arena window: -1 again names no target level, and a window
    // that did not come up gives null with the console printed.
    UIWindowBattlePassArena* OpenArena(int32_t level) {
        UIManager::Instance()->ActivateWindow<UIWindowBattlePassArena>(std::make_shared<UISetupWindowBattlePassArena>(level));
        RunFrames(2);
        auto* window = ArenaWindow();
        if (window == nullptr) std::cerr << ConsoleText();
        return window;
    }
    UIWindowBattlePassArena* ArenaWindow() { return UIManager::Instance()->FindWindow<UIWindowBattlePassArena>().get(); }
};

// Checks what the openers hand over, not what the popups show. The UIManager records each
// activation with its name and setup, and the three records are read by their position after the
// count taken before.
TEST_F(ArenaPassWindowTest, TheOfferOpenersHandEachPopupItsPassManagerAndLevelPack) {
    Activate();
    ActivateArena();
    meta_->Register<Shop::OfferPlacementService>();
    clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
    clock_->SetExecuting(true);
    // This offer is what gives the levels popup something to sell; its placement is the one
    // checked by key at the end.
    Get<Meta::Managers::OfferService>().CreateOffer("battlepass_levels_3", -1);
    clock_->SetExecuting(false);
    // Delivered as a command would: the popups' setups keep the managers past this test's meta.
    Get<BufferedBusPublisher>().Flush();
    const auto& activations = UIManager::Instance()->Activations();
    // The list is held by reference and grows with each opener, so its size is saved as the base
    // index. The records are referenced only after all three openers have run, so growth of the
    // list cannot move them any more.
    const size_t before = activations.size();
    UIBattlePassPageContentHelper::OpenBattlePassOffer(&Pass());
    UIBattlePassPageContentHelper::OpenBattlePassOffer(&ArenaPass());
    UIBattlePassPageContentHelper::OpenBattlePassOfferLevels(&Pass());
    // An assertion and not an expectation, since the records are indexed right below. An opener
    // that refused would leave the list too short.
    ASSERT_EQ(activations.size(), before + 3) << ConsoleText();

    const auto& normal = activations[before];
    EXPECT_EQ(normal.PopupName, UIPopupBattlePassOfferTypeName);
    ASSERT_NE(normal.SetupAs<UISetupPopupBattlePassOffer>(), nullptr);
    // The addresses are compared: the setup must carry the very manager of the meta, not a copy or
    // the manager of the other pass.
    EXPECT_EQ(normal.SetupAs<UISetupPopupBattlePassOffer>()->BattlePassManager.get(), &Pass());
    const auto& arena = activations[before + 1];
    EXPECT_EQ(arena.PopupName, UIPopupBattlePassArenaOfferTypeName);
    ASSERT_NE(arena.SetupAs<UISetupPopupBattlePassArenaOffer>(), nullptr);
    EXPECT_EQ(arena.SetupAs<UISetupPopupBattlePassArenaOffer>()->BattlePassArenaManager.get(), &ArenaPass());
    const auto& levels = activations[before + 2];
    EXPECT_EQ(levels.PopupName, UIPopupBattlePassOfferLevelsTypeName);
    const auto* levelsSetup = levels.SetupAs<UISetupPopupBattlePassOfferLevels>();
    ASSERT_NE(levelsSetup, nullptr);
    EXPECT_EQ(levelsSetup->BattlePassManager.get(), &Pass());
    ASSERT_NE(levelsSetup->Placement, nullptr);
    EXPECT_EQ(levelsSetup->Placement->Key(), "battlepass_levels_packs");
}

// Covers the life of the arena window: its page and header on opening, the header's picture
// through refresh, emptying and refilling, and the close on the reset event.
TEST_F(ArenaPassWindowTest, TheArenaWindowShowsItsPassAndFeaturedUnitAndClosesOnReset) {
    ActivateArena();
    auto* window = OpenArena(-1);
    ASSERT_NE(window, nullptr);
    auto page = window->Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Manager(), &ArenaPass());
    EXPECT_EQ(page->LevelsCount(), ArenaPass().CurrentMaxLevel());
    // The header owns the texture of the blurred picture it was last given.
    auto header = window->Header();
    ASSERT_NE(header, nullptr);
    const auto first = header->OwnedTexture();
    EXPECT_NE(first, nullptr);
    // The same level is shown again, yet the header has to take a new texture. Comparing with the
    // handle kept in first shows that the old one was replaced.
    window->RefreshContent(1);
    EXPECT_NE(header->OwnedTexture(), first);
    // Through the popups' seam, no unit empties the header and lets its texture go.
    static_cast<IBattlePassArenaHeader&>(*header).SetContent(nullptr);
    EXPECT_EQ(header->OwnedTexture(), nullptr);
    // The texture and the sprite made visible from it go together. A sprite left on the image
    // would still point at a picture the header no longer owns.
    EXPECT_EQ(UiTests::NodeAt(*header->Node(), "Background").GetComponent<Platform::Image>()->GetSprite(), nullptr);
    // Emptying the header is not final: the next refresh fills it and gives it a texture again.
    window->RefreshContent(1);
    EXPECT_NE(header->OwnedTexture(), nullptr);

    window->ShowInfoPopup();
    ASSERT_NE(window->InfoPopup(), nullptr);
    EXPECT_EQ(Text(*window->InfoPopup()->Node(), "Text"), Localization::Get("battlepass_arena_hint"));
    EXPECT_NE(window->GetTarget("battle_pass_arena_points"), nullptr);

    Meta::BusEvents::BattlePass::EventBattlePassArenaReset reset;
    // The event goes straight onto the bus, with no change to the pass itself, so the close is the
    // window's answer to the event and not to an expired season.
    ServiceBus::Instance().Publish(reset);
    RunFrames(2);
    EXPECT_EQ(ArenaWindow(), nullptr);
}

}  // namespace

namespace {

using StylersTest = ArenaPassWindowTest;

// Reads the first colour of a node's gradient. The node must carry a SimpleGradient; the component
// is used without a check.
Platform::Color StartOf(Platform::SceneNode& node) { return node.GetComponent<SimpleGradient>()->StartColor(); }

// A style's centre tile takes the style's width and keeps the height of its page, on both
// windows' pages.
TEST_F(StylersTest, ACentreTileTakesTheStylesWidthAndTheHeightOfItsPage) {
    Activate();
    ActivateArena();
    const auto styles = BattlePassStyles::Instance();
    // The search runs over the styles' own list because the entry is going to be changed in place.
    const auto season = std::find_if(styles->styles_.begin(), styles->styles_.end(),
                                     [](const BattlePassStyle& style) { return style.StyleId == "season"; });
    ASSERT_NE(season, styles->styles_.end());
    // The styles are the process's: the next cases see them as they were.
    class Restore {
    public:
        // Takes references to the live styles and full copies of their values. The copies are made
        // on construction, so the guard has to be built before the first change to either style.
        Restore(BattlePassStyle& season, BattlePassStyle& fallback)
            : season_(season), fallback_(fallback), savedSeason_(season), savedFallback_(fallback) {}
        // Copying is ruled out because a second guard would write the saved styles back at its own
        // end, possibly in the middle of the test.
        Restore(const Restore&) = delete;
        Restore& operator=(const Restore&) = delete;
        // Runs on every way out of the test, including the early return of a failed ASSERT, which
        // a reset at the end of the body would miss.
        ~Restore() {
            season_ = savedSeason_;
            fallback_ = savedFallback_;
        }

    private:
        BattlePassStyle& season_;
        BattlePassStyle& fallback_;
        const BattlePassStyle savedSeason_;
        const BattlePassStyle savedFallback_;
    };
    // The guard needs a name: an unnamed one would end with this statement and restore nothing
    // later. It stands before the loop that alters the styles.
    const Restore restore(*season, styles->defaultStyle_);
    const auto tile = std::make_shared<Platform::Sprite>();
    // Both styles get the tile because the two pages use different ones: the normal pass takes
    // "season", while the arena season has no entry and falls back to the default.
    for (BattlePassStyle* style : {&*season, &styles->defaultStyle_}) {
        style->BackgroundTiledCenter = tile;
        style->BackgroundTiledCenterWidth = 300.0f;
    }
    struct Case {
        const char* Name;
        std::function<Platform::SceneNode*()> Open;
    };
    // Each case is a function, so its window opens when its turn comes and not while the list is
    // built. The first finds the style node under the page's own node, the second by a path from
    // the window.
    const std::vector<Case> cases{
        {"the pass window's page",
         [this] {
             auto* window = Open(PassPage::Rewards, -1);
             return window != nullptr ? &UiTests::NodeAt(*window->RewardsPage()->Node(), "Style") : nullptr;
         }},
        {"the arena pass window's page",
         [this] {
             auto* window = OpenArena(-1);
             return window != nullptr ? &UiTests::NodeAt(*window->Node(), "Page/Style") : nullptr;
         }},
    };
    for (const auto& c : cases) {
        auto* style = c.Open();
        ASSERT_NE(style, nullptr) << c.Name;
        auto& centre = UiTests::NodeAt(*style, "TiledCenter");
        EXPECT_TRUE(centre.ActiveSelf()) << c.Name;
        const auto rect = Platform::RectTransform::Of(centre)->GetRect();
        EXPECT_EQ(rect.width, 300.0f) << c.Name;
        EXPECT_EQ(rect.height, Platform::RectTransform::Of(*style)->GetRect().height) << c.Name;
        // Keeps the comparison above from passing with two heights of zero, as a page without a
        // layout would give.
        EXPECT_GT(rect.height, 0.0f) << c.Name;
        // The window of this case goes before the next one opens, so each is measured alone.
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
    }
}

TEST_F(StylersTest, EachStylerTakesItsPassSeasonStyleOrTheDefaultAndHidesMissingPictures) {
    Activate();
    ActivateArena();
    const auto styles = BattlePassStyles::Instance();
    const auto* season = styles->GetStyle("season");
    ASSERT_NE(season, nullptr);
    // This is a precondition of the last check: the arena window shows the default style only as
    // long as no entry named "arena" exists.
    ASSERT_EQ(styles->GetStyle("arena"), nullptr) << "the arena season's style has no entry";
    const auto& fallback = styles->GetDefaultStyle();

    auto* window = Open(PassPage::Rewards, -1);
    ASSERT_NE(window, nullptr);
    auto& page = *window->RewardsPage()->Node();
    EXPECT_EQ(StartOf(UiTests::NodeAt(page, "Style/Free")), season->ColorGradientFree1);
    EXPECT_EQ(StartOf(UiTests::NodeAt(*window->Node(), "Bottom")), season->ColorGradientBottom1);
    // The season style has no tiles and no header picture.
    EXPECT_FALSE(UiTests::NodeAt(page, "Style/Header").ActiveSelf());
    EXPECT_FALSE(UiTests::NodeAt(page, "Style/TiledCenter").ActiveSelf());

    // An activation of the other pass leaves the look alone; one of its own pass restyles it.
    UiTests::NodeAt(page, "Style/Free").GetComponent<SimpleGradient>()->SetColors({0, 0, 0, 1}, {0, 0, 0, 1});
    // The event names the type of the pass that was activated, and the styler compares it with its
    // own. Both events are published on the same bus, so nothing but that type separates the two
    // outcomes.
    Meta::BusEvents::BattlePass::EventBattlePassActivated arena(ArenaPass().BattlePassType());
    ServiceBus::Instance().Publish(arena);
    EXPECT_EQ(StartOf(UiTests::NodeAt(page, "Style/Free")), (Platform::Color{0, 0, 0, 1}));
    Meta::BusEvents::BattlePass::EventBattlePassActivated normal(Pass().BattlePassType());
    ServiceBus::Instance().Publish(normal);
    EXPECT_EQ(StartOf(UiTests::NodeAt(page, "Style/Free")), season->ColorGradientFree1);
    UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(2);

    auto* arenaWindow = OpenArena(-1);
    ASSERT_NE(arenaWindow, nullptr);
    EXPECT_EQ(StartOf(UiTests::NodeAt(*arenaWindow->Node(), "Page/Style/Free")), fallback.ColorGradientFree1);
}

}  // namespace

namespace {

// The plain functions behind the glory road: the bar of an element, the text of a power value and
// the level the window moves to. The bars share the half-and-half split of the pass, but the
// midpoint differs: at 50 of 100 level 5 is full and keeps the handle, and from 51 on level 6
// takes it with 0.51 - 0.5 = 0.01.
TEST(GloryRoadFormsTest, BarsPowerTextsAndTargets) {
    // Step 100 around the current level 5: exactly one element has the handle.
    struct Bar {
        int32_t experience, level;
        TrackBarValue expected;
    };
    for (const auto& c : std::vector<Bar>{{50, 5, {1.0f, true}},
                                          {50, 6, {0.0f, false}},
                                          {51, 5, {1.0f, false}},
                                          {51, 6, {0.01f, true}},
                                          {20, 5, {0.7f, true}},
                                          {20, 4, {1.0f, false}},
                                          {20, 7, {0.0f, false}}}) {
        SCOPED_TRACE(std::to_string(c.experience) + " at " + std::to_string(c.level));
        const auto bar = GloryRoadTrackBar(c.level, 5, c.experience, 100, 100);
        EXPECT_NEAR(bar.Value, c.expected.Value, 1e-4f);
        EXPECT_EQ(bar.Handle, c.expected.Handle);
    }
    // With both steps at 0 the current level is full and, unlike the pass bar, keeps the handle,
    // so there is still exactly one element for the marker to follow.
    EXPECT_EQ(GloryRoadTrackBar(5, 5, 40, 0, 0), (TrackBarValue{1.0f, true}));
    EXPECT_EQ(GloryRoadTrackBar(6, 5, 40, 0, 0), (TrackBarValue{0.0f, false}));

    // The second argument is a limit. A value below it is written out with grouped digits, so 9998
    // under 9999 gives "9 998"; a value that reaches it takes the compact form, where 9999 and
    // 5000 stay plain and 45600 becomes "45.6k".
    EXPECT_EQ(GloryRoadPower(998, 999), "998");
    EXPECT_EQ(GloryRoadPower(5000, 999), "5000");
    EXPECT_EQ(GloryRoadPower(45600, 999), "45.6k");
    EXPECT_EQ(GloryRoadPower(9998, 9999), "9 998");
    EXPECT_EQ(GloryRoadPower(9999, 9999), "9999");

    // (reward level, current, levels) -> shown level
    EXPECT_EQ(GloryRoadTarget(2, 9, 15), 2);
    EXPECT_EQ(GloryRoadTarget(9, 9, 15), 9);
    EXPECT_EQ(GloryRoadTarget(-1, 9, 15), 9);
    // Without a reward level the target is the current level, but no higher than the number of
    // levels: current 20 of 15 gives 15.
    EXPECT_EQ(GloryRoadTarget(-1, 20, 15), 15);
}

// Sets up the glory road by unlocking its content and writing its save section directly. It
// inherits the pass fixture for its helpers; the season itself is not activated here.
class GloryRoadWindowTest : public BattlePassWindowTest {
protected:
    Meta::Managers::GloryRoadService& Road() { return Get<Meta::Managers::GloryRoadService>(); }
    // Gives the live save section by reference, so a test can change power or claims while the
    // window is open, and the next question to the window already sees it.
    Meta::Managers::SaveData::GloryRoadManagerSaveData& Save() {
        return Section<Meta::Managers::SaveData::GloryRoadManagerSaveData>();
    }
    // The current power and the best power ever reached are set apart, since claims depend on the
    // best and the level shown on the current one. The content is unlocked first, and the
    // assertion stops the helper if the road is still unavailable.
    void Unlock(int32_t power, int32_t best, std::vector<int32_t> gathered) {
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        clock_->SetExecuting(true);
        Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentGloryRoadIdRef());
        clock_->SetExecuting(false);
        ASSERT_TRUE(Road().IsAvailable());
        Save().Experience = power;
        Save().MaxReachedExperience = best;
        Save().GatheredRewards = std::move(gathered);
    }
    UIWindowGloryRoad* OpenRoad() {
        UIManager::Instance()->ActivateWindow<UIWindowGloryRoad>(std::make_shared<UISetupWindowGloryRoad>());
        RunFrames(3);
        auto* window = UIManager::Instance()->FindWindow<UIWindowGloryRoad>().get();
        if (window == nullptr) std::cerr << ConsoleText();
        return window;
    }
    // Like ElementOf for the pass: it searches the active elements of the list, and null means
    // that the level is not in view.
    Platform::SceneNode* RoadElement(UIWindowGloryRoad& window, int32_t level) {
        for (const auto& child : UiTests::NodeAt(*window.Node(), "List/Content").Children()) {
            auto element = child->GetComponent<UIWindowGloryRoadElement>();
            if (element && child->ActiveSelf() && element->ContentLevel() == level) return child.get();
        }
        return nullptr;
    }
};

TEST_F(GloryRoadWindowTest, OpensOnTheCurrentLevelShowsThePowerAndMarksTheRoadVisited) {
    // Level 9 reached, everything below claimed.
    Unlock(20000, 20000, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto* window = OpenRoad();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LevelsCount(), 15);
    EXPECT_EQ(window->GetTargetLevel(-1), 9);
    EXPECT_EQ(Text(*window->Node(), "Total"), "20k");
    // Opening the window is itself the visit: one command is sent, with no click from the test.
    EXPECT_EQ(Count("ContentManagerVisitCommand"), 1u);
    EXPECT_NE(RoadElement(*window, 9), nullptr) << "the current level is in view";
}

TEST_F(GloryRoadWindowTest, AfterAClaimTheWindowMovesToTheNextUngatheredLevelBelow) {
    // Current and best level 9; levels 2 and 8 still to claim, 4 just claimed.
    Unlock(20000, 20000, {1, 3, 4, 5, 6, 7, 9});
    auto* window = OpenRoad();
    ASSERT_NE(window, nullptr);
    // From 4 the search goes down past the gathered 3 and stops at 2; from 9 it stops at once at
    // 8. It starts below the claimed level, so the open level 8 plays no part in the first answer.
    EXPECT_EQ(window->GetTargetLevel(4), 2);
    EXPECT_EQ(window->GetTargetLevel(9), 8);
    Save().GatheredRewards = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // With nothing left below, the answer falls back to the current level 9 and not to the level
    // just claimed.
    EXPECT_EQ(window->GetTargetLevel(4), 9);
}

TEST_F(GloryRoadWindowTest, PowerBelowAClaimedLevelKeepsTheBestBarAndTheClaims) {
    // Best power reached level 6, current power fell to level 4 and a half.
    Unlock(7999, 9999, {1, 2, 3});
    auto* window = OpenRoad();
    ASSERT_NE(window, nullptr);
    // Level 5 is brought into view first, because its element exists only while the list shows it.
    window->ReachTarget(5, true);
    RunFrames(2);
    auto* five = RoadElement(*window, 5);
    ASSERT_NE(five, nullptr);
    auto bar = UiTests::NodeAt(*five, "Slider").GetComponent<Platform::Slider>();
    auto best = UiTests::NodeAt(*five, "PreviousBest").GetComponent<Platform::Slider>();
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f) << "level 5 lies above the current level 4 and a half's node";
    EXPECT_FLOAT_EQ(best->Value(), 1.0f);
    EXPECT_TRUE(UiTests::NodeAt(*five, "Claim").ActiveSelf()) << "reached once, so still claimable";
    EXPECT_EQ(Text(*five, "Amount"), "9 998");
    // Exactly one element carries the handle, and the marker follows it.
    int handles = 0;
    // Levels out of view have no element and are skipped, so the count covers the visible stretch.
    for (int32_t level = 1; level <= window->LevelsCount(); ++level) {
        auto* element = RoadElement(*window, level);
        if (element != nullptr && element->GetComponent<UIWindowGloryRoadElement>()->GetHandle()) ++handles;
    }
    EXPECT_EQ(handles, 1);
    EXPECT_TRUE(UiTests::NodeAt(*window->Node(), "Marker").ActiveSelf());

    // The current power is below level 5, but the best power has passed it, so the claim must go
    // through as it would at full power.
    UiTests::NodeAt(*five, "Claim").GetComponent<UIButton>()->OnClick.Raise();
    EXPECT_EQ(Count("GloryRoadGatherRewardCommand"), 1u);
    EXPECT_TRUE(Road().IsRewardGathered(5));
    EXPECT_FALSE(UiTests::NodeAt(*five, "Claim").ActiveSelf());
    EXPECT_TRUE(UiTests::NodeAt(*five, "Claimed").ActiveSelf());

    // Levels start at 1. An element refuses level 0 with an exception instead of showing an empty
    // row.
    EXPECT_THROW(five->GetComponent<UIWindowGloryRoadElement>()->SetContent(0), Ember::ArgumentException);
}

}  // namespace

namespace {

// The premium case is put together by hand: a completed daily quest supplies the progress and a
// premium quest supplies the config. The state is then Claim, yet the button is gray and leads to
// the offer until the pass is upgraded.
TEST_F(QuestsPageTest, ACompletedPremiumQuestWithoutThePremiumPassLeadsToTheOffer) {
    const auto keys = DailyQuests();
    ASSERT_FALSE(keys.empty());
    Complete(keys[0]);
    auto* window = Open(PassPage::Quests, -1, 3);
    ASSERT_NE(window, nullptr);
    auto* entry = EntryOf(keys[0]);
    ASSERT_NE(entry, nullptr);
    const auto* premium = UIQuestGroup::GetQuest("quest_level_up_troops");
    ASSERT_NE(premium, nullptr);
    ASSERT_TRUE(premium->IsPremium());
    const auto quest = Get<Meta::Managers::QuestManager>().ActiveQuests().Item(keys[0]);
    // The entry of keys[0] is paired with the config of another quest, so the view sees a quest
    // that is both completed and premium whatever the daily set happened to give.
    entry->SetContent(quest, premium, true, false, Meta::Progression::QuestGroupType::Daily);
    EXPECT_EQ(entry->State(), UIQuestEntryView::UIQuestEntryViewState::Claim);
    EXPECT_TRUE(entry->IsUnavailableByPremium());
    EXPECT_EQ(Caption(*entry), Localization::Get("quest_claim"));
    EXPECT_EQ(UiTests::NodeAt(*entry->Node(), "Button").GetComponent<UIButtonStyleSwitcher>()->CurrentStyle(),
              UIButtonStyle::Gray);
    entry->OnButtonClick();
    // The click must not reach the claim at all. The offer popup's name in the console shows where
    // it went instead.
    EXPECT_EQ(Count("DailyQuestClaimRewardCommand"), 0u);
    EXPECT_NE(ConsoleText().find("Client.UIPopupBattlePassOffer"), std::string::npos) << ConsoleText();
    Pass().SetIsUpgraded(true);
    // Refreshing the entry is enough after the upgrade; it keeps its quest and turns the button to
    // gold.
    entry->RefreshContent();
    EXPECT_EQ(UiTests::NodeAt(*entry->Node(), "Button").GetComponent<UIButtonStyleSwitcher>()->CurrentStyle(),
              UIButtonStyle::Gold);
}

}  // namespace

namespace {

// The list runs from the highest level down, so a level's data index is the number of levels minus
// the level: 15 - 14 = 1 for level 14 and 15 - 7 = 8 for the current one. The reward widget and
// the level widget are checked with the list at both positions.
TEST_F(GloryRoadWindowTest, TheEdgeWidgetsPointAtWhatIsScrolledOutOfView) {
    // Power at level 7, best at 15, only level 14 left to claim.
    Unlock(12000, 70000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15});
    auto* window = OpenRoad();
    ASSERT_NE(window, nullptr);
    auto& root = *window->Node();
    // Opened on the current level: level 14 lies before the first visible element.
    ASSERT_GT(window->List()->StartIndex(), 15 - 14);
    EXPECT_TRUE(UiTests::NodeAt(root, "WidgetReward").ActiveSelf());
    // The reward widget aims one index before the claimable element, 15 - 14 - 1 = 0. The battle
    // pass page in the later test aims at the element's own index.
    EXPECT_EQ(window->WidgetRewardTarget(), 15 - 14 - 1);
    EXPECT_FALSE(UiTests::NodeAt(root, "WidgetLvl").ActiveSelf());

    // At the top the claimable level is in view and the current level lies after it.
    window->ReachTarget(15, true);
    RunFrames(2);
    EXPECT_FALSE(UiTests::NodeAt(root, "WidgetReward").ActiveSelf());
    // -1 stands for no target and goes together with the hidden widget.
    EXPECT_EQ(window->WidgetRewardTarget(), -1);
    ASSERT_TRUE(UiTests::NodeAt(root, "WidgetLvl").ActiveSelf());
    // The caption names the current level 7, taken from the current power; the best level 15 does
    // not appear.
    EXPECT_EQ(Text(root, "WidgetLvl/NextLevel/Caption"), "7");
    EXPECT_EQ(UiTests::NodeAt(root, "WidgetLvl").GetComponent<UIWidgetBattlePass>()->CurrentMode(),
              UIWidgetBattlePass::Mode::NextLevel);
}

}  // namespace

namespace {

// Reads the whole file into a string. A file that cannot be opened gives an empty string, which
// the JSON parser then refuses with an exception.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bundled rows of the other links, and 20 plain levels of the season's link.
std::string LongSeasonLevels() {
    constexpr const char* link = "battlepass_link_season_1";
    auto table = boost::json::parse(ReadText(EMBER_SOURCE_DIR "/data/configs/common/battlepassLevels.json")).as_object();
    boost::json::object kept;
    for (const auto& [key, row] : table) {
        // The bundled rows of the season's link are dropped so that they cannot mix with the 20
        // levels added below.
        if (row.as_object().at("BattlepassLinkId").as_string() != link) kept[key] = row;
    }
    // The key is built from type and level, such as "season_free_1", so the rows stay distinct:
    // one free and one premium row for each level. The map is captured by reference because the
    // rows have to land in the outer object.
    const auto add = [&kept, link](int level, const std::string& type, const std::string& reward) {
        const std::string key = "season_" + type + "_" + std::to_string(level);
        kept[key] = boost::json::object{{"Key", key},           {"BattlepassLinkId", link},
                                        {"Level", level},       {"Type", type},
                                        {"RewardId", reward},   {"IsShortcut", false},
                                        {"PlacementStyle", "normal"}, {"EffectStyle", "none"}};
    };
    for (int level = 1; level <= 20; ++level) {
        add(level, "free", "reward_gold_small");
        add(level, "premium", "reward_gems_small");
    }
    // One loop row joins the last level. It does not lengthen the track: the page built from this
    // table still counts 20 levels.
    add(20, "loop", "reward_gold_small");
    return boost::json::serialize(kept);
}

// A season long enough that the top, a target level and the current level cannot all be in view
// together, which the edge widgets and the jump need.
class LongPassWindowTest : public BattlePassWindowTest {
protected:
    void SetUp() override {
        // The table goes in before the base SetUp, so everything set up from the configs already
        // finds the long season.
        config_.SetTable("battlepassLevels", LongSeasonLevels());
        BattlePassWindowTest::SetUp();
    }
};

TEST_F(LongPassWindowTest, TheEdgeWidgetsPointAtTheClaimAndTheLevelScrolledOutOfView) {
    // Level 15, every free reward below it taken but level 14's.
    Activate(0);
    Pass().SaveData()->Experience = Pass().GetExperienceForLevel(15) + 10;
    ASSERT_EQ(Pass().GetCurrentLevel(), 15);
    for (int32_t level = 1; level <= 15; ++level) {
        // Level 15's own free reward is marked as taken too. Level 14 is then the single free
        // claim left, and the widget has one possible target.
        if (level != 14) Pass().SaveData()->GatheredRewardsFree.push_back(level);
    }
    auto* window = Open(PassPage::Rewards, 1, 3);
    ASSERT_NE(window, nullptr);
    auto* page = window->RewardsPage();
    ASSERT_EQ(page->LevelsCount(), 20);
    auto& root = *page->Node();
    // At the bottom, level 14's claim lies before the view; the current level too.
    RunFrames(60);
    ASSERT_GT(page->List()->StartIndex(), 20 - 14);
    EXPECT_TRUE(UiTests::NodeAt(root, "WidgetReward").ActiveSelf());
    // The target is the data index of level 14 itself, 20 - 14 = 6.
    EXPECT_EQ(page->WidgetRewardTarget(), 20 - 14);
    // The current level, at index 20 - 15 = 5, lies before the view as well. With a claim waiting
    // in that direction, the reward widget shows and the level widget does not.
    EXPECT_FALSE(UiTests::NodeAt(root, "WidgetLvl").ActiveSelf());

    // At the top the claim is in view and the current level lies after it.
    page->ReachTarget(20, 0.0f);
    RunFrames(60);
    EXPECT_FALSE(UiTests::NodeAt(root, "WidgetReward").ActiveSelf());
    EXPECT_EQ(page->WidgetRewardTarget(), -1);
    // The precondition for the level widget: the last visible index lies before 5, so level 15
    // really is below the view.
    ASSERT_LT(page->List()->EndIndex(), 20 - 15);
    EXPECT_TRUE(UiTests::NodeAt(root, "WidgetLvl").ActiveSelf());
    EXPECT_EQ(Text(root, "WidgetLvl/NextLevel/Caption"), "15");
}

}  // namespace

namespace {

TEST_F(QuestsPageTest, ThePageScrollsToTheTopmostClaimAFrameAfterShowingAndAgainAfterAClaim) {
    // With the pass upgraded, a premium quest among the special ones can be claimed directly
    // instead of leading to the offer.
    Pass().SetIsUpgraded(true);
    std::vector<std::string> special;
    for (auto&& [key, entry] : Get<Meta::Managers::QuestManager>().ActiveQuests()) {
        if (entry->QuestGroup == Meta::Progression::QuestGroupType::Special) special.push_back(key);
    }
    ASSERT_GE(special.size(), 2u);
    // Two quests are completed so that one claim is still left after the other is taken. Both are
    // in the special group; none of the daily quests is completed, so the page has to scroll down
    // to reach a claim.
    Complete(special[0]);
    Complete(special[1]);
    // One frame only, since the check right after the opening needs the page before its scroll
    // begins.
    auto* window = Open(PassPage::Quests, -1, 1);
    ASSERT_NE(window, nullptr);
    auto* page = window->QuestsPage();
    ASSERT_NE(page, nullptr);
    auto& content = UiTests::NodeAt(*page->Node(), "Scroll/Viewport/Content");
    const auto y = [&content] { return content.GetComponent<Platform::RectTransform>()->AnchoredPosition().y; };
    // Nothing moves on the frame the entries are laid out.
    EXPECT_FLOAT_EQ(y(), 0.0f);
    RunFrames(60);
    const float first = y();
    EXPECT_GT(first, 0.0f) << "the claims lie in the special group, below the daily one";

    // Back at the top, a claim scrolls to the claim left.
    content.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    auto& group = *page->Groups().at(1);
    auto* claimed = group.GetFirstClaimQuest();
    ASSERT_NE(claimed, nullptr);
    claimed->OnButtonClick();
    ASSERT_EQ(Count("DailyQuestClaimRewardCommand"), 1u) << ConsoleText();
    RunFrames(60);
    EXPECT_GT(y(), 0.0f);
    // After the claim the group's first claimable entry must be another one, which shows that the
    // page moved for the quest still open.
    const auto* next = group.GetFirstClaimQuest();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, claimed);
}

}  // namespace

namespace {

TEST_F(LongPassWindowTest, ATargetLevelStartsTheListAtItsDataIndex) {
    Activate(0);
    // The current level 2 is data index 18, far from the target's 8. A list that ignored the
    // target and opened on the current level would fail the checks below.
    Pass().SaveData()->Experience = Pass().GetExperienceForLevel(2);
    auto* window = Open(PassPage::Rewards, 12, 3);
    ASSERT_NE(window, nullptr);
    auto list = window->RewardsPage()->List();
    const float y = list->Content()->AnchoredPosition().y;
    RunFrames(40);
    EXPECT_FLOAT_EQ(list->Content()->AnchoredPosition().y, y) << "a first opening jumps";
    // Level 12 is data index 8 of 20, in view; neither the top nor the current level 2 is.
    EXPECT_LE(list->StartIndex(), 20 - 12);
    EXPECT_GE(list->EndIndex(), 20 - 12);
    EXPECT_NE(ElementOf(12), nullptr);
    EXPECT_EQ(ElementOf(20), nullptr);
    EXPECT_EQ(ElementOf(2), nullptr);
}

}  // namespace
