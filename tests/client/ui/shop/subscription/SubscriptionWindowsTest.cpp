// The subscription windows over the bundled subscription offers: the slots by order and kind,
// the time left of a subscription or its trial, the tickets and their refresh, the battle
// pause; the VIP daily bonus and the two trial popups.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "battle/world/IBattleService.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/shop/subscription/SubscriptionWindows.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/OfferDaruvDemoConfig.h"
#include "config/economy/OfferVipDemoConfig.h"
#include "config/economy/SubscriptionsConfig.h"
#include "meta/economy/VipService.h"
#include "platform/SceneNode.h"

namespace ShopTests {
namespace {

using Client::UIManager;

// A battle already running: the game state can switch to it.
class RunningBattle final : public Battle::IBattleService {
public:
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return nullptr; }
    Battle::CharacterGroup WinnerGroup() const override { return {}; }
    Meta::Modes::BattleMode CurrentBattleMode() const override { return {}; }
    // The one answer here that is not an empty default.
    bool IsWarRunning() const override { return true; }
    void SetupContext(std::shared_ptr<Battle::BattleContext>) override {}
    void StartWar() override {}
    int32_t PlayerUnitsCount() const override { return 0; }
    int32_t EnemyUnitsCount() const override { return 0; }
    FixMath::F64Vec3 FlagPosition() const override { return {}; }
    Battle::BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}
    void SetFlagPosition(FixMath::F64Vec3) override {}
};

// Opens the windows and popups through the UI manager, as the game does, and reads what they show
// from their scene nodes.
class SubscriptionWindowsTest : public SubscriptionFixture {
protected:
    void TearDown() override {
        // The ticket source is static and outlives a test. The tickets test leaves a lambda in it
        // that refers to a local variable, gone by now, so it is emptied before the base class
        // runs another frame.
        Client::UIWindowVip::TicketCountSource() = {};
        SubscriptionFixture::TearDown();
    }
    // TSetup is the setup type that belongs to TWindow and is built without arguments. The window
    // is looked up one frame after its activation, and the result is null when it did not open,
    // which callers check where it matters.
    template <class TWindow, class TSetup>
    std::shared_ptr<TWindow> OpenWindow() {
        UIManager::Instance()->ActivateWindow<TWindow>(std::make_shared<TSetup>());
        RunFrames(1);
        return UIManager::Instance()->FindWindow<TWindow>();
    }
    // What each offer slot shows: its discount, "-" without one, "hidden" for an unused slot.
    std::vector<std::string> Slots(Platform::SceneNode& window) {
        std::vector<std::string> slots;
        for (int i = 0; i < 3; ++i) {
            auto& slot = At(window, "Offers/Offer" + std::to_string(i));
            // A hidden slot is reported as such before its discount is looked at, so leftovers
            // inside an unused slot do not count.
            if (!slot.ActiveSelf()) {
                slots.push_back("hidden");
            } else if (!At(slot, "Discount").ActiveSelf()) {
                slots.push_back("-");
            } else {
                slots.push_back(Text(slot, "Discount/Caption"));
            }
        }
        return slots;
    }
    // Asked of the current meta on every call; the reference must not be kept beyond that meta.
    Meta::Managers::VipService& Vip() { return *meta_->Locator().GetInstance<Meta::Managers::VipService>(); }
};

TEST_F(SubscriptionWindowsTest, EachWindowListsItsOwnKindOfOfferByOrder) {
    // Registered in the order 3, 1, 2: month 30 %, week none, year 50 %.
    for (const char* key : {"subscription_vip_year", "subscription_vip_month", "subscription_vip_week",
                            "subscription_daruv_month"}) {
        meta_->AddOffer(key);
    }
    auto vip = OpenWindow<Client::UIWindowVip, Client::UISetupWindowVip>();
    ASSERT_NE(vip, nullptr);
    // Four offers were added, but the daruv one is of the other kind and must not be counted.
    EXPECT_EQ(vip->ShownOffers(), 3u);
    EXPECT_EQ(Slots(*vip->Node()), (std::vector<std::string>{"30%", "-", "50%"}));

    // One offer of its kind: that one in the first slot, the others hidden.
    auto coins = OpenWindow<Client::UIWindowX4Coins, Client::UISetupWindowX4Coins>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->ShownOffers(), 1u);
    EXPECT_EQ(Slots(*coins->Node()), (std::vector<std::string>{"30%", "hidden", "hidden"}));
}

