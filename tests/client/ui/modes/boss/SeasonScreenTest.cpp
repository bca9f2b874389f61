// The boss-season screen over loaded content: the season and progress sections, the start
// button by attempts, starting a fight locked and unlocked, the background target, the reloads
// on the caches' expiry and their failures, the developer test controls, and the requester's
// latest-wins loads.

#include <gtest/gtest.h>

#include "BossScreensFixture.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/modes/boss/UIPopupBossInfo.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRank.h"
#include "client/ui/modes/boss/UIPopupHonorHuntRankingRewards.h"
#include "client/ui/modes/boss/UIScreenHonorHunt.h"
#include "client/ui/modes/boss/UIScreenHonorHuntContentRequester.h"
#include "client/util/Localization.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/JournalExceptions.h"
#include "platform/HeadlessEngine.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "../../../battle/support/FakeBattleService.h"

namespace BossScreenTests {
namespace {

using Client::Boss::UIScreenHonorHunt;
using Client::Boss::UIScreenHonorHuntContent;
using Client::Boss::UIScreenHonorHuntContentRequester;

// Drives the season screen and its content requester with the clock at 100,000, halfway through a
// season from 99,000 to 101,000. The section tests hand Content straight to the screen, so no
// request decides what they see. The reload tests start from the same content, script new answers,
// set off a reload and run frames until the result reaches the labels. Screen changes end up in a
// recording switch and boss calls in bossMode_, so both are checked without leaving the screen.
// The requester tests work without a screen and follow the load tasks themselves.
class SeasonScreenTest : public BossScreensFixture {
protected:
    void SetUp() override {
        BossScreensFixture::SetUp();
        // Install hands back the switch that was in place, which is kept so that TearDown can put
        // it back.
        previousSwitch_ = Client::GameScreenSwitch::Install(switch_);
        SetNow(100'000);
    }
    void TearDown() override {
        // The screen goes first, with a frame for its destruction to run, while the recording
        // switch and the fixture's services are still there for it to use.
        if (screen_) Platform::Engine::Current()->Destroy(*screen_->Node());
        screen_ = nullptr;
        RunFrames(1);
        Client::GameScreenSwitch::Install(previousSwitch_);
        BossScreensFixture::TearDown();
    }

    // SetFlags is given the complete set, so passing 0 takes the grant away again.
    void Grant(bool on) { auth_->SetFlags(on ? Client::AuthFlagsService::UserFlagCheatPanel : 0); }
    void UnlockBoss() { Get<Meta::Managers::ContentManager>().Unlock(*config_.Manager()->Alias()->ContentBossIdRef()); }

    // The reference stays valid until TearDown, because screen_ keeps the component. The screen
    // has no content yet; a test sets it or triggers a load.
    UIScreenHonorHunt& Show() {
        auto engine = Platform::Engine::Current();
        const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("UI/UIScreenHonorHunt"));
        auto& node = engine->Instantiate(*tmpl, canvas_.Get());
        screen_ = node.GetComponent<UIScreenHonorHunt>();
        RunFrames(1);
        return *screen_;
    }
    // Attempts counts the fights already used, not those left. They are reset at 100,600, ten
    // minutes after the test clock.
    static UIScreenHonorHuntContent Content(int64_t damage, int32_t place, int32_t attempts, int32_t maxAttempts) {
        UIScreenHonorHuntContent content;
        content.CurrentSeason.BossId = "ash_golem";
        content.CurrentSeason.SeasonNumber = 3;
        content.CurrentSeason.StartAt = 99'000;
        content.CurrentSeason.FinishAt = 101'000;
        content.CurrentProgress.Damage = damage;
        content.CurrentProgress.Place = place;
        content.CurrentProgress.Attempts = attempts;
        content.CurrentProgress.MaxAttempts = maxAttempts;
        content.CurrentProgress.AttemptsResetAt = 100'600;
        return content;
    }
    std::string Text(const std::string& path) { return TextAt(*screen_->Node(), path); }
    UIScreenHonorHuntContentRequester Requester() {
        return UIScreenHonorHuntContentRequester(bossMode_, meta_->GetInstance<Client::Boss::BossSeasonManager>(),
                                                 meta_->GetInstance<Client::Boss::BossSeasonProgressManager>());
    }

