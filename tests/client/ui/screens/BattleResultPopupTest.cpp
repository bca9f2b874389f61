// The end-of-battle popup over the device's meta and the real wallet: what it shows per mode
// and result, the coin badges and their count-up, the two ads, the defeat hints, and the one
// application of the rewards through the mode's finisher whichever way the popup is left.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QuietCriteriaUIHelper.h"
#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "battle/setup/BattleBossManager.h"
#include "client/battle/service/UISetupPopupBattleResult.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/AdEvents.h"
#include "client/core/events/BossEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/features/ads/AdWrapper.h"
#include "client/features/ads/IAdWrapper.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/screens/UIPopupBattleResult.h"
#include "meta/army/PlayerManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "records/army/ArmyCommands.h"
#include "records/army/PlayerData.h"
#include "records/progression/ContentManagerSaveData.h"
#include "records/modes/AnalyticsBattleTypes.h"

namespace ScreenTests {
namespace {

using namespace Client;
using Meta::Managers::GoCriteriaType;
using Meta::Modes::BattleMode;
using Meta::Modes::MatchReward;
using Meta::Modes::MatchRewardType;

// One successful call to ApplyRewards. The defaulted equality lets a test compare a whole list of
// calls at once, so a missing call, an extra one, a wrong order or a wrong flag all fail the same
// check.
struct Applied {
    bool UseAds, UseX2, UseX4, IsPlayerWin;
    bool operator==(const Applied&) const = default;
};

// Logs every application; can fail a given number of times first.
class RecordingFinisher final : public Battle::IBattleServiceFinisher {
public:
    void CreateRewards(Battle::BattleContext&, const Battle::BattleResult&) override {}
    // A failing call throws before it is recorded, so Calls holds only applications that went
    // through. With Failures = 1 the first call throws and the second is logged as the only entry.
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override {
        if (Failures > 0) {
            --Failures;
            throw Ember::InvalidOperationException("the finisher is down");
        }
        Calls.push_back({useAds, useX2, useX4, isPlayerWin});
    }
    std::vector<Applied> Calls;
    int Failures = 0;
};

// The ad SDK answer the test chooses: watched or failed.
class AnsweringAds final : public IAdWrapper {
public:
    bool IsAvailable() const override { return true; }
    bool IsReadyInterstitial() const override { return false; }
    bool IsRewardedAdReady() const override { return Ready; }
    void TryShowInterstitial(const std::string&) override {}
    // Answers synchronously, inside the request itself, so by the time a click handler returns the
    // popup has already had its success or failure. The placement is recorded before the answer,
    // so failed requests show up in Requested too.
    void TryShowRewardedAd(const std::string& placement, PlacementCallback success, PlacementCallback failure) override {
        Requested.push_back(placement);
        if (Watched) {
            if (success) success(placement);
        } else if (failure) {
            failure(placement);
        }
    }
    bool Ready = true;
    bool Watched = true;
    std::vector<std::string> Requested;
};

class RecordingCriteria final : public QuietCriteriaUIHelper {
public:
    // Notes whether the currency fly-in was holding its buffer at the very moment of navigation,
    // which cannot be seen afterwards. A buffered call for type 5 is logged as "go 5 buffered", an
    // unbuffered one as "go 5". If another kind of fly-in is installed, the cast gives null and
    // the step counts as unbuffered.
    void Go(GoCriteriaType type) override {
        const auto* flyIn = dynamic_cast<RecordingCurrencyFlyIn*>(ICurrencyFlyIn::Current().get());
        const bool buffered = flyIn != nullptr && flyIn->IsWaitBuffer();
        Steps.push_back("go " + std::to_string(static_cast<int>(type)) + (buffered ? " buffered" : ""));
    }
    bool IsGoAvailable(GoCriteriaType) override { return Available; }
    std::vector<std::string> Steps;
    bool Available = true;
};

// The meta's wallet reads the command clock: the test keeps it readable between commands.
class ReadableClockProcessor final : public IClientCommandProcessor {
public:
    ReadableClockProcessor(std::shared_ptr<IClientCommandProcessor> inner, std::shared_ptr<ClientCommandTimeManager> clock)
        : inner_(std::move(inner)), clock_(std::move(clock)) {}
    // The flag is raised after the inner processor returns, so whatever that processor did to the
    // clock while running the command is overridden for the reads that follow. If the command
    // throws, the flag is not touched here.
    void ProcessInvocation(ICommandInvocation& command) override {
        inner_->ProcessInvocation(command);
        clock_->SetExecuting(true);
    }

private:
    std::shared_ptr<IClientCommandProcessor> inner_;
    std::shared_ptr<ClientCommandTimeManager> clock_;
};

// Fills the boss manager's place in the locator while its set-up and tear-down do nothing.
struct IdleBossManager final : Battle::BattleBossManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDown() override {}
};

class BattleResultPopupTest : public ScreensFixture {
protected:
    // The base fixture goes first, because the steps below use the meta and the clock it provides.
    // What is installed globally here is undone in TearDown.
    void SetUp() override {
        ScreensFixture::SetUp();
        // Over the meta's own: the client locator answers first.
        ServiceLocator::Instance().Register<Meta::Managers::ICriteriaUIHelper>(criteria_);
        ServiceLocator::Instance().Register<Battle::BattleBossManager>(std::make_shared<IdleBossManager>());
        // The inner processor is taken from the meta, not from the client locator, so the wrapper
        // forwards to the real one and never to itself.
        ServiceLocator::Instance().Register<IClientCommandProcessor>(
            std::make_shared<ReadableClockProcessor>(meta_->GetInstance<IClientCommandProcessor>(), clock_));
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        clock_->SetExecuting(true);
        auto& adsNode = Engine().CreateNode("Ads");
        Engine().AddComponent(adsNode, std::make_shared<AdWrapper>());
        AdWrapper::Instance()->SetAds(ads_);
        AdWrapper::Instance()->SetDaruvCheck([] { return false; });
        // Install hands back the fly-in that was active before. It is kept so that TearDown can
        // put it back.
        previousFlyIn_ = ICurrencyFlyIn::Install(flyIn_);
        // A reference, not a copy: the assignments below change the global set of doors. Clearing
        // it first drops handlers left by anyone else, so a door not set here stays empty.
        auto& doors = BattleResultDoors::Current();
        doors = {};
        doors.ReturnFromBattle = [this] { steps_.push_back("return"); };
        doors.OnBattleEnded = [this](const Battle::BattleResult&) { steps_.push_back("auto battle"); };
        doors.IsBossAdReplayUsed = [this] { return adReplayUsed_; };
        doors.SetBossAdReplayUsed = [this](bool used) { adReplayUsed_ = used; };
        doors.IsBossSeasonAvailable = [this] { return seasonAvailable_; };
        // The two flags are written as digits, fromAd first: "setup boss 10" means started from
        // the ad, with skip off.
        doors.SetupBossForBattle = [this](bool fromAd, bool skip) {
            steps_.push_back(std::string("setup boss ") + (fromAd ? "1" : "0") + (skip ? "1" : "0"));
        };
        doors.SwitchToBattleSettings = [this] { steps_.push_back("battle settings"); };
        // Without a bossFinish_ the returned task is already complete and the popup can go on at
        // once. With one, the test decides when the finish arrives by calling SetResult.
        doors.FinishBossBattle = [this]() -> Tasks::Task<void> {
            steps_.push_back("finish boss");
            if (bossFinish_) return bossFinish_->GetTask();
            return Tasks::CompletedTask();
        };
    }
    // The doors are emptied first because their lambdas capture this fixture and must not outlive
    // it. The locator is wiped last, so the registered services can still be found while the base
    // class tears down.
    void TearDown() override {
        BattleResultDoors::Current() = {};
        ICurrencyFlyIn::Install(previousFlyIn_);
        clock_->SetExecuting(false);
        ScreensFixture::TearDown();
        ServiceLocator::Instance().Wipe();
    }

