// The chapter map, the chapter selection and the missions popup over the shipped chapters,
// their location model and their reward tracks.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../meta/modes/BrambleSiegeFixture.h"
#include "ScreensFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIDragHandlers.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenController.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeMissions.h"
#include "modes/bramble_siege/screens/UIScreenBrambleSiege.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeChapterSelection.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMap.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/progression/DelayedRewardEvents.h"

namespace BrambleSiege::Testing {
namespace {

using Screens::UIPopupBrambleSiegeMissions;
using Screens::UIPopupBrambleSiegeMissionsElement;
using Screens::UIWindowBrambleSiegeChapterSelection;
using Screens::UIWindowBrambleSiegeMap;
using Screens::UIWindowBrambleSiegeMapScrollElement;

// Fixture for the window tests. Its helpers open a window through the UIManager, run frames so the
// work it queued gets done, and hand back the live object. The tests then drive it by its own
// handlers and read the result from child nodes by path, from the hints, or from the journal of
// commands.
class MapScreensTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The listener only records the level's key and starts nothing itself, so a test can tell
        // that a battle was asked for apart from whether one began.
        Client::ServiceBus::Instance().Subscribe<Client::EventBrambleSiegeStartBattleCall>(this, &MapScreensTest::OnCall);
    }
    void OnCall(const Client::EventBrambleSiegeStartBattleCall& e) { calls_.push_back(e.LocationConfig()->Key()); }

    // The window is looked up right after activation, before the frame runs, and comes back null
    // if activation left no map open. Callers that use the result check it first or rely on a
    // shipped chapter opening.
    std::shared_ptr<UIWindowBrambleSiegeMap> OpenMap(const std::string& chapter) {
        Client::UIManager::Instance()->ActivateWindow<UIWindowBrambleSiegeMap>(
            std::make_shared<Screens::UISetupWindowBrambleSiegeMap>(&Chapter(chapter)), Client::ActivationSettings(false));
        auto map = Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeMap>();
        RunFrames(1);
        return map;
    }
    // Matches on the level number of the flag's location, not on the position in Flags(). A null
    // result means no flag has that level; several callers dereference it unchecked and so rely on
    // the chapter having levels 1 to 3.
    std::shared_ptr<Screens::UIWindowBrambleSiegeMapFlag> FlagOf(UIWindowBrambleSiegeMap& map, int32_t level) {
        for (const auto& flag : map.Flags()) {
            if (flag->Location()->Level() == level) return flag;
        }
        return nullptr;
    }
    // Element0 to Element3 are the list's view nodes, and a node's number does not say which track
    // level it shows. The search therefore compares ContentLevel and skips inactive nodes, which
    // may hold a stale level. Null means no active view shows that level. The pointer is not
    // owning: it is good while the map's nodes live.
    UIWindowBrambleSiegeMapScrollElement* Element(UIWindowBrambleSiegeMap& map, int32_t contentLevel) {
        for (int i = 0; i < 4; ++i) {
            auto* node = Find(*map.Node(), "Track/List/Content/Element" + std::to_string(i));
            auto element = node != nullptr ? node->GetComponent<UIWindowBrambleSiegeMapScrollElement>() : nullptr;
            if (element && node->ActiveSelf() && element->ContentLevel() == contentLevel) return element.get();
        }
        return nullptr;
    }
    // Three levels with all three star conditions met give 9 stars, the maximum that the "0/9"
    // captions count towards.
    void WinAll(const std::string& chapter) {
        for (int level = 1; level <= 3; ++level) Win(chapter + "_level_" + std::to_string(level), {0, 1, 2});
    }
    std::shared_ptr<UIWindowBrambleSiegeChapterSelection> OpenSelection() {
        Client::UIManager::Instance()->ActivateWindow<UIWindowBrambleSiegeChapterSelection>(
            std::make_shared<Screens::UISetupWindowBrambleSiegeChapterSelection>());
        RunFrames(1);
        return Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeChapterSelection>();
    }
    // Returns the arguments of each journaled command of this name, in journal order. The space
    // after the name in the prefix keeps a longer command name that starts the same from matching.
    // "command " is 8 characters and the closing space one more, so the arguments begin at 9 plus
    // the length of the name.
    std::vector<std::string> JournalOf(const std::string& name) const {
        std::vector<std::string> lines;
        for (const auto& line : Journal()) {
            if (line.rfind("command " + name + " ", 0) == 0) lines.push_back(line.substr(9 + name.size()));
        }
        return lines;
    }

    // Keys of the levels a battle was requested for, in the order the events arrived.
    std::vector<std::string> calls_;
};

