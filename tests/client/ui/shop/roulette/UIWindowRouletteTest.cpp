// The roulette window over the device's meta and the bundled roulette: the free spin's roll
// frame by frame with a held save, the saved roll played at opening, a failed save with its
// retry popup, the ×10 switch on the rays, the chances popup, and closing without a roulette.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/IServerSave.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/net/HttpClientStatus.h"
#include "client/net/NetworkExceptions.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/roulette/UIWindowRoulette.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "services/economy/IPlayerWalletManager.h"
#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/RouletteRollConfig.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/RouletteService.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/progression/ProgressionCommands.h"
#include "meta/economy/ShopOffers.h"
#include "config/economy/IOffer.h"
#include "records/army/PlayerData.h"
#include "records/progression/DelayedRewardEvents.h"
#include "records/progression/RouletteSaveData.h"
#include "meta/progression/RouletteEvents.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"

namespace {

using namespace Client;
using FeatureTesting::ServerNow;
using Roulette::RouletteWheelPhase;

// The full save, held until the test lets it end.
class HeldSave final : public IServerSave {
public:
    ~HeldSave() override = default;
    // Each call replaces the pending save, so Finish and Fail reach only the latest one. A save
    // still held from an earlier roll can no longer be ended by the test.
    Tasks::Task<void> SaveAllToServerAsync() override {
        ++Calls;
        pending_ = std::make_shared<Tasks::TaskCompletionSource<void>>();
        return pending_->GetTask();
    }
    void Finish() {
        // pending_ is emptied before the task completes. If the waiting code runs at once and
        // starts another save, that new one stays in pending_ and is not wiped. With nothing held,
        // the call does nothing.
        if (auto pending = std::exchange(pending_, nullptr)) pending->SetResult();
    }
    void Fail(std::exception_ptr error) {
        if (auto pending = std::exchange(pending_, nullptr)) pending->SetException(std::move(error));
    }
    int Calls = 0;

private:
    std::shared_ptr<Tasks::TaskCompletionSource<void>> pending_;
};

class UIWindowRouletteTest : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The views read the device's wallet, as in the game.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Shop::PlayerWalletManagerClient>(); }));
        meta_->Register<Shop::TransactionService>();
        RegisterShopAssetTypes();
        RegisterRouletteTypes();
        // The test shares this object with the meta, so it can count the saves the window starts
        // and decide when and how they end.
        save_ = std::make_shared<HeldSave>();
        meta_->Register<IServerSave>(save_);
    }
    // Popups and windows are closed and given two frames to go while the fixture's services still
    // exist. Only then are the save and the base fixture released.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
        save_.reset();
        ScreensFixture::TearDown();
    }
    // The roulette's content is unlocked, a schedule entry is stored, and the entry is activated.
    // It began a minute before the server's time and ends a day after it, so it counts as running.
    // This must come before Open, since a window without a current roulette closes itself.
    void ActivateRoulette() {
        Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentRouletteRef());
        Net::NetRouletteScheduleResult entry;
        entry.RouletteConfigId = "roulette_ember";
        entry.RouletteServerId = "run-1";
        entry.Signature = "sig-run-1";
        entry.StartAt = ServerNow - 60;
        entry.FinishAt = ServerNow + 86400;
        Get<RouletteServiceScheduleClient>().Store(entry);
        Get<RouletteServiceClient>().ActivateNextRoulette();
        RunFrames(1);
    }
    // A window that failed to open or closed itself gives null. The engine's console is printed
    // then, because the cause would otherwise be lost.
    UIWindowRoulette* Open(int frames = 2) {
        UIManager::Instance()->ActivateWindow<UIWindowRoulette>(std::make_shared<UISetupWindowRoulette>());
        RunFrames(frames);
        if (Window() == nullptr) {
            for (const auto& line : Engine().ConsoleLines()) std::cerr << line.Text << "\n";
        }
        return Window();
    }
    // The raw pointer does not keep the window alive: it is good only while the manager holds the
    // window. Root, Shown and TapAt all go through it, so they need an open window.
    UIWindowRoulette* Window() { return UIManager::Instance()->FindWindow<UIWindowRoulette>().get(); }
    Platform::SceneNode& Root() { return *Window()->Node(); }
    // The walk goes from the node up to and including the window's root. A node that is active
    // itself but sits in a hidden group, such as a button while "Buttons" is off, counts as not
    // shown.
    bool Shown(const std::string& path) {
        Platform::SceneNode* node = &UiTests::NodeAt(Root(), path);
        for (; node != nullptr && node != Root().Parent(); node = node->Parent()) {
            if (!node->ActiveSelf()) return false;
        }
        return true;
    }
    // The middle of two opposite corners is tapped: (10, 20) and (30, 60) give (20, 40). The tap
    // goes through the input path, not the button's handler, so a hidden button does not react.
    void TapAt(const std::string& path) {
        const auto corners = Platform::RectTransform::Of(UiTests::NodeAt(Root(), path))->GetWorldCorners();
        Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    size_t Count(const std::string& command) const {
        const auto names = JournalNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), command));
    }
    // Without a label the text is empty. A test that compares amounts should first make sure it
    // got one, or two missing labels would look equal.
    std::string RayAmount(int ray) {
        auto& node = UiTests::NodeAt(Root(), "Wheel/Ray" + std::to_string(ray) + "/Reward/Currency/Amount");
        auto label = node.GetComponent<Platform::Label>();
        return label ? label->Text() : "";
    }
    const std::optional<Meta::Managers::SaveData::RouletteSavedRoll>& Saved() {
        return Get<Meta::Managers::RouletteService>().GetSavedRoll();
    }
    // Frames until the roll's phase is reached, at most limit.
    int UntilPhase(RouletteWheelPhase phase, int limit = 2000) {
        // Gives 0 when the phase already holds. Running into the limit returns the limit without
        // failing, so the count or the phase has to be checked by the caller where it matters.
        int frames = 0;
        while (Window()->Wheel().Phase() != phase && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    // The free roll spent and that many horseshoes held, before the window opens.
    void Spent(int32_t horseshoes) {
        // The save sections are written directly, so no roll has to be played first. SetItem sets
        // the amount and does not add to it: Spent(2) after Spent(0) leaves two.
        Section<Meta::Managers::SaveData::RouletteSaveData>().FreeRouletteUsed = true;
        auto& wallet = Section<Meta::Managers::SaveData::PlayerData>().Wallet.Dictionary();
        wallet.SetItem("roulette_spins", horseshoes);
        // What a purchase of spins adds, and a roll of them pays with.
        wallet.SetItem("roulette_spins_virtual", horseshoes);
    }
    // The controller sits on the button's outer node, while showing and hiding is checked on its
    // "Root" child. That is why the offer of a button that is not shown can be read too.
    std::shared_ptr<UIRouletteBuySpinController> Controller(const std::string& name) {
        return UiTests::NodeAt(Root(), "Buttons/" + name).GetComponent<UIRouletteBuySpinController>();
    }
    std::string Console() {
        std::string out;
        for (const auto& line : Engine().ConsoleLines()) out += line.Text + "\n";
        return out;
    }

    std::shared_ptr<HeldSave> save_;
};

TEST_F(UIWindowRouletteTest, TheFreeSpinWindsUpSpinsUntilTheSaveEndsLandsAndOnlyThenAppliesTheReward) {
    ActivateRoulette();
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Count("RouletteMarkNewVisitedCommand"), 1u);
    EXPECT_NEAR(window->Wheel().Angle(), 195.0f, 1e-3f);
    // The free roll: only the free button, no ×10 switch, no purchase.
    EXPECT_TRUE(Shown("Buttons/Free"));
    EXPECT_FALSE(Shown("Buttons/Multiply"));
    for (const char* root : {"Buttons/Horseshoe1/Root", "Buttons/HorseshoeMany/Root", "Buttons/Gems1/Root",
                             "Buttons/GemsMany/Root"}) {
        EXPECT_FALSE(Shown(root)) << root;
    }

    TapAt("Buttons/Free");
    // The count is asserted first, because the next line reads the data of that command.
    ASSERT_EQ(Count("RouletteCallForRollsCommand"), 1u);
    const std::string call = FirstCommandData("RouletteCallForRollsCommand");
    EXPECT_NE(call.find("\"SpinsCount\":1"), std::string::npos) << call;
    EXPECT_NE(call.find("free_spin"), std::string::npos) << call;
    EXPECT_NE(call.find("sig-run-1"), std::string::npos) << call;
    // The result is settled and saved before the wheel has turned. The animation only plays it,
    // which is what lets a broken-off roll be played again later.
    ASSERT_TRUE(Saved().has_value());
    EXPECT_TRUE(window->IsRouletteActive());
    EXPECT_FALSE(Shown("Buttons"));
    EXPECT_EQ(save_->Calls, 1);

    // The wind-up takes a second; the held save keeps the wheel spinning well past three.
    EXPECT_LE(UntilPhase(RouletteWheelPhase::FreeSpin), 51);
    RunFrames(400);
    EXPECT_EQ(window->Wheel().Phase(), RouletteWheelPhase::FreeSpin);
    EXPECT_EQ(Count("RouletteApplySavedRewardCommand"), 0u);

    save_->Finish();
    // With the save done, at most one turn to zero remains: 37.5 frames at 9.6° each.
    EXPECT_LE(UntilPhase(RouletteWheelPhase::Landing), 40);
    // The ray is copied now, because applying the reward clears the saved roll.
    const int ray = Saved()->OrderedReward;
    EXPECT_LE(UntilPhase(RouletteWheelPhase::Idle), 51);
    const float landed = window->Wheel().Angle();
    // The bounds are the ray's angle, two full turns and the smallest and largest offset. For ray
    // 3 that is 90 + 720 + 7.5 = 817.5 up to 825.
    EXPECT_GE(landed, ray * 30.0f + 720.0f + 7.5f);
    EXPECT_LE(landed, ray * 30.0f + 720.0f + 15.0f);
    // Applying the reward takes one more frame after the wheel has stopped. The buttons come back
    // later still, so they are checked twice: hidden now, shown 14 frames on.
    RunFrames(1);
    EXPECT_EQ(Count("RouletteApplySavedRewardCommand"), 1u);
    EXPECT_FALSE(Saved().has_value());
    EXPECT_FALSE(window->IsRouletteActive());
    EXPECT_FALSE(Shown("Buttons"));
    RunFrames(14);
    EXPECT_TRUE(Shown("Buttons"));
    // The free roll is spent: a purchase button now, with the switch.
    EXPECT_FALSE(Shown("Buttons/Free"));
    EXPECT_TRUE(Shown("Buttons/Multiply"));
    // With the switch off, the horseshoes held decide between the two buttons. The test does not
    // fix what the roll brought, so either will do.
    EXPECT_TRUE(Shown("Buttons/Gems1/Root") || Shown("Buttons/Horseshoe1/Root"));
}

