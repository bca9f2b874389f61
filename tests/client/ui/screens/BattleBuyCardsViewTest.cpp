// The recruit button over the device's meta: hidden at the first campaign level, the lucky
// look and its free opening, and the bar following the lucky points.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceBus.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "records/army/PlayerData.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/screens/UIWidgetBattleBuyCards.h"
#include "client/util/Localization.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/LuckyChestService.h"
#include "meta/progression/LevelService.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ScreenTests {
namespace {

// The widget reads the wallet, the level and the lucky chest from the meta, so tests change the
// save or the level instead of passing numbers in, and run frames before they read the bar.
class BattleBuyCardsViewTest : public ScreensFixture {
protected:
    // The device's wallet reads at the server clock; the meta's own reads the command clock,
    // so the test keeps that clock open while views read amounts.
    void SetUp() override {
        // The base goes first here and last in TearDown, so that the clock is touched while the
        // fixture is set up.
        ScreensFixture::SetUp();
        clock_->SetExecuting(true);
    }
    void TearDown() override {
        clock_->SetExecuting(false);
        ScreensFixture::TearDown();
    }
    Platform::SceneNode& Show() {
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/BattleBuyCards"));
        EXPECT_NE(tmpl, nullptr);
        auto& view = Engine().Instantiate(*tmpl, canvas_.Get());
        RunFrames(1);
        return view;
    }
    static Platform::SceneNode& Child(Platform::SceneNode& root, const std::string& path) {
        return UiTests::NodeAt(root, path);
    }
    // Straight into the save, then the event the wallet would raise.
    void AddLuckyPoints(int32_t amount) {
        const auto* lucky = Get<Meta::Managers::CurrencyAlias>().LuckyPoints();
        auto& wallet = Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
        int32_t held = 0;
        // A wallet without the currency counts as zero, so the first call stores the amount
        // itself.
        if (wallet.ContainsKey(lucky->Key())) held = wallet[lucky->Key()];
        wallet.SetItem(lucky->Key(), held + amount);
        // Published after the save is written, so that a listener which reads the wallet finds the
        // new total and not the old one.
        Client::ServiceBus::Instance().Publish(
            Meta::BusEvents::EventCurrencyChanged(lucky, amount, held + amount, std::nullopt, false));
    }
    void SetLevel(int32_t level) { Get<Meta::Managers::PlayerManager>().SetCurrentLevel(level, true); }
    int32_t Need() { return Get<Meta::Managers::LuckyChestService>().GetCurrentChest()->LuckyPointsPrice(); }
};

TEST_F(BattleBuyCardsViewTest, HiddenAtTheFirstCampaignLevel) {
    SetLevel(1);
    auto& view = Show();
    EXPECT_FALSE(Child(view, "Content").ActiveSelf());
    // The view is switched off and on around the level change, so that it decides anew on being
    // shown.
    Engine().SetActive(view, false);
    SetLevel(2);
    Engine().SetActive(view, true);
    EXPECT_TRUE(Child(view, "Content").ActiveSelf());
}

TEST_F(BattleBuyCardsViewTest, EnoughLuckyPointsGlowAndATapOpensTheLuckyChest) {
    SetLevel(2);
    auto& view = Show();
    const int32_t need = Need();
    // Half of the need must be above zero for the partial step below. The half is an integer
    // division: a need of 25 would give 12 and a bar at 0.48.
    ASSERT_GT(need, 1);
    auto slider = Child(view, "Content/Slider").GetComponent<Platform::Slider>();
    EXPECT_FALSE(Child(view, "Content/Glow").ActiveSelf());

    AddLuckyPoints(need / 2);
    RunFrames(40);  // the bar tweens for 0.3 s
    EXPECT_NEAR(slider->Value(), static_cast<float>(need / 2) / static_cast<float>(need), 1e-4);

    // Adds the full need on top of the half already held, about one and a half times the price,
    // and the bar has to stop at 1.
    AddLuckyPoints(need);
    RunFrames(40);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_TRUE(Child(view, "Content/Button/IconClover").ActiveSelf());
    EXPECT_FALSE(Child(view, "Content/Button/IconDefault").ActiveSelf());
    EXPECT_TRUE(Child(view, "Content/Glow").ActiveSelf());
    EXPECT_TRUE(Child(view, "Content/Particles").ActiveSelf());
    EXPECT_FALSE(Child(view, "Content/Price").ActiveSelf());
    EXPECT_EQ(Child(view, "Content/Caption").GetComponent<Platform::Label>()->Text(),
              Client::Localization::Get("Bonus_Name"));

    // Marks the journal's length, so that the names read later cover what was added from the tap
    // on.
    const size_t before = JournalSize();
    Child(view, "Content/Button").GetComponent<Client::UIButton>()->PerformNormalClick();
    // Amounts are read with the clock open, and the tap has just run a command, so the clock is
    // opened again before the next frames.
    clock_->SetExecuting(true);
    RunFrames(2);
    const auto names = JournalNames(before);
    EXPECT_NE(std::find(names.begin(), names.end(), "LuckyChestOpenCommand"), names.end());
}

}  // namespace
}  // namespace ScreenTests