// With no level won, level 1 is the one to play: its flag alone is current, active and glowing,
// and the map rests at 0. Opening a chapter for the first time journals the visit. No last-chapter
// command follows, since chapter 1 already counts as the last one before anything is saved.
TEST_F(MapScreensTest, AFreshChapterStartsAtTheFirstLevelWithOnlyItsFlagCurrent) {
    auto map = OpenMap("bs_chapter_1");
    ASSERT_TRUE(map);
    auto& root = *map->Node();
    EXPECT_EQ(TextAt(root, "Caption"), "Chapter 1");
    EXPECT_EQ(TextAt(root, "Progress"), "0/9");
    EXPECT_FLOAT_EQ(map->DraggedLocalY(), 0.0f);
    ASSERT_EQ(map->Flags().size(), 3u);
    for (int level = 1; level <= 3; ++level) {
        auto flag = FlagOf(*map, level);
        ASSERT_TRUE(flag) << level;
        EXPECT_EQ(flag->IsCurrent(), level == 1) << level;
        EXPECT_EQ(flag->IsActive(), level == 1) << level;
        EXPECT_EQ(TextAt(*flag->Node(), "Button/Level"), std::to_string(level));
        EXPECT_EQ(ActiveAt(*flag->Node(), "Glow"), level == 1);
    }
    // The list stays at its start: nothing to claim yet.
    auto* first = Element(*map, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->SliderValue(), 0.0f);
    EXPECT_EQ(JournalOf("BrambleSiegeChapterVisitedCommand"), (std::vector<std::string>{R"({"ChapterKey":"bs_chapter_1"})"}));
    EXPECT_TRUE(JournalOf("BrambleSiegeSaveLastChapterCommand").empty());
}

// The resting position drops by 4 for each level above the first: level 2 is at -4 and level 3 at
// -8. With all three won there is no level left to play, so the map stays at the highest and no
// flag is current, which the 0 in the last case expresses.
TEST_F(MapScreensTest, TheMapSitsAtTheLowestLevelNotYetWonOrTheHighest) {
    struct Case {
        std::vector<std::string> won;
        float y;
        int current;
    };
    const Case cases[] = {
        {{"bs_chapter_1_level_1"}, -4.0f, 2},
        {{"bs_chapter_1_level_1", "bs_chapter_1_level_2"}, -8.0f, 3},
        {{"bs_chapter_1_level_1", "bs_chapter_1_level_2", "bs_chapter_1_level_3"}, -8.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won.size());
        // Wins pile up across the cases because they share one fixture, so each case must list at
        // least the levels of the one before. Winning a level again changes nothing that is
        // checked here.
        for (const auto& level : c.won) Win(level, {0});
        auto map = OpenMap("bs_chapter_1");
        ASSERT_TRUE(map);
        EXPECT_FLOAT_EQ(map->DraggedLocalY(), c.y);
        for (int level = 1; level <= 3; ++level) {
            EXPECT_EQ(FlagOf(*map, level)->IsCurrent(), level == c.current) << level;
            // A flag is active when its level is won or is the next one: after one win, levels 1
            // and 2 are. After three wins the bound is 4, which covers all the flags.
            EXPECT_EQ(FlagOf(*map, level)->IsActive(), level <= static_cast<int>(c.won.size()) + 1) << level;
        }
        // Closing the map makes the next case open a new one. A map that is already open and gets
        // the same chapter keeps what it has built, so its position could be left from the
        // previous case.
        map->Close();
        RunFrames(1);
    }
}

// Level 2 is locked until level 1 is won, so its click must give the hint and no popup. The locked
// flag is clicked first, because afterwards an open popup would hide whether that click had opened
// one.
TEST_F(MapScreensTest, AFlagOpensItsMissionsOrAsksForThePreviousLevel) {
    auto map = OpenMap("bs_chapter_1");
    FlagOf(*map, 2)->Click();
    RunFrames(2);
    EXPECT_EQ(Hints(), (std::vector<std::string>{"Complete the previous level first"}));
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeMissions>());
    FlagOf(*map, 1)->Click();
    RunFrames(2);
    auto missions = Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeMissions>();
    ASSERT_TRUE(missions);
    EXPECT_EQ(TextAt(*missions->Node(), "Caption"), "Mission 1");
}

TEST_F(MapScreensTest, ClosingTheMapShowsTheLobby) {
    auto map = OpenMap("bs_chapter_1");
    map->HandleBack();
    RunFrames(1);
    EXPECT_FALSE(Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeMap>());
}