    std::shared_ptr<UIScreenHonorHunt> screen_;
    std::shared_ptr<Client::RecordingGameScreenSwitch> switch_ = std::make_shared<Client::RecordingGameScreenSwitch>();
    std::shared_ptr<Client::IGameScreenSwitch> previousSwitch_;
};

TEST_F(SeasonScreenTest, TheProgressSectionFollowsTheAttemptsPlaceAndDamage) {
    auto& screen = Show();
    struct Case {
        int64_t Damage;
        int32_t Place;
        int32_t Attempts;
        int32_t Max;
        std::string DamageText;
        std::string PlaceText;
        std::string AttemptsText;
        Client::UIButtonStyle Style;
    };
    // The text shows what is left: 0 used of 3 is "3/3", and 5 used of 3 is "-2/3", not cut off at
    // zero. The button is gold while at least one attempt is left and gray otherwise. Places of
    // zero and below share one placeholder, and 12345 is shortened to 12.35k while 9999 is written
    // out.
    for (const auto& c : {Case{12345, 1, 0, 3, "12.35k", "1", "3/3", Client::UIButtonStyle::Gold},
                          Case{9999, 0, 3, 3, "9999", "\xE2\x80\x93", "0/3", Client::UIButtonStyle::Gray},
                          Case{0, -4, 5, 3, "0", "\xE2\x80\x93", "-2/3", Client::UIButtonStyle::Gray},
                          Case{7, 12, 2, 3, "7", "12", "1/3", Client::UIButtonStyle::Gold}}) {
        screen.SetContent(Content(c.Damage, c.Place, c.Attempts, c.Max));
        EXPECT_EQ(Text("Damage/Value"), c.DamageText);
        EXPECT_EQ(Text("Place/Value"), c.PlaceText);
        EXPECT_EQ(Text("Attempts/Value"), c.AttemptsText);
        auto style = UiTests::NodeAt(*screen.Node(), "StartBattle").GetComponent<Client::UIButtonStyleSwitcher>();
        EXPECT_EQ(style->CurrentStyle(), c.Style) << c.AttemptsText;
    }
    // Filled in order: then the boss scene.
    EXPECT_EQ(bossMode_->Calls.back(), "SetupScene");
}

TEST_F(SeasonScreenTest, TheSeasonSectionShowsTheSliderAbilitiesAndTheBackgroundTarget) {
    auto& screen = Show();
    screen.SetContent(Content(1, 1, 0, 3));
    // 1,000 of the season's 2,000 seconds are left at the test clock, hence one half.
    EXPECT_EQ(Text("Season/Caption"), "50.00%");
    EXPECT_EQ(SpriteAt(*screen.Node(), "BossIcon"), "boss_icon");
    std::vector<std::string> icons;
    for (const auto& child : UiTests::NodeAt(*screen.Node(), "Abilities").Children()) {
        if (child->ActiveSelf()) icons.push_back(child->Name());
    }
    EXPECT_EQ(icons.size(), 2u) << "the tentacle and the cannon";
    const auto target = screen.BackgroundTarget();
    ASSERT_TRUE(target.IsAlive());
    const auto rect = Platform::RectTransform::Of(UiTests::NodeAt(*screen.Node(), "Background"))->GetRect();
    // The layout's width can be fractional; it is rounded up so that the texture is never narrower
    // than the area it fills.
    EXPECT_EQ(target->Width(), static_cast<int32_t>(std::ceil(rect.width)));
    EXPECT_EQ(target->Depth(), 16);
    EXPECT_EQ(target->AntiAliasing(), 2);
    // Filled again, the previous target goes; hidden, the last one goes.
    screen.SetContent(Content(1, 1, 0, 3));
    // Passes if the old target is gone or if it is no longer the one in use; what must not happen
    // is the screen drawing on into the same one.
    EXPECT_FALSE(target.IsAlive() && target.Get() == screen.BackgroundTarget().Get());
    const auto second = screen.BackgroundTarget();
    screen.SetVisibility(false);
    RunFrames(1);
    EXPECT_FALSE(screen.BackgroundTarget().IsAlive());
    // Searches the render state's own list, so a target that the screen merely forgot, without
    // releasing it, would still be found here.
    for (const auto& held : Platform::RenderState::Current()->Temporaries()) EXPECT_NE(held.get(), second.Get());
}

TEST_F(SeasonScreenTest, StartingAFightNeedsTheBossContent) {
    auto& screen = Show();
    screen.SetContent(Content(1, 1, 0, 3));
    // Filling the screen has already recorded a "SetupScene" call, which would hide whether the
    // refused start made one of its own.
    bossMode_->Calls.clear();
    screen.StartBattle();
    RunFrames(1);
    // While the content is locked the player gets only a hint: no battle is set up and no screen
    // is changed.
    EXPECT_EQ(Hints(), (std::vector<std::string>{Client::Localization::Get("lock_boss")}));
    EXPECT_TRUE(bossMode_->Calls.empty());
    EXPECT_EQ(switch_->Switches, 0);
    UnlockBoss();
    screen.StartBattle();
    // Checked without running a frame, so an allowed start does its work within the call.
    // Comparing the whole list also shows that the battle is set up exactly once.
    EXPECT_EQ(bossMode_->Calls, (std::vector<std::string>{"SetupForBattle false false"}));
    EXPECT_EQ(switch_->Switches, 1);
}

TEST_F(SeasonScreenTest, BackClearsTheBattleAndGoesToTheLobbyAndTheButtonsOpenThePopups) {
    auto& screen = Show();
    screen.SetContent(Content(1, 1, 0, 3));
    screen.HandleBack();
    EXPECT_EQ(battle_->Contexts.size(), 1u);
    // Going back passes a null context exactly once, which drops any battle still set before the
    // lobby appears.
    EXPECT_EQ(battle_->Contexts.back(), nullptr);
    EXPECT_EQ(switch_->Screen, Client::ScreenIdentifier::Menu);
    screen.ButtonShowDescriptionClicked();
    RunFrames(2);
    // No answers are scripted for these popups, so the test checks only that each button opens the
    // right one, not what it shows.
    EXPECT_NE(Popup<Client::Boss::UIPopupBossInfo>(), nullptr);
    Client::UIManager::Instance()->CloseAllPopups();
    screen.OpenRankingRewards();
    RunFrames(2);
    EXPECT_NE(Popup<Client::Boss::UIPopupHonorHuntRankingRewards>(), nullptr);
    Client::UIManager::Instance()->CloseAllPopups();
    screen.ShowDamageRanking();
    RunFrames(2);
    EXPECT_NE(Popup<Client::Boss::UIPopupHonorHuntDamageRank>(), nullptr);
}

TEST_F(SeasonScreenTest, TheCachesExpiringWhileShownReloadTheScreen) {
    auto& screen = Show();
    screen.SetContent(Content(1, 1, 0, 3));
    // The answers differ from the content on screen in every value checked below, and they are
    // scripted before the event, since the event starts the load.
    AnswerTo("BossSeasonInfo", Season(4, 99'000, 101'000));
    AnswerTo("BossProgress", Progress(50'000, 2, 1, 3, 100'900));
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonProgressExpired());
    RunFrames(8);
    EXPECT_EQ(Text("Damage/Value"), "50k");
    EXPECT_EQ(Text("Attempts/Value"), "2/3");
    // Only the progress was reported as expired, yet the season number changes too: either event
    // reloads the season and the progress together.
    EXPECT_EQ(screen.CurrentSeason()->SeasonNumber, 4);
}

TEST_F(SeasonScreenTest, HidingDuringAReloadLeavesTheLabelsAsTheyWere) {
    auto& screen = Show();
    screen.SetContent(Content(1, 1, 0, 3));
    AnswerTo("BossSeasonInfo", Season(4, 99'000, 101'000));
    AnswerTo("BossProgress", Progress(50'000, 2, 1, 3, 100'900));
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonExpired());
    // Hidden right after the event and before any frame, so the reload has begun but its answers
    // have not been taken in.
    screen.SetVisibility(false);
    RunFrames(8);
    EXPECT_EQ(Text("Damage/Value"), "1");
    EXPECT_EQ(screen.CurrentSeason()->SeasonNumber, 3);
    // A load dropped by hiding the screen is a cancellation, not a failure, so no error popup may
    // appear.
    EXPECT_TRUE(bossMode_->Errors.empty());
}