TEST_F(SubscriptionWindowsTest, TheTimeLeftIsTheLongerOfTrialAndSubscriptionAndHidesWhenBothEnded) {
    // The windows put a colon after this caption, unlike the bank panel's countdown.
    const std::string remaining = Client::Localization::Get("caption_remaining") + ": ";
    struct Case {
        const char* name;
        int32_t demo;
        int32_t vip;
        std::string shown;
    };
    // The cases share one meta and build on each other, so their order matters. 7200 seconds read
    // as 02:00; then the subscription's three days, 259200 seconds, outlast whatever the trial has
    // left; the last case needs both to have run out.
    for (const auto& c : {Case{"trial of two hours", 7200, 0, remaining + "02:00"},
                          Case{"trial and three days", 600, 3 * 86400, remaining + Client::TimeUtils::TimeToStr(std::chrono::seconds(3 * 86400))},
                          Case{"both ended", 0, 0, "hidden"}}) {
        SCOPED_TRACE(c.name);
        if (c.demo > 0) Subscribe("vipDemo", c.demo);
        if (c.vip > 0) Subscribe("vip", c.vip);
        // Nothing is taken away for the last case. The clock jumps ten days ahead instead, past
        // the three days given before.
        if (c.demo == 0 && c.vip == 0) meta_->SetNow(ShopMeta::Start + 10 * 86400);
        auto window = OpenWindow<Client::UIWindowVip, Client::UISetupWindowVip>();
        auto& caption = At(*window->Node(), "RemainingTime");
        EXPECT_EQ(caption.ActiveSelf() ? Text(*window->Node(), "RemainingTime") : "hidden", c.shown);
        // Closed within the round, so that the next case opens the window afresh with its own
        // times.
        window->Close();
        RunFrames(1);
    }
}

TEST_F(SubscriptionWindowsTest, TicketsReadTheirCountAndRefreshOnEveryThirtiethFrame) {
    int32_t tickets = 4;
    // Captured by reference: assigning tickets below changes what the window reads at its next
    // refresh.
    Client::UIWindowVip::TicketCountSource() = [&tickets] { return tickets; };
    auto window = OpenWindow<Client::UIWindowVip, Client::UISetupWindowVip>();
    const std::string caption = Client::Localization::Get("caption_remaining_auto_battle_tickets");
    EXPECT_EQ(Text(*window->Node(), "RemainingTickets"), caption + ": 4");
    const auto framesUntilShown = [&](const std::string& text) {
        int frames = 0;
        // The limit of 100 frames ends the loop if the text never comes, and the count then fails
        // the expectations below.
        while (frames < 100 && Text(*window->Node(), "RemainingTickets") != text) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    };
    tickets = 9;
    // It is not known how far the window is into its 30 frames here, so the first change may show
    // after any number up to 30.
    EXPECT_LE(framesUntilShown(caption + ": 9"), 30);
    tickets = 2;
    // The wait above stopped on the very frame of a refresh, so the next one is exactly 30 frames
    // away.
    EXPECT_EQ(framesUntilShown(caption + ": 2"), 30);
}

TEST_F(SubscriptionWindowsTest, TheVipWindowPausesARunningBattleUntilItCloses) {
    Client::ServiceLocator::Instance().Register<Battle::IBattleService>(std::make_shared<RunningBattle>());
    auto& state = Client::GameStateController::Instance();
    state.SwitchState(Client::GameState::Battle);
    auto window = OpenWindow<Client::UIWindowVip, Client::UISetupWindowVip>();
    // Opening the window is enough to pause the battle; the test does not switch the state itself.
    EXPECT_EQ(state.CurrentState(), Client::GameState::Pause);
    // A time factor the window set while shown goes with it.
    Client::GameTimeController::Instance()->SetModifier(window.get(), "UIWindowVip", 0.5f);
    // The test keeps its pointer to the window after closing, so the same key can be used below to
    // ask for the factor. A result of 1.0 instead of 0.5 shows that the window's entry is gone.
    window->Close();
    RunFrames(2);
    EXPECT_EQ(state.CurrentState(), Client::GameState::Battle);
    EXPECT_EQ(Client::GameTimeController::Instance()->GetModifier(window.get()), 1.0f);
    // Outside a battle the window changes nothing.
    state.SwitchState(Client::GameState::Menu);
    // Opened from the menu this time: the state must stay Menu both while the window is open and
    // after it closes, rather than end up in Pause or Battle.
    window = OpenWindow<Client::UIWindowVip, Client::UISetupWindowVip>();
    EXPECT_EQ(state.CurrentState(), Client::GameState::Menu);
    window->Close();
    RunFrames(2);
    EXPECT_EQ(state.CurrentState(), Client::GameState::Menu);
}