TEST_F(MapScreensTest, TheSameChapterAgainKeepsTheMapAnotherRebuildsIt) {
    auto map = OpenMap("bs_chapter_1");
    // A copy of the shared pointers, so the comparison below is by identity: equal vectors mean
    // the very same flags. Holding them also keeps the old objects alive, so a rebuilt flag cannot
    // turn up at an old address and pass for the same one.
    const auto flags = map->Flags();
    auto setup = std::make_shared<Screens::UISetupWindowBrambleSiegeMap>(&Chapter("bs_chapter_1"));
    // Opening the map has already journaled the visit to chapter 1. Without clearing, that line
    // would be counted against the second initialisation.
    ClearJournal();
    EXPECT_TRUE(map->InitializeWith(setup));
    EXPECT_EQ(map->Flags(), flags);
    // Already visited, and already the last chapter.
    EXPECT_TRUE(JournalOf("BrambleSiegeChapterVisitedCommand").empty());
    EXPECT_TRUE(JournalOf("BrambleSiegeSaveLastChapterCommand").empty());

    setup = std::make_shared<Screens::UISetupWindowBrambleSiegeMap>(&Chapter("bs_chapter_2"));
    EXPECT_TRUE(map->InitializeWith(setup));
    EXPECT_EQ(map->Chapter()->Key(), "bs_chapter_2");
    EXPECT_EQ(TextAt(*map->Node(), "Caption"), "Chapter 2");
    EXPECT_EQ(JournalOf("BrambleSiegeChapterVisitedCommand"), (std::vector<std::string>{R"({"ChapterKey":"bs_chapter_2"})"}));
    EXPECT_EQ(JournalOf("BrambleSiegeSaveLastChapterCommand"), (std::vector<std::string>{R"({"ChapterKey":"bs_chapter_2"})"}));
}

// Progress is the current level plus the share of stars gained towards the next, and a view's
// slider covers the half level on each side of its own level. With 7 of 12 - 4 = 8 stars past
// level 2, progress is 2.875. The view of level 3 starts at 2.5 and reads 0.375, while level 4
// starts at 3.5 and reads 0.
TEST_F(MapScreensTest, TheTrackSliderSpansHalfALevelEachSide) {
    struct Case {
        int32_t contentLevel;
        int32_t current;
        int32_t levelStars;
        int32_t nextStars;
        // Stars gained since the current level was reached, while levelStars and nextStars are
        // totals from the start of the track.
        int32_t stars;
        float value;
    };
    // The view of the current level is not cut at 1: at progress 2.875, level 2 reads 2.875 - 1.5
    // = 1.375, while level 1 behind it reads 1. Below level 1 the whole way fills just the first
    // half of the slider, so half way gives 0.25. At the last level both totals are equal, leaving
    // nothing to divide by, and the slider is full.
    const Case cases[] = {
        // current 2, 7 of the 8 stars to level 3
        {1, 2, 4, 12, 7, 1.0f},
        {2, 2, 4, 12, 7, 1.375f},
        {3, 2, 4, 12, 7, 0.375f},
        {4, 2, 4, 12, 7, 0.0f},
        // 2 of 8
        {3, 2, 4, 12, 2, 0.0f},
        {2, 2, 4, 12, 2, 0.75f},
        // level 0, half way to level 1
        {1, 0, 0, 2, 1, 0.25f},
        // the last level
        {3, 3, 6, 6, 0, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UIWindowBrambleSiegeMapScrollElement::SliderValueFor(c.contentLevel, c.current, c.levelStars,
                                                                             c.nextStars, c.stars),
                        c.value)
            << c.contentLevel << " " << c.current << " " << c.stars;
    }
}

TEST_F(MapScreensTest, AClaimJournalsTheRewardAndItsDelayedRewardFliesFromThatViewOnly) {
    Win("bs_chapter_1_level_1", {0, 1});  // two stars: track level 1
    auto map = OpenMap("bs_chapter_1");
    auto* first = Element(*map, 1);
    auto* second = Element(*map, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(ActiveAt(*first->Node(), "Free/Claim"));
    EXPECT_TRUE(ActiveAt(*first->Node(), "Paid/Locked"));
    EXPECT_FALSE(ActiveAt(*first->Node(), "Paid/Claim"));  // no premium track yet
    EXPECT_FALSE(ActiveAt(*second->Node(), "Free/Claim"));
    EXPECT_FLOAT_EQ(first->SliderValue(), 0.5f);  // current level 1, no star towards level 2
    // No frame runs between the click and the checks, so the claim must be journaled and the view
    // switched from Claim to Claimed within the click itself.
    first->FreeReward()->ClaimClick();
    EXPECT_EQ(JournalOf("BrambleSiegeGatherRewardCommand"),
              (std::vector<std::string>{R"({"ChapterKey":"bs_chapter_1","ContentLevel":1,"IsPremium":false})"}));
    EXPECT_TRUE(ActiveAt(*first->Node(), "Free/Claimed"));
    EXPECT_FALSE(ActiveAt(*first->Node(), "Free/Claim"));

    Meta::BusEvents::EventRewardLineDelayed delayed(Meta::Progression::RewardLineSource::BrambleSiege, 1,
                                                    Service().Placement(), first->FreeReward()->RewardKey());
    Client::ServiceBus::Instance().Publish(delayed);
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Service().Placement());
    // Another source or level flies nothing.
    Meta::BusEvents::EventRewardLineDelayed other(Meta::Progression::RewardLineSource::Race, 1,
                                                  Service().Placement(), first->FreeReward()->RewardKey());
    // This event differs from the first in its source alone; level, placement and reward key are
    // the same. A count still at 1 therefore proves that the view compares the source.
    Client::ServiceBus::Instance().Publish(other);
    EXPECT_EQ(flyIn_->Calls.size(), 1u);
}