TEST_F(UIWindowRouletteTest, ARollLeftUnfinishedIsPlayedAndAppliedAtTheNextOpening) {
    ActivateRoulette();
    Open();
    TapAt("Buttons/Free");
    RunFrames(10);
    // Closing the window in the middle of the wind-up neither applies nor drops the roll.
    UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(2);
    ASSERT_EQ(Window(), nullptr);
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Count("RouletteApplySavedRewardCommand"), 0u);

    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsRouletteActive());
    // Nothing was tapped this time: opening the window with a saved roll starts it and its save
    // again. The first save was never ended, and Finish below ends only the second.
    EXPECT_EQ(save_->Calls, 2);
    save_->Finish();
    UntilPhase(RouletteWheelPhase::Landing);
    UntilPhase(RouletteWheelPhase::Idle);
    RunFrames(1);
    EXPECT_EQ(Count("RouletteApplySavedRewardCommand"), 1u);
    EXPECT_FALSE(Saved().has_value());
}

TEST_F(UIWindowRouletteTest, ARefusedSaveStopsTheWheelAndItsRetryPlaysTheSameRollAgain) {
    ActivateRoulette();
    auto* window = Open();
    TapAt("Buttons/Free");
    const int ray = Saved()->OrderedReward;
    // Sixty frames are past the wind-up's fifty, so the failure arrives during the free spin.
    RunFrames(60);
    save_->Fail(std::make_exception_ptr(NetworkException("connection refused", HttpClientStatus::ConnectFailure)));
    RunFrames(3);
    // The wheel goes idle without landing, and the buttons stay hidden, since the saved roll is
    // still waiting to be played.
    EXPECT_EQ(window->Wheel().Phase(), RouletteWheelPhase::Idle);
    auto popup = UIManager::Instance()->FindPopup<UIPopupNetworkError>();
    ASSERT_NE(popup, nullptr) << Console();
    const float stopped = window->Wheel().Angle();
    RunFrames(20);
    EXPECT_FLOAT_EQ(window->Wheel().Angle(), stopped);
    EXPECT_FALSE(Shown("Buttons"));

    // Retry: the whole roll again, with the same saved result.
    TapAt("Buttons/Free");  // hidden: nothing happens
    EXPECT_EQ(Count("RouletteCallForRollsCommand"), 1u);
    // The popup is not under the window's root, so TapAt can't reach its button and the middle is
    // worked out here.
    const auto corners = Platform::RectTransform::Of(UiTests::NodeAt(*popup->Node(), "Retry"))->GetWorldCorners();
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    RunFrames(1);
    // The retry starts a second save and a new wind-up. The wheel must then land on the ray read
    // before the failure, which shows that the same result was played.
    EXPECT_EQ(save_->Calls, 2);
    EXPECT_EQ(window->Wheel().Phase(), RouletteWheelPhase::WindUp);
    save_->Finish();
    UntilPhase(RouletteWheelPhase::Landing);
    UntilPhase(RouletteWheelPhase::Idle);
    EXPECT_GE(window->Wheel().Angle(), ray * 30.0f + 727.5f);
    EXPECT_LE(window->Wheel().Angle(), ray * 30.0f + 735.0f);
    RunFrames(1);
    EXPECT_EQ(Count("RouletteApplySavedRewardCommand"), 1u);
}