TEST_F(SubscriptionWindowsTest, TheDailyBonusShowsItsRewardsOnceAndClaimsThemFromTheClaimButton) {
    Subscribe("vip", 3 * 86400);
    // The expected number of cells comes from the configuration, so the test follows the data when
    // the reward list changes.
    const auto& rewards = meta_->Configs().Subscriptions()->ActiveVIPRewardsList();
    ASSERT_FALSE(rewards.empty());
    UIManager::Instance()->ActivatePopup<Client::UIPopupVipDailyBonus>(
        std::make_shared<Client::UISetupPopupVipDailyBonus>());
    RunFrames(1);
    auto popup = UIManager::Instance()->FindPopup<Client::UIPopupVipDailyBonus>();
    ASSERT_NE(popup, nullptr);
    // Filled a second time, as a shown popup is when opened again.
    popup->InitializeWith(std::make_shared<Client::UISetupPopupVipDailyBonus>());
    RunFrames(1);
    // The second filling has to replace the cells; had it added to them, there would be twice as
    // many.
    ASSERT_EQ(popup->Cells().size(), rewards.size());
    size_t live = 0;
    // Destroyed cells can still be listed among the children for a while, so only those not marked
    // destroyed are counted.
    for (const auto& child : At(*popup->Node(), "Rewards").Children()) live += child->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(live, rewards.size());
    EXPECT_EQ(popup->Cells()[0]->Node()->GetComponent<Client::UIBaseReward>(), popup->Cells()[0]);

    popup->ButtonClaimClicked();
    const auto journal = meta_->Journal();
    ASSERT_FALSE(journal.empty());
    // The claim has to be the last command in the journal and has to name the subscription, not
    // its trial.
    EXPECT_EQ(journal.back(), R"(VipGetDailyBonusCommand {"SubscriptionKey":"vip"})");
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Vip().Placement());
    // The popup is itself the source the rewards fly from, and it answers with the position of its
    // claim button, as the two checks below show.
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, popup.get());
    const auto claim = At(*popup->Node(), "Claim").GetTransform().Position();
    EXPECT_EQ(popup->GetEmitHardPosition().x, claim.x);
    EXPECT_EQ(popup->GetEmitTalentCurrencyPosition().y, claim.y);
    RunFrames(1);
    // Claiming also closes the popup; the test never calls Close on it.
    EXPECT_EQ(UIManager::Instance()->FindPopup<Client::UIPopupVipDailyBonus>(), nullptr);
}

TEST_F(SubscriptionWindowsTest, TrialPopupsCountWholeMinutesAndTheVipTrialFliesItsGemsOnClose) {
    // The test's own copy of the game data.
    auto& vip = *meta_->Configs().OfferVipDemoTable()->Item("vip_trial");
    // 150 seconds are two and a half minutes. The caption has to say 2, so the rest is dropped and
    // not rounded up.
    vip.SetDurationInSeconds(150);
    UIManager::Instance()->ActivatePopup<Client::UIPopupVipDemo>(std::make_shared<Client::UISetupPopupVipDemo>(&vip));
    RunFrames(1);
    auto popup = UIManager::Instance()->FindPopup<Client::UIPopupVipDemo>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup->Node(), "YouGot"), "You got VIP for 2 minutes!");
    EXPECT_EQ(Text(*popup->Node(), "AutoBattles"), std::to_string(vip.AutobattleCount()) + " auto battles");
    popup->Close();
    // Checked with no frame in between: the fly-in is started by Close itself.
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Vip().DemoPlacement());
    // The gems fly from the popup's laid-out gems cell.
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, At(*popup->Node(), "Gems").GetComponent<Client::UIDelayedRewardEmitSource>().get());

    auto& daruv = *meta_->Configs().OfferDaruvDemoTable()->Item("daruv_trial");
    // The same 150 seconds, so this caption must also come to 2 minutes.
    daruv.SetDurationInSeconds(150);
    UIManager::Instance()->ActivatePopup<Client::UIPopupDaruvDemo>(
        std::make_shared<Client::UISetupPopupDaruvDemo>(&daruv));
    RunFrames(1);
    auto coins = UIManager::Instance()->FindPopup<Client::UIPopupDaruvDemo>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(Text(*coins->Node(), "YouGot"), "You got gold x4 for 2 minutes!");
    EXPECT_EQ(Text(*coins->Node(), "Badges"), std::to_string(daruv.Babdges4Count()) + " x4 badges");
    coins->Close();
    // Still the one call from the VIP trial: closing this popup lets nothing fly.
    EXPECT_EQ(flyIn_->Calls.size(), 1u);
}

}  // namespace
}  // namespace ShopTests