// The reward tooltip stands at its offset above the reward as it was tapped, and stays there
// through the next layout pass.
TEST_F(MapScreensTest, TheRewardTooltipStandsAboveTheTappedReward) {
    auto map = OpenMap("bs_chapter_1");
    auto* first = Element(*map, 1);
    ASSERT_NE(first, nullptr);
    auto* popup = Find(*map->Node(), "RewardPopup");
    auto* button = Find(*first->Node(), "Free/Info");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(button, nullptr);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the rectangle
    // whatever its pivot. That allows the popup and the button to be compared directly.
    const auto centre = [](Platform::SceneNode& node) {
        const auto corners = Platform::RectTransform::Of(node)->GetWorldCorners();
        return Platform::Vector3{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0.0f};
    };
    // Taken before the click, because the tooltip has to be placed against the spot where the
    // reward stood when it was tapped.
    const auto tapped = centre(*button);
    first->FreeReward()->ElementClick();
    RunFrames(1);
    ASSERT_TRUE(popup->ActiveSelf());
    const auto at = centre(*popup);
    EXPECT_NEAR(at.x, tapped.x, 1e-2f);
    EXPECT_NEAR(at.y, tapped.y + 220.0f, 1e-2f);
}

// The tooltip of a reward the track has scrolled to the screen's edge is moved back inside the
// window and the screen instead of hanging past them.
TEST_F(MapScreensTest, TheRewardTooltipOfARewardAtTheEdgeStaysOnTheScreen) {
    auto map = OpenMap("bs_chapter_1");
    auto* popup = Find(*map->Node(), "RewardPopup");
    ASSERT_NE(popup, nullptr);
    // The track scrolled so the first reward's info button stands 30 px from the left edge.
    auto* first = Find(*Element(*map, 1)->Node(), "Free/Info");
    ASSERT_NE(first, nullptr);
    auto content = Platform::RectTransform::Of(*Find(*map->Node(), "Track/List/Content"));
    const float left = Platform::RectTransform::Of(*first)->GetWorldCorners()[0].x;
    // Shifts the content by the distance between the button's left edge and 30. With the edge at
    // 200, for example, the content moves by -170 and the edge lands on 30. The frame that follows
    // lets the layout settle before any position is read.
    content->SetAnchoredPosition({content->AnchoredPosition().x - (left - 30.0f), content->AnchoredPosition().y});
    RunFrames(1);
    const Platform::SceneNode* top = map->Node();
    while (top->Parent() != nullptr) top = top->Parent();
    const auto screen = Platform::RectTransform::Of(*top)->GetWorldCorners();
    const auto window = Platform::RectTransform::Of(*map->Node())->GetWorldCorners();
    // Both rewards share one popup node, so the second pass also checks that an open tooltip moves
    // to the newly tapped reward and is fitted again.
    for (const int32_t level : {1, 2}) {
        SCOPED_TRACE(level);
        auto* element = Element(*map, level);
        ASSERT_NE(element, nullptr);
        auto* button = Find(*element->Node(), "Free/Info");
        ASSERT_NE(button, nullptr);
        const auto tapped = Platform::RectTransform::Of(*button)->GetWorldCorners();
        element->FreeReward()->ElementClick();
        RunFrames(1);
        ASSERT_TRUE(popup->ActiveSelf());
        const auto at = Platform::RectTransform::Of(*popup)->GetWorldCorners();
        // The larger of the two left edges, and below it the smaller of the two right edges, bound
        // the area common to window and screen. The tooltip has to fit inside that, with 0.01
        // allowed for rounding.
        EXPECT_GE(at[0].x, std::max(screen[0].x, window[0].x) - 0.01f);
        EXPECT_LE(at[2].x, std::min(screen[2].x, window[2].x) + 0.01f);
        // Still above the tapped reward.
        EXPECT_GT(at[0].y, tapped[0].y);
    }
}