TEST_F(SeasonScreenTest, ASeasonBeingRecalculatedDuringAReloadShowsItsPopupWhoseOkGoesBack) {
    auto& screen = Show();
    screen.SetContent(Content(1, 1, 0, 3));
    // The server answers with a different response object in place of the season. The screen has
    // to tell this case from an ordinary failure, which shows in the text of the popup.
    AnswerTo("BossSeasonInfo", R"({"BossSeasonUnavailableResponse":{}})");
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonExpired());
    RunFrames(8);
    // The unavailable season fails the request: the boss popup, whose OK goes back.
    ASSERT_EQ(bossMode_->Errors.size(), 1u);
    EXPECT_EQ(bossMode_->Errors[0], Client::Localization::Get("Boss_season_calculating"));
    // Runs the popup's OK action by hand; going back leads to the lobby, as HandleBack does.
    bossMode_->LastOk();
    EXPECT_EQ(switch_->Screen, Client::ScreenIdentifier::Menu);
}

TEST_F(SeasonScreenTest, ARefreshPlaysTheRewardsAndReloadsAndASceneFailureGoesToTheBossPopup) {
    auto& screen = Show();
    screen.SetContent(Content(1, 1, 0, 3));
    AnswerTo("BossSeasonInfo", Season(4, 99'000, 101'000));
    AnswerTo("BossProgress", Progress(70'000, 2, 1, 3, 100'900));
    bossMode_->FailSetupScene = true;
    screen.RefreshContent();
    RunFrames(8);
    EXPECT_EQ(bossMode_->Errors, (std::vector<std::string>{Client::Localization::Get("caption_internal_error")}));
    // The labels hold the new damage even though the scene failed, because the sections are filled
    // before the scene is set up.
    EXPECT_EQ(Text("Damage/Value"), "70k");
}