    std::shared_ptr<RecordingCurrencyFlyIn> flyIn_ = std::make_shared<RecordingCurrencyFlyIn>();
    std::shared_ptr<ICurrencyFlyIn> previousFlyIn_;

    // Opens the popup the way the client does, by name and with a setup object, lets it settle,
    // then keeps the instance in popup_ for the path helpers. Only the mode and the win flag of
    // the result are set; the rest keeps its defaults. The same finisher_ is passed on each
    // opening, so its Calls add up until a test clears them.
    std::shared_ptr<UIPopupBattleResult> Open(BattleMode mode, bool win, std::vector<MatchReward> rewards) {
        Battle::BattleResult result;
        result.BattleMode = mode;
        result.IsPlayerWin = win;
        UIManager::Instance()->ActivatePopupByName(
            UISetupPopupBattleResult::PopupName,
            std::make_shared<UISetupPopupBattleResult>(result, std::move(rewards), finisher_));
        Settle();
        popup_ = UIManager::Instance()->FindPopup<UIPopupBattleResult>();
        // A console error while opening fails the test without stopping it, so the checks that
        // follow still run.
        for (const auto& e : ConsoleErrors()) ADD_FAILURE() << e;
        return popup_;
    }
    static std::vector<MatchReward> Coins(int32_t count) { return {MatchReward(MatchRewardType::Money, count, false, "")}; }

