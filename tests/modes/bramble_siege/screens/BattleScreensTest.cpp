// The battle screen, and the pause, how-to-play and battle-end popups around a battle of the
// shipped levels run by the mode's battle manager.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../meta/modes/BrambleSiegeFixture.h"
#include "ScreensFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "config/IConfigManager.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/IBsTower.h"
#include "config/battle/IBrambleSiegeStarCondition.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeBattleEnd.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegePause.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeTraining.h"
#include "modes/bramble_siege/screens/UIScreenBrambleSiege.h"
#include "modes/bramble_siege/view/TowerView.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/camera/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::BattlefieldState;
using Screens::UIPopupBrambleSiegeBattleEnd;
using Screens::UIPopupBrambleSiegePause;
using Screens::UIPopupBrambleSiegeTraining;
using Screens::UIScreenBrambleSiege;

// Cuts to whole seconds as the timer label does, so 89.5 gives "01:29", and turns zero or less
// into "00:00". The tests use it to work out the expected label from the battlefield's time.
std::string Clock(float seconds) {
    const int total = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", total / 60, total % 60);
    return text;
}

class BattleScreensTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Made now, so that it hears the start calls.
        ASSERT_NE(Manager().Node(), nullptr);
        Client::ServiceBus::Instance().Subscribe<Client::EventBrambleSiegeLevelLeaved>(this, &BattleScreensTest::OnLeaved);
        Client::ServiceBus::Instance().Subscribe<Client::EventBrambleSiegeStartBattleCall>(this, &BattleScreensTest::OnCall);
    }
    // Both handlers write into one list, so a test can compare the kind, the level and the order
    // of events together.
    void OnLeaved(const Client::EventBrambleSiegeLevelLeaved& e) { events_.push_back("leaved " + e.Location()->Key()); }
    void OnCall(const Client::EventBrambleSiegeStartBattleCall& e) { events_.push_back("call " + e.LocationConfig()->Key()); }

    // The battle is up when Publish returns, so callers can use the battlefield straight away. The
    // list is cleared because this call was noted too, and tests should see only what happens
    // afterwards.
    void Start(const std::string& key) {
        Client::EventBrambleSiegeStartBattleCall call(&Location(key));
        Client::ServiceBus::Instance().Publish(call);
        events_.clear();
    }
    // Needs the manager's node to hold a child named "Screen", since the result of the search is
    // dereferenced unchecked.
    Platform::SceneNode& ScreenNode() { return *Find(*Manager().Node(), "Screen"); }
    UIScreenBrambleSiege& Screen() { return *ScreenNode().GetComponent<UIScreenBrambleSiege>(); }
    // Popups need frames to open, so two are run before looking. The result is null when none of
    // this type is open, which also lets a test prove that nothing appeared.
    template <class T>
    std::shared_ptr<T> Opened() {
        RunFrames(2);
        return Client::UIManager::Instance()->FindPopup<T>();
    }
    // Every tower not of the side changes hands at once.
    void TakeAll(Gameplay::Data::Faction winner) {
        auto& manager = Manager();
        for (auto* tower : manager.GetTowers()) {
            // A unit sent to a tower of its own side would only reinforce it, so those are left as
            // they are.
            if (tower->Faction() == winner) continue;
            // With an empty garrison a single unit is enough to capture, whatever its attack is.
            tower->SetUnitsCount(0.0f);
            // The unit is handed to the tower directly and never walks, so the two-tower path only
            // fills the constructor's argument. The tower's own config supplies the unit type.
            Gameplay::Data::BrambleSiegeUnit unit(tower->Config()->UnitIdRef(), winner,
                                                  std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{0, 1}),
                                                  Gameplay::Data::UnitPositionOffset::Middle, tower->Position(),
                                                  tower->Id(), manager.Battlefield().get());
            tower->AddUnits(unit, 1);
        }
        // Gives the running battle one frame to react to the new owners.
        RunFrames(1);
    }
    // Reads the text through the same config tables the level refers to, so the tests hold no copy
    // of it. The index must be within the level's list of conditions.
    std::string ConditionText(const std::string& location, size_t index) {
        const auto& ids = *Location(location).StarConditions();
        return configs_->BsStarConditionTable()->Item(ids[index])->GetDescription();
    }

    std::vector<std::string> events_;
};