TEST_F(SeasonScreenTest, WithoutTheDeveloperGrantTheTestControlsStayHiddenAndAFakeFightIsRefused) {
    auto& screen = Show();
    EXPECT_FALSE(ActiveAt(*screen.Node(), "TestRoll"));
    EXPECT_FALSE(ActiveAt(*screen.Node(), "FakeFight"));
    EXPECT_FALSE(ActiveAt(*screen.Node(), "TestText"));
    EXPECT_EQ(Text("TestText"), "");
    // The refusal comes before the boss mode is reached, as the empty call list on the next line
    // shows.
    EXPECT_THROW(screen.FakeStartBattle(), Meta::Exceptions::Journal::CheatsAreNotAllowedException);
    EXPECT_TRUE(bossMode_->Calls.empty());
}

TEST_F(SeasonScreenTest, WithTheGrantTheRollShowsATestDamageAndTheFakeFightSendsIt) {
    // Granted before the screen is created, so the flag is already in force when it decides
    // whether to show the test controls.
    Grant(true);
    auto& screen = Show();
    EXPECT_TRUE(ActiveAt(*screen.Node(), "TestRoll"));
    // The roll is random, so only its range can be checked; the label and the fake fight are then
    // compared with this one value.
    const int32_t rolled = screen.TestDamage();
    EXPECT_GE(rolled, 0);
    EXPECT_LE(rolled, UIScreenHonorHunt::MaxTestDamage);
    EXPECT_EQ(Text("TestText"), "Casino: \n" + std::to_string(rolled));
    TapAt(*screen.Node(), "FakeFight");
    EXPECT_EQ(bossMode_->Calls, (std::vector<std::string>{"FakeFinishEvent " + std::to_string(rolled)}));
    // The grant gone, the fight is refused even from the wired button.
    Grant(false);
    bossMode_->Calls.clear();
    // The grant is checked again at the click, not just when the screen is shown. Unlike the
    // direct call to FakeStartBattle, the refusal doesn't reach the caller of the tap as an
    // exception.
    TapAt(*screen.Node(), "FakeFight");
    EXPECT_TRUE(bossMode_->Calls.empty());
}

TEST_F(SeasonScreenTest, TheRequesterKeepsTheLatestLoadAndTheLastGoodContent) {
    auto requester = Requester();
    // Each answer is given only once, so the two overlapping loads have a single season and a
    // single progress reply between them.
    AnswerTo("BossSeasonInfo", Season(3, 99'000, 101'000), 1);
    AnswerTo("BossProgress", Progress(10, 1, 0, 3, 100'600), 1);
    auto first = requester.GetSeasonInformation();
    // Starting a second load cancels the first. The second is finished first to show that it
    // doesn't depend on how the older one ends.
    auto second = requester.GetSeasonInformation();
    Finish(second);
    Finish(first);
    EXPECT_TRUE(first.IsCanceled());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    ASSERT_TRUE(second.Result().has_value());
    EXPECT_EQ(second.Result()->CurrentProgress.Damage, 10);
    // A failing load completes with the last good content and shows the boss popup.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    SetNow(Now() + 3600);  // past what the caches keep
    // Frames are run after the jump in time so that the caches can notice their expiry; otherwise
    // the next load could be served from them without touching the failing server.
    RunFrames(2);
    auto failed = requester.GetSeasonInformation();
    Finish(failed);
    // A failed load still counts as completed and gives back the earlier content, with the damage
    // of 10. Only the popup tells the player about the failure.
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    ASSERT_TRUE(failed.Result().has_value());
    EXPECT_EQ(failed.Result()->CurrentProgress.Damage, 10);
    // Exactly one popup: the cancelled first load must not have added its own.
    EXPECT_EQ(bossMode_->Errors.size(), 1u);
}

TEST_F(SeasonScreenTest, ARequesterThatNeverLoadedGivesNoContentAndAnOutsideCancelFailsTheLoad) {
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    auto requester = Requester();
    auto failed = requester.GetSeasonInformation();
    Finish(failed);
    // With nothing loaded before, there is no content to fall back on, so the task completes with
    // an empty result and callers have to check for it.
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_FALSE(failed.Result().has_value());
    SetNow(Now() + 60);  // past the kept failure
    RunFrames(1);
    Client::Tasks::CancellationTokenSource outside;
    // Declared in the test, so the token source outlives the load that uses it.
    requester.SetCancellationTokenSource(outside);
    auto cancelled = requester.GetSeasonInformation();
    // Cancelled before a frame has run, while the load is still pending. Unlike a server failure,
    // this ends the task as canceled instead of completing it with the last content.
    requester.Cancel();
    Finish(cancelled);
    EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
}  // namespace BossScreenTests