TEST_F(MapScreensTest, ThePremiumTrackIsBoughtWithGemsAfterAConfirmation) {
    Win("bs_chapter_1_level_1", {0, 1});
    auto map = OpenMap("bs_chapter_1");
    // 499 and 500 gems lie on either side of the price: the first is refused with a hint and no
    // dialog, the second reaches the confirmation.
    SetGems(499);
    map->UnlockPremium();
    RunFrames(2);
    EXPECT_EQ(Hints(), (std::vector<std::string>{"Not enough gems"}));
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<Client::UIPopupConfirmation>());

    SetGems(500);
    World().Wallet().Add(World().Currency("gems"), 500, nullptr);
    map->UnlockPremium();
    RunFrames(2);
    auto confirmation = Client::UIManager::Instance()->FindPopup<Client::UIPopupConfirmation>();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(TextAt(*confirmation->Node(), "Caption"), "Purchase");
    confirmation->ButtonConfirmClicked();
    RunFrames(1);
    EXPECT_EQ(JournalOf("BrambleSiegeEnablePremiumCommand"), (std::vector<std::string>{R"({"ChapterKey":"bs_chapter_1"})"}));
    EXPECT_FALSE(ActiveAt(*map->Node(), "UnlockPremium"));
    EXPECT_TRUE(ActiveAt(*map->Node(), "PremiumUnlocked"));
    auto* first = Element(*map, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ActiveAt(*first->Node(), "Paid/Claim"));
    EXPECT_FALSE(ActiveAt(*first->Node(), "Paid/Locked"));
    // Buying the premium track opens the paid rewards of levels already reached. Two stars reach
    // track level 1, so the paid reward of level 2 still cannot be claimed.
    EXPECT_FALSE(ActiveAt(*Element(*map, 2)->Node(), "Paid/Claim"));  // not reached

    // Once enabled the button does nothing.
    ClearJournal();
    map->UnlockPremium();
    RunFrames(2);
    EXPECT_TRUE(JournalOf("BrambleSiegeEnablePremiumCommand").empty());
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<Client::UIPopupConfirmation>());
}

// Adding the screen component is enough to open the map: the window is looked up with no frame run
// in between. The screen's own HandleBack must leave the map open, since the map handles that key
// itself.
TEST_F(MapScreensTest, TheMapScreenOpensTheLastChapterAndLeavesTheBackKeyToIt) {
    Service().SaveLastChapter("bs_chapter_2");
    auto& node = Engine().CreateNode("MapScreen");
    auto screen = std::make_shared<Screens::UIScreenBrambleSiegeMap>();
    Engine().AddComponent(node, screen);
    auto map = Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeMap>();
    ASSERT_TRUE(map);  // at once
    EXPECT_EQ(map->Chapter()->Key(), "bs_chapter_2");
    screen->HandleBack();
    RunFrames(1);
    EXPECT_TRUE(Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeMap>());
}

// Follows the whole round trip. The flag opens the missions popup, Play asks for the battle, the
// battle manager switches the screen, and its Exit leads back to the map. Windows and popups of
// the map must be gone while the battle runs.
TEST_F(MapScreensTest, ALevelRunsFromTheMapIntoBattleAndBack) {
    auto* screens = Client::UIScreenController::Instance();
    screens->SwitchScreen(Client::ScreenIdentifier::BrambleSiegeMap);
    auto map = Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeMap>();
    ASSERT_TRUE(map);
    FlagOf(*map, 1)->Click();
    RunFrames(2);
    auto missions = Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeMissions>();
    ASSERT_TRUE(missions);
    missions->Play();
    RunFrames(1);
    EXPECT_EQ(screens->CurrentScreen(), Client::ScreenIdentifier::BrambleSiege);
    EXPECT_TRUE(Manager().IsBattle());
    EXPECT_FALSE(Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeMap>());
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeMissions>());
    Manager().Exit();
    RunFrames(1);
    EXPECT_EQ(screens->CurrentScreen(), Client::ScreenIdentifier::BrambleSiegeMap);
    // Looked up afresh because the earlier window was closed when the battle began; the old
    // pointer would still refer to that closed window.
    map = Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeMap>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Chapter()->Key(), "bs_chapter_1");
    // Its close shows the lobby screen.
    map->Close();
    RunFrames(1);
    EXPECT_EQ(screens->CurrentScreen(), Client::ScreenIdentifier::Menu);
}

TEST_F(MapScreensTest, TheMissionsPopupShowsTheConditionsAndAsksForTheBattle) {
    // Meets just the condition with index 1, so a filled star in the middle row shows that the
    // rows follow the indices of the conditions, not the number of stars.
    Win("bs_chapter_1_level_1", {1});
    Client::UIManager::Instance()->ActivatePopup<UIPopupBrambleSiegeMissions>(
        std::make_shared<Screens::UISetupPopupBrambleSiegeMissions>(&Location("bs_chapter_1_level_1")));
    RunFrames(2);
    auto popup = Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeMissions>();
    ASSERT_TRUE(popup);
    auto& root = *popup->Node();
    EXPECT_EQ(TextAt(root, "Caption"), "Mission 1");
    for (int i = 0; i < 3; ++i) {
        const std::string row = "Conditions/Row" + std::to_string(i);
        EXPECT_EQ(ActiveAt(root, row + "/StarFilled"), i == 1) << i;
        EXPECT_EQ(ActiveAt(root, row + "/StarEmpty"), i != 1) << i;
        // No fading here: a met condition at full opacity.
        EXPECT_FLOAT_EQ(Find(root, row + "/Caption")->GetComponent<Platform::Label>()->GetColor().a, 1.0f) << i;
    }
    // Without a battle manager to start the battle (which closes every popup), the popup stays.
    Engine().DestroyImmediate(*Manager().Node());
    popup->Play();
    RunFrames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"bs_chapter_1_level_1"}));
    EXPECT_TRUE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeMissions>());
}