TEST_F(UIWindowRouletteTest, TheSwitchShowsEveryRewardTimesTen) {
    ActivateRoulette();
    Open();
    TapAt("Buttons/Free");
    // The free roll has to be used up first, because the ×10 switch is hidden while it is there.
    // The save may end during the wind-up; the wheel still spins its least time before it lands.
    save_->Finish();
    UntilPhase(RouletteWheelPhase::Landing);
    UntilPhase(RouletteWheelPhase::Idle);
    RunFrames(15);
    ASSERT_TRUE(Shown("Buttons/Multiply"));
    const std::string single = RayAmount(0);
    ASSERT_FALSE(single.empty());
    TapAt("Buttons/Multiply/Switch");
    RunFrames(1);
    EXPECT_NE(RayAmount(0), single);
    // Ten times a whole amount ends in a zero, as 25 becomes 250, so the new text must hold one.
    // The exact text is left open, as it may be shortened.
    EXPECT_NE(RayAmount(0).find("0"), std::string::npos);
    TapAt("Buttons/Multiply/Switch");
    RunFrames(1);
    EXPECT_EQ(RayAmount(0), single);
}

TEST_F(UIWindowRouletteTest, WithoutTheFreeRollTheHorseshoesHeldChooseTheSingleSpinPurchase) {
    ActivateRoulette();
    Spent(0);
    Open();
    EXPECT_FALSE(Shown("Buttons/Free"));
    EXPECT_TRUE(Shown("Buttons/Multiply"));
    EXPECT_TRUE(Shown("Buttons/Gems1/Root"));
    EXPECT_FALSE(Shown("Buttons/Horseshoe1/Root"));
    ASSERT_NE(Controller("Gems1")->Button(), nullptr);
    EXPECT_EQ(Controller("Gems1")->Offer()->OfferConfig()->Key(), "roulette_spin_1");
    EXPECT_EQ(Controller("GemsMany")->Offer()->OfferConfig()->Key(), "roulette_spin_5");
    // The wallet is changed while the window is closed, and the second opening picks the buttons
    // afresh from it.
    UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(2);

    Spent(2);
    Open();
    EXPECT_TRUE(Shown("Buttons/Horseshoe1/Root"));
    EXPECT_FALSE(Shown("Buttons/Gems1/Root"));
    EXPECT_EQ(Controller("HorseshoeMany")->Offer()->OfferConfig()->Key(), "roulette_spin_horseshoe_5");
}