// The level lasts 90 seconds and the label is rewritten only on frames whose global number divides
// by 15. Since that number does not start at zero here, the test asks for the frame count at each
// step and does not count its own frames.
TEST_F(BattleScreensTest, TheTimerCountsDownOnEveryFifteenthFrameAndStopsAtZero) {
    Start("bs_chapter_1_level_3");
    auto& screen = ScreenNode();
    auto battlefield = Manager().Battlefield();
    EXPECT_TRUE(ActiveAt(screen, "Safe/Timer"));
    EXPECT_EQ(TextAt(screen, "Safe/Timer/Time"), "01:30");
    EXPECT_EQ(TextAt(screen, "Safe/Mission"), "Mission 3");
    EXPECT_EQ(TextAt(screen, "Safe/OwnUnits"), std::to_string(battlefield->CountTotalUnitsForUI(Faction::Self)));
    EXPECT_EQ(TextAt(screen, "Safe/EnemyUnits"), std::to_string(battlefield->CountTotalUnitsForUI(Faction::Enemy)));
    const float dt = 0.5f;
    std::string shown = TextAt(screen, "Safe/Timer/Time");
    int refreshes = 0;
    for (int i = 0; i < 40; ++i) {
        // Taken before the frame because the label may be refreshed on either side of the
        // battlefield's step.
        const float before = battlefield->TotalTime();
        RunFrames(1, dt);
        const std::string now = TextAt(screen, "Safe/Timer/Time");
        // Between refreshes the text must stay exactly as it was, even though 0.5 seconds pass in
        // each frame.
        if (Platform::Time::FrameCount() % 15 != 0) {
            EXPECT_EQ(now, shown) << "frame " << Platform::Time::FrameCount();
        } else {
            ++refreshes;
            // Refreshed with the battlefield's time of this frame, before or after its step.
            EXPECT_TRUE(now == Clock(90.0f - before) || now == Clock(90.0f - battlefield->TotalTime())) << now;
        }
        shown = now;
    }
    // Any 40 frames in a row contain at least two multiples of 15.
    EXPECT_GE(refreshes, 2);
    EXPECT_NE(shown, "01:30");

    // Past the duration the timer shows zero, never a negative time.
    battlefield->SetTimer(1.0f);
    // 16 frames in a row are sure to include a refresh frame.
    RunFrames(16, dt);
    EXPECT_EQ(TextAt(screen, "Safe/Timer/Time"), "00:00");
}

TEST_F(BattleScreensTest, ALevelWithoutADurationShowsNoTimer) {
    Start("bs_chapter_1_level_1");
    auto battlefield = Manager().Battlefield();
    // The duration is set to zero by hand and the battlefield bound once more, because binding is
    // the step that decides whether the timer is visible.
    battlefield->SetTimer(0.0f);
    Screen().SetContent(battlefield.get(), 1);
    EXPECT_FALSE(ActiveAt(ScreenNode(), "Safe/Timer"));
    // Unbound, nothing refreshes.
    Screen().Cleanup();
    EXPECT_EQ(Screen().Battlefield(), nullptr);
}

// A fraction of 0.2 gives each bar 0.1 of the height: the top one spans 0.9 to 1 and the bottom
// one 0 to 0.1.
TEST_F(BattleScreensTest, TheLetterboxBarsTakeTheFractionHalfEach) {
    auto& screen = Screen();
    screen.EnableFiller(0.2f);
    auto top = Platform::RectTransform::Of(*Find(ScreenNode(), "FillerTop"));
    auto bottom = Platform::RectTransform::Of(*Find(ScreenNode(), "FillerBottom"));
    EXPECT_TRUE(top->Node()->ActiveSelf());
    EXPECT_TRUE(bottom->Node()->ActiveSelf());
    EXPECT_NEAR(top->AnchorMin().x, 0.0f, 1e-6f);
    EXPECT_NEAR(top->AnchorMin().y, 0.9f, 1e-6f);
    EXPECT_NEAR(top->AnchorMax().x, 1.0f, 1e-6f);
    EXPECT_NEAR(top->AnchorMax().y, 1.0f, 1e-6f);
    EXPECT_NEAR(bottom->AnchorMin().y, 0.0f, 1e-6f);
    EXPECT_NEAR(bottom->AnchorMax().x, 1.0f, 1e-6f);
    EXPECT_NEAR(bottom->AnchorMax().y, 0.1f, 1e-6f);
    // Zero offset and size delta mean the anchors alone set the rectangle, so the bars keep their
    // share of the screen at any resolution.
    for (const auto& bar : {top, bottom}) {
        EXPECT_EQ(bar->AnchoredPosition().x, 0.0f);
        EXPECT_EQ(bar->AnchoredPosition().y, 0.0f);
        EXPECT_EQ(bar->SizeDelta().x, 0.0f);
        EXPECT_EQ(bar->SizeDelta().y, 0.0f);
    }
    screen.DisableFiller();
    EXPECT_FALSE(top->Node()->ActiveSelf());
    EXPECT_FALSE(bottom->Node()->ActiveSelf());
}