TEST_F(MapScreensTest, AConditionMissingFromTheTableFails) {
    Model::Configs::BsLocationConfig level;
    level.SetStarConditions(std::vector<std::string>{"no_such_condition"});
    auto& node = Engine().CreateNode("Row");
    auto row = std::make_shared<UIPopupBrambleSiegeMissionsElement>();
    Engine().AddComponent(node, row);
    const std::vector<std::weak_ptr<UIPopupBrambleSiegeMissionsElement>> rows{row};
    // The message is part of what is checked, and EXPECT_THROW would compare the type alone.
    // Reaching ADD_FAILURE means that FillMissions returned without throwing.
    try {
        UIPopupBrambleSiegeMissionsElement::FillMissions(level, rows, false);
        ADD_FAILURE() << "no error";
    } catch (const Ember::Exception& error) {
        EXPECT_STREQ(error.what(), "No condition found");
    }
}

TEST_F(MapScreensTest, TheFirstChapterIsOpenAtCampaignLevelZeroTheSecondNamesItsRequirements) {
    World().AtLevel(0);
    auto selection = OpenSelection();
    ASSERT_TRUE(selection);
    const auto elements = selection->Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_TRUE(elements[0]->IsAvailable());
    EXPECT_TRUE(ActiveAt(*elements[0]->Node(), "Progress"));
    EXPECT_EQ(TextAt(*elements[0]->Node(), "Progress/Stars"), "0/9");
    EXPECT_FALSE(elements[1]->IsAvailable());
    EXPECT_TRUE(ActiveAt(*elements[1]->Node(), "Locked"));
    EXPECT_FLOAT_EQ(Find(*elements[1]->Node(), "Picture")->GetComponent<Platform::RawImage>()->GetColor().r, 0.5f);
    // A locked chapter still takes clicks, but answers with the requirements it lacks instead of
    // being chosen.
    elements[1]->Click();
    RunFrames(2);
    EXPECT_EQ(Hints(), (std::vector<std::string>{"Complete chapter 1 and reach campaign level 8"}));
}

// Max, Progress and Locked exclude one another: at 9 of 9 stars the counter gives way to the
// maximum mark.
TEST_F(MapScreensTest, AChapterWithEveryStarShowsTheMaximum) {
    WinAll("bs_chapter_1");
    auto selection = OpenSelection();
    ASSERT_TRUE(selection);
    auto first = selection->Elements()[0];
    EXPECT_TRUE(ActiveAt(*first->Node(), "Max"));
    EXPECT_FALSE(ActiveAt(*first->Node(), "Progress"));
    EXPECT_FALSE(ActiveAt(*first->Node(), "Locked"));
}

TEST_F(MapScreensTest, ChoosingAChapterSwitchesTheOpenMapAndClosesTheSelection) {
    // Level 10 and a fully won chapter 1 meet both requirements of chapter 2, which asks for
    // campaign level 8.
    World().AtLevel(10);
    WinAll("bs_chapter_1");
    auto map = OpenMap("bs_chapter_1");
    map->OpenChapters();
    RunFrames(1);
    auto selection = Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeChapterSelection>();
    ASSERT_TRUE(selection);
    auto second = selection->Elements()[1];
    ASSERT_TRUE(second->IsAvailable());
    second->Click();
    RunFrames(1);
    EXPECT_FALSE(Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeChapterSelection>());
    // OpenedWindows mixes window types, so the maps are picked out by cast. Exactly one map, and
    // the same object now showing chapter 2, means the open window was switched and no second one
    // was stacked on it.
    int maps = 0;
    for (const auto& window : Client::UIManager::Instance()->OpenedWindows()) {
        if (dynamic_cast<UIWindowBrambleSiegeMap*>(window.get()) != nullptr) ++maps;
    }
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(map->Chapter()->Key(), "bs_chapter_2");
}

TEST_F(MapScreensTest, AnyMapWindowOpeningClosesTheSelection) {
    ASSERT_TRUE(OpenSelection());
    OpenMap("bs_chapter_1");
    EXPECT_FALSE(Client::UIManager::Instance()->FindWindow<UIWindowBrambleSiegeChapterSelection>());
}

}  // namespace
}  // namespace BrambleSiege::Testing