    // Paths are relative to the popup's root node. popup_ must be set, so Open has to come before
    // this and before the helpers built on it.
    Platform::SceneNode& At(const std::string& path) { return UiTests::NodeAt(*popup_->Node(), path); }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return At(path).GetComponent<Platform::Label>()->Text(); }
    // The frames after the click give a close started by it time to finish. A test that needs two
    // clicks with no frame between them must press the button directly.
    void Click(const std::string& path) {
        At(path).GetComponent<UIButton>()->PerformNormalClick();
        RunFrames(2);
    }
    // Gives -1 when there is no money cell at all, which keeps that apart from a cell showing
    // zero.
    int32_t CoinCell() {
        auto view = At("Rewards/List").GetComponent<UIMatchRewardsContainer>()->GetRewardView(MatchRewardType::Money);
        return view ? view->Count : -1;
    }
    Platform::Toggle& ToggleOf(const std::string& name) { return *At("Toggles/" + name + "/Toggle").GetComponent<Platform::Toggle>(); }
    // Writes the saved wallet directly instead of sending a command. A false flag leaves the
    // existing entry alone rather than removing it, so a test that needs no badges must clear the
    // wallet itself. The different counts, 3 and 2, show which badge a label is reading.
    void GiveBadges(bool x2, bool x4) {
        auto& alias = Get<Meta::Managers::CurrencyAlias>();
        auto& wallet = Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
        if (x2) wallet.SetItem(alias.BadgesX2()->Key(), 3);
        if (x4) wallet.SetItem(alias.BadgesX4()->Key(), 2);
    }
    // For commands the test itself sends: the clock is marked as executing again afterwards, so
    // the popup can read the wallet when it opens.
    template <class T>
    void SendReadable(const T& command) {
        Send(command);
        clock_->SetExecuting(true);
    }
    // Asks the UI manager instead of testing popup_, because that pointer still holds the instance
    // after the popup has closed.
    bool IsOpen() { return UIManager::Instance()->FindPopup<UIPopupBattleResult>() != nullptr; }

    std::shared_ptr<RecordingFinisher> finisher_ = std::make_shared<RecordingFinisher>();
    std::shared_ptr<AnsweringAds> ads_ = std::make_shared<AnsweringAds>();
    std::shared_ptr<RecordingCriteria> criteria_ = std::make_shared<RecordingCriteria>();
    std::shared_ptr<UIPopupBattleResult> popup_;
    std::vector<std::string> steps_;
    // Left empty, the boss finish completes at once. It must be filled before the click on Next,
    // and filled anew for a second run, since a source can be completed only once.
    std::optional<Tasks::TaskCompletionSource<>> bossFinish_;
    // The state behind the doors' boss ad functions: the popup can read and change this flag, and
    // a test can check it afterwards.
    bool adReplayUsed_ = false;
    bool seasonAvailable_ = true;
};

TEST_F(BattleResultPopupTest, AWonCampaignShowsTheVictoryWithTheUnitsAndTellsTheAutoBattleInAfterBattleState) {
    ASSERT_NE(Open(BattleMode::Campaign, true, Coins(150)), nullptr);
    EXPECT_EQ(GameStateController::Instance().CurrentState(), GameState::AfterBattle);
    EXPECT_EQ(Text("Caption"), "Victory");
    EXPECT_EQ(At("Banner").GetComponent<UIBannerStyleSwitcher>()->CurrentStyle(), static_cast<UIBannerStyle>(0));
    EXPECT_TRUE(Shown("ModeBattle"));
    EXPECT_FALSE(Shown("ModeBoss"));
    EXPECT_FALSE(Shown("ModeLibrary"));
    EXPECT_EQ(Text("ModeBattle/UnitsPlayer"), "0");
    EXPECT_EQ(Text("Ads/Coeff"), "X3");
    EXPECT_EQ(CoinCell(), 150);
    // The auto battle is told by opening alone, before any click, and nothing has returned from
    // the battle yet.
    EXPECT_EQ(steps_, std::vector<std::string>{"auto battle"});
}