TEST_F(UIWindowRouletteTest, BoughtSpinsCallForRollsOfTheirCurrencyAndNoSpinsStartNoRoll) {
    ActivateRoulette();
    Spent(1);
    auto* window = Open();
    // The event is raised by hand, so no purchase runs. The spin that the roll pays with comes
    // from Spent(1) above.
    Controller("Horseshoe1")->BuySpinsCompleted.Raise(1);
    ASSERT_EQ(Count("RouletteCallForRollsCommand"), 1u);
    const std::string call = FirstCommandData("RouletteCallForRollsCommand");
    EXPECT_NE(call.find("spin_roulette_1_horseshoe_currency"), std::string::npos) << call;
    EXPECT_NE(call.find("\"SpinCallSource\":1"), std::string::npos) << call;
    EXPECT_TRUE(window->IsRouletteActive());
    save_->Finish();
    UntilPhase(RouletteWheelPhase::Landing);
    UntilPhase(RouletteWheelPhase::Idle);
    RunFrames(15);

    // A purchase that added nothing: the meta refuses the roll and no wheel turns.
    EXPECT_THROW(Controller("Gems1")->BuySpinsCompleted.Raise(0), std::exception);
    EXPECT_EQ(Count("RouletteCallForRollsCommand"), 1u);
    EXPECT_FALSE(window->IsRouletteActive());
    EXPECT_EQ(window->Wheel().Phase(), RouletteWheelPhase::Idle);
    EXPECT_EQ(save_->Calls, 1);
}