namespace BrambleSiege::Testing {
namespace {

// Drives the map with injected pointer input instead of calling its handlers, so the drag passes
// through the platform's input and the drag handler's threshold.
class MapDragTest : public MapScreensTest {
protected:
    void Pointer(Platform::InputEvent::Kind kind, Platform::Vector2 at) {
        Platform::InputEvent event;
        event.EventKind = kind;
        event.Position = at;
        Platform::Input::Current()->Inject(event);
        // Each event gets a frame of its own, so down, move and up are handled one after another.
        RunFrames(1);
    }
    // Down, past the drag threshold, then by dy more; the drag handler's plane moves summed.
    std::shared_ptr<UIWindowBrambleSiegeMap> DragMap(float dy, std::vector<float>& moves) {
        // With all levels won the map rests at -8, inside its range of -12 to 0, which leaves room
        // to move both ways. A fresh chapter would start at the upper bound.
        WinAll("bs_chapter_1");
        auto map = OpenMap("bs_chapter_1");
        auto drag = Find(*map->Node(), "Map")->GetComponent<Client::UIDragHandlerPlane>();
        // The lambda keeps a reference to the caller's vector, so that vector has to outlive any
        // further drag on this map.
        drag->Drag.Subscribe([&moves](Platform::Vector2 delta) { moves.push_back(delta.y); });
        using Kind = Platform::InputEvent::Kind;
        Pointer(Kind::PointerDown, from_);
        // Both points are measured from from_, not from each other. With dy = -60 the pointer
        // stands at -30 and then at -60, so the absolute value of dy should be above 30 for the
        // second move to go on in the same direction.
        Pointer(Kind::PointerMove, from_ + Platform::Vector2{0.0f, dy > 0 ? 30.0f : -30.0f});
        Pointer(Kind::PointerMove, from_ + Platform::Vector2{0.0f, dy});
        return map;
    }
    // The map over its own area, below the flags' column.
    Platform::Vector2 from_{900.0f, 1300.0f};
};

TEST_F(MapDragTest, TheMapFollowsTheDragWithinItsRangeThenSlowsToAStop) {
    std::vector<float> moves;
    auto map = DragMap(-60.0f, moves);
    ASSERT_FALSE(moves.empty());
    float expected = -8.0f;
    // The clamp is applied after each move, as the map does it, because clamping the sum gives
    // another result. From -8, moves of -6 and +1 lead to -12 and then -11, while their sum would
    // give -13, cut to -12.
    for (float move : moves) expected = std::clamp(expected + move, -12.0f, 0.0f);
    EXPECT_NEAR(map->DraggedLocalY(), expected, 1e-4f);
    // Guards against a drag that never reached the map, in which case the comparison above could
    // hold trivially.
    EXPECT_NE(map->DraggedLocalY(), -8.0f);

    // Ended away from the last point (the platform's release always drags to its point first,
    // so the end is raised here): the map keeps moving by the last step, slower each frame,
    // and stands still after two seconds.
    auto drag = Find(*map->Node(), "Map")->GetComponent<Client::UIDragHandlerPlane>();
    drag->DragEnded.Raise(drag->PreviousPosition() + Platform::Vector2{0.0f, -40.0f});
    const float last = moves.back();
    RunFrames(1);
    // A frame lasts 0.02 s, and the two seconds are already shortened by one frame when the first
    // step is taken. That step is 1.98 / 2 = 0.99 of the last drag move, the next 0.98, and so on
    // down to nothing.
    float timeLeft = 2.0f - 0.02f;
    expected = std::clamp(expected + timeLeft * last / 2.0f, -12.0f, 0.0f);
    EXPECT_TRUE(map->IsInertiaRunning());
    EXPECT_NEAR(map->DraggedLocalY(), expected, 1e-3f);
    // 1.98 s are left, which is 99 frames, so 120 frames run well past the stop. Once the time is
    // used up the expected position no longer changes.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        timeLeft -= 0.02f;
        if (timeLeft > 0.0f) expected = std::clamp(expected + timeLeft * last / 2.0f, -12.0f, 0.0f);
    }
    EXPECT_FALSE(map->IsInertiaRunning());
    EXPECT_NEAR(map->DraggedLocalY(), expected, 1e-2f);
    EXPECT_GE(map->DraggedLocalY(), -12.0f);
    const float stopped = map->DraggedLocalY();
    RunFrames(5);
    // Compared exactly, not within a tolerance: a stopped map must not drift at all.
    EXPECT_EQ(map->DraggedLocalY(), stopped);
}

TEST_F(MapDragTest, AReleaseWhereThePointerLastWasStopsAtOnce) {
    std::vector<float> moves;
    auto map = DragMap(-120.0f, moves);
    const float held = map->DraggedLocalY();
    // The same point as the last move of DragMap, so the release has no distance to the previous
    // position and no inertia starts.
    Pointer(Platform::InputEvent::Kind::PointerUp, from_ + Platform::Vector2{0.0f, -120.0f});
    RunFrames(10);
    EXPECT_NEAR(map->DraggedLocalY(), held, 1e-5f);
}

TEST_F(MapScreensTest, AChapterBeyondTheLimitIsComingSoonWhateverElseIsMet) {
    // Lowers the chapter limit from 2 to 1 in the text of the shipped table, before the selection
    // is built. If the entry is not found, replace gets npos and throws std::out_of_range, so the
    // test fails instead of running with the old limit.
    World().config.SetTable("constants", ReadText(EMBER_SOURCE_DIR "/data/configs/common/constants.json").replace(
        ReadText(EMBER_SOURCE_DIR "/data/configs/common/constants.json").find("\"BsMaxChapterAvailable\": 2"),
        std::string("\"BsMaxChapterAvailable\": 2").size(), "\"BsMaxChapterAvailable\": 1"));
    // The same state in which chapter 2 can be chosen when the limit is 2, so the limit alone
    // decides here, and its hint takes the place of the requirements.
    World().AtLevel(10);
    WinAll("bs_chapter_1");
    auto selection = OpenSelection();
    ASSERT_TRUE(selection);
    auto second = selection->Elements()[1];
    EXPECT_FALSE(second->IsAvailable());
    second->Click();
    RunFrames(2);
    EXPECT_EQ(Hints(), (std::vector<std::string>{"Coming soon"}));
}

}  // namespace
}  // namespace BrambleSiege::Testing