TEST_F(BattleResultPopupTest, TheBadgeTogglesSetTheCoinCountAndCountUpOverTheIncreaseTime) {
    // The badges are owned and both switches saved before the popup opens, so it has to start with
    // both toggles ticked and the boosted count.
    GiveBadges(true, true);
    SendReadable(Meta::CommandProcessor::Commands::Player::SetUseX2CoinsCommand(true));
    SendReadable(Meta::CommandProcessor::Commands::Player::SetUseX4CoinsCommand(true));
    Open(BattleMode::Campaign, true, Coins(150));
    EXPECT_TRUE(ToggleOf("X2").IsOn());
    EXPECT_TRUE(ToggleOf("X4").IsOn());
    EXPECT_EQ(Text("Toggles/X4/Count"), "2");
    // The boosts multiply each other: 150 x 2 x 4 = 1200.
    EXPECT_EQ(CoinCell(), 1200);

    // Remembers where the journal stands, so that only commands sent by the toggle are compared
    // and not the two sent during preparation.
    const size_t before = JournalSize();
    ToggleOf("X4").SetIsOn(false);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"SetUseX4CoinsCommand"});
    EXPECT_FALSE(Get<Meta::Managers::PlayerManager>().UseX4Coins());
    // After 10 frames of 0.02, which is 0.2 in all, the count is still on its way from 1200 to 300
    // (150 x 2). After 15 more, 0.5 in all, it must have arrived exactly.
    RunFrames(10, 0.02);
    EXPECT_GT(CoinCell(), 300);
    EXPECT_LT(CoinCell(), 1200);
    RunFrames(15, 0.02);
    EXPECT_EQ(CoinCell(), 300);

    ToggleOf("X4").SetIsOn(true);
    // The way back up gets the same total of 0.5 and must end on 1200 again, not on a value
    // carried over from the earlier count.
    RunFrames(25, 0.02);
    EXPECT_EQ(CoinCell(), 1200);
    EXPECT_TRUE(ToggleOf("X4").IsOn());
}

TEST_F(BattleResultPopupTest, AToggleWithoutBadgesIsBlockedAndShownUnticked) {
    // The saved x2 switch is on but the wallet holds no badge, so the switch alone must neither
    // tick the toggle nor double the 150 coins.
    SendReadable(Meta::CommandProcessor::Commands::Player::SetUseX2CoinsCommand(true));
    Open(BattleMode::Campaign, true, Coins(150));
    EXPECT_TRUE(Shown("Toggles/X2"));
    EXPECT_FLOAT_EQ(At("Toggles/X2").GetComponent<Platform::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(ToggleOf("X2").Interactable());
    EXPECT_FALSE(Shown("Toggles/X2/Count"));
    EXPECT_FALSE(ToggleOf("X2").IsOn());
    EXPECT_EQ(CoinCell(), 150);
    // Closing with it applies no x2 though the saved switch is on.
    Click("Next");
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{false, false, false, true}}));
}