// Covers both ways into the pause popup and two ways out. Closing it only resumes the battle,
// while its exit ends the battle and reports the level as left; the time scale must be back at 1
// after either one.
TEST_F(BattleScreensTest, PauseStopsTheGameAndSilencesTheModeWhileShown) {
    Start("bs_chapter_1_level_1");
    // Confirms normal speed first, so that the 1 seen after closing proves a restore.
    ASSERT_EQ(TimeScale(), 1.0f);
    Screen().Pause();
    auto popup = Opened<UIPopupBrambleSiegePause>();
    ASSERT_TRUE(popup);
    auto& root = *popup->Node();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(TextAt(root, "Conditions/Row" + std::to_string(i) + "/Caption"), ConditionText("bs_chapter_1_level_1", i));
    }
    EXPECT_EQ(TimeScale(), 0.0f);
    // The volume is in decibels: -80 is practically silent, and 0 is the unchanged level expected
    // again after closing.
    EXPECT_EQ(ModeVolume(), -80.0f);
    // A tap outside closes it: no callback, the game and the sound come back.
    Tap({5.0f, 5.0f});
    RunFrames(1);
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegePause>());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(ModeVolume(), 0.0f);
    // No event means the tap was not treated as leaving the level.
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(Manager().IsBattle());

    // The back key pauses too; its exit returns to the map and reports the level left.
    Screen().HandleBack();
    popup = Opened<UIPopupBrambleSiegePause>();
    ASSERT_TRUE(popup);
    popup->Exit();
    RunFrames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"leaved bs_chapter_1_level_1"}));
    EXPECT_FALSE(Manager().BattleInstance());
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegePause>());
    EXPECT_EQ(TimeScale(), 1.0f);
}

// No battle is started here, so the screen has no level to show conditions for.
TEST_F(BattleScreensTest, WithoutARunningLevelPauseOpensNothing) {
    Screen().Pause();
    EXPECT_FALSE(Opened<UIPopupBrambleSiegePause>());
}

// The popup is opened directly, without a battle, which shows that it stops and restores time by
// itself. Each round presses one button and expects exactly one entry, so a button that ran both
// callbacks or the wrong one would fail.
TEST_F(BattleScreensTest, ContinueAndExitRunTheirCallbackThenClose) {
    for (const bool isExit : {false, true}) {
        // The callbacks hold this list by reference, so the popup has to be gone before the round
        // ends, as the check further down confirms.
        std::vector<std::string> calls;
        Client::UIManager::Instance()->ActivatePopup<UIPopupBrambleSiegePause>(
            std::make_shared<Screens::UISetupPopupBrambleSiegePause>(
                &Location("bs_chapter_1_level_2"), [&calls] { calls.push_back("continue"); },
                [&calls] { calls.push_back("exit"); }));
        auto popup = Opened<UIPopupBrambleSiegePause>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(TimeScale(), 0.0f);
        if (isExit) {
            popup->Exit();
        } else {
            popup->Continue();
        }
        RunFrames(1);
        EXPECT_EQ(calls, (std::vector<std::string>{isExit ? "exit" : "continue"}));
        EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegePause>());
        EXPECT_EQ(TimeScale(), 1.0f);
    }
}