namespace BrambleSiege::Testing {
namespace {

// The chapter's location model damaged: written over the test's own copy of the mode's bundle
// before anything loads it.
struct DamagedModel {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and hold
    // letters and digits only.
    const char* name;
    bool withSettings;
    // The level written into each marker, in order. An empty list gives a model without markers.
    std::vector<int> markerLevels;
    const char* message;
};

// Adds WithParamInterface instead of deriving from TestWithParam, because the fixture already
// brings in ::testing::Test and a second copy of that base would be ambiguous.
class MapLayoutErrorsTest : public MapScreensTest, public ::testing::WithParamInterface<DamagedModel> {
protected:
    // Builds the node template as JSON text. Levels {1, 2, 4} become the nodes M1, M2 and M4 at
    // heights 0, 4 and 8: the height follows the index, the name and _level follow the value. The
    // comma goes before each marker but the first, so an empty list still gives a valid empty
    // array.
    static std::string Model(const DamagedModel& damaged) {
        std::string markers;
        for (size_t i = 0; i < damaged.markerLevels.size(); ++i) {
            const std::string level = std::to_string(damaged.markerLevels[i]);
            markers += std::string(i == 0 ? "" : ",") + R"({"name": "M)" + level + R"(", "position": [0, )" +
                       std::to_string(4 * i) +
                       R"(, 0], "components": [{"type": "BrambleSiege.Screens.UIWindowBrambleSiegeMapFlagMarker", "members": {"_level": )" +
                       level + "}}]}";
        }
        const std::string settings =
            damaged.withSettings
                ? R"([{"type": "BrambleSiege.Screens.UIWindowBrambleSiegeMapInstanceSettings", "members": {"MinY": -8, "MaxY": 0}}])"
                : "[]";
        return R"({"type": "Platform.NodeTemplate", "root": {"name": "Bad", "components": )" + settings +
               R"(, "children": [)" + markers + "]}}";
    }
};

TEST_P(MapLayoutErrorsTest, FailsNamingWhatIsMissing) {
    // The stream is a temporary, destroyed at the end of this statement. The file is therefore
    // flushed and closed before OpenMap loads it.
    std::ofstream(Platform::AssetBundles::Folder() / "bramble_siege" / "chapteronemap.json") << Model(GetParam());
    // The returned window is ignored: the failure is looked for in the console, where it is
    // logged.
    OpenMap("bs_chapter_1");
    std::string errors;
    for (const auto& line : engine_->ConsoleLines()) {
        if (line.Text.find("UIWindowBrambleSiegeMap") != std::string::npos) errors += line.Text + "\n";
    }
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
}

// Each case breaks one thing and keeps the rest valid. The chapter has three locations, so two
// markers or none fail the count. Levels 1, 2 and 4 pass the count and fail later, when level 3
// looks for its marker.
INSTANTIATE_TEST_SUITE_P(
    DamagedModels, MapLayoutErrorsTest,
    ::testing::Values(DamagedModel{"NoSettings", false, {1, 2, 3}, "Placement settings is not found"},
                      DamagedModel{"TwoMarkers", true, {1, 2}, "Flag targets is not found or count is invalid"},
                      DamagedModel{"NoMarkers", true, {}, "Flag targets is not found or count is invalid"},
                      DamagedModel{"WrongLevel", true, {1, 2, 4}, "Can't find marker for location bs_chapter_1_level_3, level 3"}),
    [](const ::testing::TestParamInfo<DamagedModel>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrambleSiege::Testing