TEST_F(BattleResultPopupTest, WhatShowsFollowsTheModeTheResultAndTheBadges) {
    struct Case {
        const char* name;
        BattleMode mode;
        bool win;
        std::vector<MatchReward> rewards;
        bool x4Badges;
        // The expected visibility, in the order the rows give it. The container and the toggles
        // are separate columns because a lost campaign shows the container with the toggles inside
        // it hidden.
        bool toggles, toggleContainer, ads, rewardsShown, restrictions;
    };
    const Case cases[] = {
        {"won campaign", BattleMode::Campaign, true, Coins(150), false, true, true, true, true, false},
        {"x4 holder sees no ad", BattleMode::Campaign, true, Coins(150), true, true, true, false, true, false},
        {"lost campaign with coins", BattleMode::Campaign, false, Coins(40), false, false, true, false, true, false},
        {"lost campaign, nothing left", BattleMode::Campaign, false, {}, false, false, true, false, false, true},
        {"won arena", BattleMode::Arena, true, Coins(80), false, true, true, true, true, false},
        {"won replay: not boostable", BattleMode::Replay, true, Coins(80), false, false, false, false, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture. Without this reset the x4 badges given in the second case
        // would still be there in the third, since GiveBadges only adds.
        Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary = {};
        GiveBadges(true, c.x4Badges);
        Open(c.mode, c.win, c.rewards);
        ASSERT_NE(popup_, nullptr);
        EXPECT_EQ(Shown("Toggles"), c.toggleContainer);
        // Both nodes must show for the toggles to count as visible. The replay row hides the
        // container, the defeat rows only the toggle.
        EXPECT_EQ(Shown("Toggles/X2/Toggle") && Shown("Toggles"), c.toggles);
        EXPECT_EQ(Shown("Ads"), c.ads);
        EXPECT_EQ(Shown("Rewards"), c.rewardsShown);
        EXPECT_EQ(Shown("Restrictions"), c.restrictions);
        EXPECT_FALSE(Shown("AdsBoss"));
        // Each case has to close its popup and let it go, so that the next Open finds its own
        // instance and not this one.
        popup_->Close();
        RunFrames(2);
        popup_.reset();
    }
}

TEST_F(BattleResultPopupTest, AWinAfterTheLastCampaignLevelShowsNoRewardsAndAppliesNoBoost) {
    GiveBadges(true, true);
    SendReadable(Meta::CommandProcessor::Commands::Player::SetUseX2CoinsCommand(true));
    SendReadable(Meta::CommandProcessor::Commands::Player::SetUseX4CoinsCommand(true));
    auto& levels = Get<Meta::Managers::LevelService>();
    // Puts the player at the end of the campaign. Both badges are owned and both switches are on,
    // so only this can explain why no boost is shown or applied.
    Get<Meta::Managers::PlayerManager>().SetLastCompletedLevel(levels.MaxLevel());
    Open(BattleMode::Campaign, true, Coins(150));
    EXPECT_TRUE(Shown("RewardsUnavailable"));
    EXPECT_FALSE(Shown("Rewards"));
    EXPECT_FALSE(Shown("Toggles"));
    EXPECT_FALSE(Shown("Ads"));
    EXPECT_FALSE(Shown("AdsBoss"));
    Click("Next");
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{false, false, false, true}}));
}

TEST_F(BattleResultPopupTest, EveryWayOutAppliesTheRewardsOnceAndReturnsOnce) {
    BusEavesdropperList<EventBattleRewardsGathered> gathered;
    Open(BattleMode::Campaign, true, Coins(150));
    auto next = At("Next").GetComponent<UIButton>();
    // Two presses with no frame in between, as in a quick double click: the second comes before
    // the close has had a frame to finish and must not give the rewards or return again.
    next->PerformNormalClick();
    next->PerformNormalClick();
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{false, false, false, true}}));
    EXPECT_EQ(gathered.Result().size(), 1U);
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "return"}));

    // Back (any other hiding) gives them too, returning first.
    finisher_->Calls.clear();
    steps_.clear();
    Open(BattleMode::Campaign, false, Coins(20));
    // Leaves without touching Next. The defeat reaches the finisher as the last flag, false this
    // time.
    PressBack();
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{false, false, false, false}}));
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "return"}));
}