TEST_F(UIWindowRouletteTest, ARaysDelayedRewardFliesFromThatRayAndAnActivationTurnsTheSwitchOff) {
    auto flyIn = std::make_shared<RecordingCurrencyFlyIn>();
    // The fly-in is shared by the whole program, so the earlier one is kept and put back at the
    // end of the test.
    auto previous = ICurrencyFlyIn::Install(flyIn);
    ActivateRoulette();
    Spent(0);
    Open();
    ServiceBus::Instance().Publish(Meta::BusEvents::EventRouletteDelayedReward(3, 1, nullptr));
    // The wheel has twelve rays, 0 to 11, so ray 12 does not exist. Its event must be ignored:
    // only the one for ray 3 makes a fly-in.
    ServiceBus::Instance().Publish(Meta::BusEvents::EventRouletteDelayedReward(12, 1, nullptr));
    RunFrames(1);
    ASSERT_EQ(flyIn->Calls.size(), 1u);
    EXPECT_EQ(flyIn->Calls[0].EmitSource,
              UiTests::NodeAt(Root(), "Wheel/Ray3").GetComponent<UIRouletteRay>().get());

    const std::string single = RayAmount(0);
    TapAt("Buttons/Multiply/Switch");
    RunFrames(1);
    ASSERT_NE(RayAmount(0), single);
    // The switch is on and the amounts are tenfold at this point. The activation event alone must
    // turn it off and bring the single amounts back, without a tap and even for the same roulette.
    ServiceBus::Instance().Publish(Meta::Managers::EventRouletteActivated(
        Get<RouletteServiceClient>().CurrentRouletteConfig()));
    RunFrames(1);
    EXPECT_FALSE(UiTests::NodeAt(Root(), "Buttons/Multiply/Switch").GetComponent<UISliderAnimated>()->IsOn());
    EXPECT_EQ(RayAmount(0), single);
    ICurrencyFlyIn::Install(previous);
}

TEST_F(UIWindowRouletteTest, TheChancesPopupReadsEveryRollsShareOfTheWeights) {
    ActivateRoulette();
    Open();
    TapAt("Info");
    RunFrames(2);
    auto popup = UIManager::Instance()->FindPopup<UIPopupRouletteInfo>();
    ASSERT_NE(popup, nullptr);
    // Asserted before the lines are indexed, since percent(11) reads the last of the twelve.
    ASSERT_EQ(popup->Lines().size(), 12u);
    // Weights 40 … 1 over a total of 153, in the table's order.
    auto percent = [&](size_t i) {
        auto label = UiTests::NodeAt(*popup->Lines()[i]->Node(), "Percent").GetComponent<Platform::Label>();
        return label ? label->Text() : "";
    };
    // 40 / 153 is 26.14 percent, and 1 / 153 is 0.65 percent.
    EXPECT_EQ(percent(0), "26.14%");
    EXPECT_EQ(percent(11), "0.65%");
}

TEST(UIRouletteRayTest, ARollWithoutARewardIsAGameDesignFault) {
    UIRouletteRay ray;
    // A roll made with its defaults has no rewards. The ray stands alone here, without a window or
    // fixture, so it has to refuse the roll before it needs any view to draw in.
    const Model::Configs::RouletteRollConfig roll;
    try {
        ray.SetContent(roll, 1);
        FAIL() << "no failure";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "Roulette level config doesn't contains any rewards");
    }
}

TEST_F(UIWindowRouletteTest, WithoutACurrentRouletteTheWindowClosesItself) {
    // ActivateRoulette is left out on purpose. The two frames that Open runs are enough for the
    // window to close itself, so it is already gone when looked up.
    Open();
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