// Entries with the same template and side share one render: three entries need only two instances,
// two textures and two camera renders. Closing the popup has to destroy what it created.
TEST_F(BattleScreensTest, HowToPlayRendersEachTemplateAndSideOnce) {
    Client::UIManager::Instance()->ActivatePopup<UIPopupBrambleSiegeTraining>(
        std::make_shared<Screens::UISetupPopupBrambleSiegeTraining>());
    auto popup = Opened<UIPopupBrambleSiegeTraining>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(TimeScale(), 0.0f);
    const auto& entries = popup->Entries();
    ASSERT_EQ(entries.size(), 3u);
    // The first two share template and side: one instance, one texture, the same picture.
    ASSERT_TRUE(entries[0].Texture);
    // The sharing entry has no instance of its own, yet its image points to the first entry's
    // texture.
    EXPECT_FALSE(entries[1].Instance);
    EXPECT_EQ(entries[1].Image.lock()->GetRenderTexture().Get(), entries[0].Texture.Get());
    EXPECT_EQ(entries[0].Image.lock()->GetRenderTexture().Get(), entries[0].Texture.Get());
    ASSERT_TRUE(entries[2].Texture);
    EXPECT_NE(entries[2].Texture.Get(), entries[0].Texture.Get());
    for (const auto* entry : {&entries[0], &entries[2]}) {
        const auto texture = entry->Texture.Lock();
        EXPECT_EQ(texture->Width(), 256);
        EXPECT_EQ(texture->Height(), 256);
        EXPECT_EQ(texture->Depth(), 32);
        ASSERT_TRUE(entry->Instance);
        auto* instance = entry->Instance->Node();
        // The instance is needed only while its picture is taken and is switched off afterwards.
        EXPECT_FALSE(instance->ActiveSelf());
        // A lambda cannot name itself, so it is kept in a std::function and captured by reference
        // to allow the recursion. It checks the descendants but not the instance's root node.
        std::function<void(Platform::SceneNode&)> onUi = [&onUi](Platform::SceneNode& node) {
            for (const auto& child : node.Children()) {
                EXPECT_EQ(child->Layer(), Platform::LayerMask::NameToLayer("UI")) << child->Name();
                onUi(*child);
            }
        };
        onUi(*instance);
    }
    EXPECT_TRUE(Find(*entries[0].Instance->Node(), "Self")->ActiveSelf());
    EXPECT_TRUE(Find(*entries[2].Instance->Node(), "Enemy")->ActiveSelf());
    // One render for each distinct pair of template and side; a third would mean the shared
    // picture was drawn twice.
    EXPECT_EQ(Find(*popup->Node(), "Stage/Camera")->GetComponent<Platform::Camera>()->Renders(), 2);
    EXPECT_FALSE(Find(*popup->Node(), "Stage")->ActiveSelf());

    // These copies are made before closing because the entries belong to the popup. Holding them
    // does not keep the platform objects alive, so the checks below can see them destroyed.
    const auto first = entries[0].Texture;
    const auto instance = entries[0].Instance;
    popup->Close();
    RunFrames(1);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(Platform::IsAlive(instance.get()));
    EXPECT_EQ(TimeScale(), 1.0f);
}

// Plays a level without an earlier win, so the popup has a reward to show. A win offers only the
// claim button, and just one of the two timelines is playing.
TEST_F(BattleScreensTest, AFirstWinShowsTheVictoryAndTheFirstClearReward) {
    Start("bs_chapter_2_level_1");
    TakeAll(Faction::Self);
    ASSERT_EQ(Manager().Battlefield()->BattleState(), BattlefieldState::Win);
    auto popup = Opened<UIPopupBrambleSiegeBattleEnd>();
    ASSERT_TRUE(popup);
    auto& root = *popup->Node();
    EXPECT_EQ(Find(root, "WinTimeline")->GetComponent<Platform::PlayableDirector>()->State(), Platform::PlayState::Playing);
    EXPECT_EQ(Find(root, "LoseTimeline")->GetComponent<Platform::PlayableDirector>()->State(), Platform::PlayState::Paused);
    EXPECT_EQ(Find(root, "Banner")->GetComponent<Client::UIBannerStyleSwitcher>()->CurrentStyle(), Client::UIBannerStyle::Red);
    EXPECT_EQ(TextAt(root, "Caption"), "Victory");
    EXPECT_TRUE(ActiveAt(root, "Claim"));
    EXPECT_FALSE(ActiveAt(root, "Replay"));
    EXPECT_FALSE(ActiveAt(root, "Exit"));
    EXPECT_TRUE(ActiveAt(root, "RewardsCaption"));
    auto rewards = Find(root, "Rewards")->GetComponent<Client::UIMatchRewardsContainer>()->GetActiveRewardViews();
    ASSERT_EQ(rewards.size(), 1u);
    // The conditions met are drawn faded here.
    EXPECT_FLOAT_EQ(Find(root, "Conditions/Row0/Caption")->GetComponent<Platform::Label>()->GetColor().a, 0.75f);

    // Claim: the map, then the coins fly from this popup with the mode's placement.
    popup->Claim();
    RunFrames(1);
    EXPECT_FALSE(Manager().BattleInstance());
    // One fly-in request must come from the claim, carrying the placement the mode's service
    // reports.
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Service().Placement());
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeBattleEnd>());
}