TEST_F(BattleResultPopupTest, TheTripleAdAppliesWithTheAdFlagOnceAndAFailedAdChangesNothing) {
    BusEavesdropperList<EventAdsBattleEndClicked> clicked;
    BusEavesdropperList<EventAdsWatchedWithCoinsAfterBattle> watched;
    BusEavesdropperList<EventBattleRewardsGathered> gathered;
    GiveBadges(true, false);
    SendReadable(Meta::CommandProcessor::Commands::Player::SetUseX2CoinsCommand(true));
    Open(BattleMode::Campaign, true, Coins(150));

    // With the ad failing, the popup stays open and no rewards are given, so the player can try
    // again. The click event is still published, because it reports the press and not the outcome.
    ads_->Watched = false;
    Click("Ads");
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(finisher_->Calls.empty());
    ASSERT_EQ(clicked.Result().size(), 1U);
    // The event carries the plain 150 coins, not the 300 that the active x2 badge would make of
    // them.
    EXPECT_EQ(clicked.Result()[0].RewardAmount(), 150);
    EXPECT_TRUE(clicked.Result()[0].IsBadgeActive());
    EXPECT_EQ(clicked.Result()[0].GameMode(), Meta::Modes::AnalyticsBattleTypes::GetAnalyticsValue(BattleMode::Campaign));

    ads_->Watched = true;
    Click("Ads");
    // Both presses asked for the same placement, the failed one included. The watched event below
    // counts one, for the second press only.
    EXPECT_EQ(ads_->Requested, (std::vector<std::string>{"tripleResultReward", "tripleResultReward"}));
    EXPECT_FALSE(IsOpen());
    // The ad and the x2 badge are applied together, in a single call with both flags set.
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{true, true, false, true}}));
    EXPECT_EQ(watched.Result().size(), 1U);
    EXPECT_EQ(gathered.Result().size(), 1U);
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "return"}));
}

TEST_F(BattleResultPopupTest, ABossFightShowsVictoryWithTheDamageAndItsReplayAdStartsTheBossAgain) {
    BusEavesdropperList<EventBattleRewardsGathered> gathered;
    // The result says the battle was lost, yet a boss fight is shown as a victory, with the same
    // banner style as a won campaign.
    Open(BattleMode::HonorHunt, false, {});
    EXPECT_EQ(Text("Caption"), "Victory");
    EXPECT_EQ(At("Banner").GetComponent<UIBannerStyleSwitcher>()->CurrentStyle(), static_cast<UIBannerStyle>(0));
    EXPECT_TRUE(Shown("ModeBoss"));
    EXPECT_FALSE(Shown("ModeBattle"));
    EXPECT_EQ(Text("ModeBoss/Damage"), "0");
    ASSERT_TRUE(Shown("AdsBoss"));

    Click("AdsBoss");
    EXPECT_EQ(ads_->Requested, std::vector<std::string>{"bossReplayBattle"});
    EXPECT_FALSE(IsOpen());
    // The replay leaves by a path of its own: no rewards go through the finisher, no gathered
    // event is published and the popup does not return from the battle. It sets the boss up again,
    // then goes to the battle settings.
    EXPECT_TRUE(finisher_->Calls.empty());
    EXPECT_TRUE(gathered.Result().empty());
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "setup boss 10", "battle settings"}));
}

TEST_F(BattleResultPopupTest, TheBossReplayWithoutASeasonLeavesAndAnExpiredTokenHidesIt) {
    // The season matters only once the ad has been watched. The second opening below still shows
    // the ad button with the season unavailable.
    seasonAvailable_ = false;
    Open(BattleMode::HonorHunt, true, {});
    Click("AdsBoss");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(finisher_->Calls.empty());
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "return"}));

    Open(BattleMode::HonorHunt, true, {});
    ASSERT_TRUE(Shown("AdsBoss"));
    // The button is checked with no frame run in between, so it has to be hidden while the event
    // is being handled. The expiry also marks the replay as used through the door.
    ServiceBus::Instance().Publish(EventStartBattleTokenExpired());
    EXPECT_FALSE(Shown("AdsBoss"));
    EXPECT_TRUE(adReplayUsed_);
}

TEST_F(BattleResultPopupTest, TheBossCloseWaitsForTheFinishAndHidingMeanwhileKeepsTheTwoPathsApart) {
    bossFinish_.emplace();
    Open(BattleMode::HonorHunt, true, {});
    // Next only sends the boss finish at first. Until that task completes, the popup stays open
    // and the rewards are not applied.
    Click("Next");
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(finisher_->Calls.empty());
    bossFinish_->SetResult();
    RunFrames(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{false, false, false, true}}));
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "finish boss", "return"}));

    // Hidden while the finish is sent: hiding gives the rewards; the late finish does nothing.
    finisher_->Calls.clear();
    steps_.clear();
    bossFinish_.emplace();
    Open(BattleMode::HonorHunt, true, {});
    // The finish is still pending when Back hides the popup, so two ways out are under way at
    // once. Hiding applies the rewards and returns.
    Click("Next");
    PressBack();
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
    // Completing the finish now resumes the close that was waiting. It must notice that the popup
    // is gone, or the list below would hold a second application and a second return.
    bossFinish_->SetResult();
    RunFrames(3);
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{false, false, false, true}}));
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "finish boss", "return"}));
}

TEST_F(BattleResultPopupTest, AFailedCloseIsLoggedAndNextTriesAgainWithoutResendingTheBossResult) {
    // The first application throws, after the boss finish has already gone out. The popup must
    // stay open so that Next can be pressed again.
    finisher_->Failures = 1;
    Open(BattleMode::HonorHunt, true, {});
    Click("Next");
    EXPECT_TRUE(IsOpen());
    const auto errors = ConsoleErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Exception when closing battle: "), std::string::npos);
    EXPECT_NE(errors.back().find("the finisher is down"), std::string::npos);

    Click("Next");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(finisher_->Calls, (std::vector<Applied>{{false, false, false, true}}));
    // Two presses of Next, but one finish and one return: the retry remembers that the boss result
    // was sent and repeats only what failed.
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "finish boss", "return"}));
}

TEST_F(BattleResultPopupTest, ADefeatWithTheHintsUnlockedShowsThreeHintsInOrderThatLeaveBeforeNavigating) {
    // The hints are unlocked directly in the save data, before opening.
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("lose_screen_hints");
    Open(BattleMode::Campaign, false, Coins(10));
    ASSERT_TRUE(Shown("Hints/Panel"));
    std::vector<std::string> captions;
    std::vector<int> transitions;
    for (const char* hint : {"Hints/Panel/Hint1", "Hints/Panel/Hint2", "Hints/Panel/Hint3"}) {
        captions.push_back(Text(std::string(hint) + "/Caption"));
        transitions.push_back(static_cast<int>(At(hint).GetComponent<UIPopupBattleResultHint>()->Transition()));
    }
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_FALSE(captions[i].empty());
        // Each hint is compared with those before it, three pairs in all, so no destination is
        // offered twice.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(transitions[i], transitions[j]);
    }
    // Finds a hint's place in the content table by its transition, or -1 if the table has no such
    // entry. The comparisons are strict, so the three hints must stand in rising order.
    const auto order = [](int transition) {
        for (const auto& entry : BattleResultHintContents::Instance()->entries_) {
            if (static_cast<int>(entry.Transition) == transition) return entry.Order;
        }
        return -1;
    };
    EXPECT_LT(order(transitions[0]), order(transitions[1]));
    EXPECT_LT(order(transitions[1]), order(transitions[2]));

    BusEavesdropperList<EventBattleResultDefeatOptionSelected> selected;
    Click("Hints/Panel/Hint1/Button");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(finisher_->Calls.size(), 1U);
    ASSERT_EQ(criteria_->Steps.size(), 1U);
    // The recorded step proves that the buffer was on during the navigation itself. The call list
    // at the end, true then false, shows that it was released afterwards.
    EXPECT_EQ(criteria_->Steps[0], "go " + std::to_string(transitions[0]) + " buffered");
    EXPECT_EQ(steps_, (std::vector<std::string>{"auto battle", "return"}));
    ASSERT_EQ(selected.Result().size(), 1U);
    EXPECT_EQ(static_cast<int>(selected.Result()[0].CriteriaType()), transitions[0]);
    EXPECT_EQ(flyIn_->WaitBufferCalls, (std::vector<bool>{true, false}));
}

TEST_F(BattleResultPopupTest, APlainHintNavigatesUnbufferedAndAWinShowsNoHints) {
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("lose_screen_hints");
    Open(BattleMode::Campaign, true, Coins(10));
    EXPECT_FALSE(Shown("Hints/Panel"));
    popup_->Close();
    RunFrames(2);

    Open(BattleMode::Campaign, false, Coins(10));
    // Read before the click, while the hint is still on screen.
    const int transition = static_cast<int>(At("Hints/Panel/Hint2").GetComponent<UIPopupBattleResultHint>()->Transition());
    Click("Hints/Panel/Hint2/Button");
    EXPECT_EQ(criteria_->Steps, std::vector<std::string>{"go " + std::to_string(transition)});
    // Unlike the first hint in the test above, this one must not touch the buffer at all, not even
    // to switch it off.
    EXPECT_TRUE(flyIn_->WaitBufferCalls.empty());
}

}  // namespace
}  // namespace ScreenTests