TEST_F(BattleScreensTest, ALaterWinShowsNoReward) {
    // Records a win before the battle starts, so the one played below is no longer the first and
    // the reward block stays hidden.
    Win("bs_chapter_1_level_1", {});
    Start("bs_chapter_1_level_1");
    TakeAll(Faction::Self);
    auto popup = Opened<UIPopupBrambleSiegeBattleEnd>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(ActiveAt(*popup->Node(), "RewardsCaption"));
    EXPECT_FALSE(ActiveAt(*popup->Node(), "Rewards"));
}

// A loss swaps the buttons: claim is hidden, replay and exit are shown. The test loses twice, once
// to replay and once to leave with the back key.
TEST_F(BattleScreensTest, ALossOffersReplayAndExitAndTheBackKeyClaims) {
    Start("bs_chapter_1_level_2");
    TakeAll(Faction::Enemy);
    ASSERT_EQ(Manager().Battlefield()->BattleState(), BattlefieldState::Lose);
    auto popup = Opened<UIPopupBrambleSiegeBattleEnd>();
    ASSERT_TRUE(popup);
    auto& root = *popup->Node();
    EXPECT_EQ(Find(root, "Banner")->GetComponent<Client::UIBannerStyleSwitcher>()->CurrentStyle(), Client::UIBannerStyle::Violet);
    EXPECT_EQ(TextAt(root, "Caption"), "Defeat");
    EXPECT_FALSE(ActiveAt(root, "Claim"));
    EXPECT_TRUE(ActiveAt(root, "Replay"));
    EXPECT_TRUE(ActiveAt(root, "Exit"));
    EXPECT_FALSE(ActiveAt(root, "Rewards"));
    EXPECT_EQ(Find(root, "LoseTimeline")->GetComponent<Platform::PlayableDirector>()->State(), Platform::PlayState::Playing);

    // Replay asks for the level again; the new battle closes the popup.
    popup->Replay();
    RunFrames(1);
    // The request was noted on the bus, and the checks below show that the manager answered it
    // with a running battle.
    EXPECT_EQ(events_, (std::vector<std::string>{"call bs_chapter_1_level_2"}));
    EXPECT_TRUE(Manager().IsBattle());
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeBattleEnd>());

    // The replayed battle is a new one, so it has to be lost again before the popup can return.
    TakeAll(Faction::Enemy);
    popup = Opened<UIPopupBrambleSiegeBattleEnd>();
    ASSERT_TRUE(popup);
    popup->HandleBack();
    RunFrames(1);
    EXPECT_FALSE(Manager().BattleInstance());
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeBattleEnd>());
    // The back key takes the same way as the claim button, so it makes the fly-in request even
    // after a loss. The total of one also shows that the replay made none.
    EXPECT_EQ(flyIn_->Calls.size(), 1u);
}

// Unlike the exit of the pause popup, this one follows a finished battle: it returns to the map
// and the list of events stays empty.
TEST_F(BattleScreensTest, ExitLeavesForTheMapWithoutTheLevelLeftReport) {
    Start("bs_chapter_1_level_2");
    TakeAll(Faction::Enemy);
    auto popup = Opened<UIPopupBrambleSiegeBattleEnd>();
    ASSERT_TRUE(popup);
    popup->Exit();
    RunFrames(1);
    EXPECT_FALSE(Manager().BattleInstance());
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(Client::UIManager::Instance()->FindPopup<UIPopupBrambleSiegeBattleEnd>());
}

}  // namespace
}  // namespace BrambleSiege::Testing
