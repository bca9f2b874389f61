// The conversion confirmation of a capped currency: the room left, the excess and its
// conversion; confirm takes the reward, cancel leaves everything as it was.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SubscriptionFixture.h"
#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/conversion/UIPopupCurrencyConversionConfirmation.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/SceneNode.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ShopTests {
namespace {

using Client::UIManager;

// Fixes the balance, the cap and the ratio, so that every expected number can be worked out by
// hand.
class CurrencyConversionConfirmationTest : public SubscriptionFixture {
protected:
    void SetUp() override {
        SubscriptionFixture::SetUp();
        Client::RegisterCurrencyConversionTypes();
        wallet_ = std::make_shared<FixedWallet>();
        // Registered after the base set-up, so the lookups made from here on find the test's
        // wallet.
        Client::ServiceLocator::Instance().Register<Meta::Managers::IPlayerWalletManager>(wallet_);
        // The test's own copy of the game data: a cap of 200, three gold per point over it.
        points_ = meta_->Configs().CurrencyTable()->Item("lucky_points");
        points_->SetMaxValue(200);
        points_->SetConversionRatio(3);
        // 200 less 170 leaves room for 30 more points.
        wallet_->Amounts["lucky_points"] = 170;
    }
    // Taking the reward is just a counter here, so a test sees how often the popup ran the
    // callback while the balance stays untouched.
    std::shared_ptr<Client::UIPopupCurrencyConversionConfirmation> Open(int32_t amount) {
        UIManager::Instance()->ActivatePopup<Client::UIPopupCurrencyConversionConfirmation>(
            std::make_shared<Client::UISetupPopupCurrencyConversionConfirmation>(points_, amount, [this] { ++taken_; }));
        RunFrames(1);
        return UIManager::Instance()->FindPopup<Client::UIPopupCurrencyConversionConfirmation>();
    }
    std::shared_ptr<FixedWallet> wallet_;
    // Points into the meta's config table, which owns the entry; the fixture must not delete it.
    Model::Configs::CurrencyConfig* points_ = nullptr;
    int taken_ = 0;
};

TEST_F(CurrencyConversionConfirmationTest, TheCaptionGivesTheRoomAndTheCellsTheExcessAndItsConversion) {
    // 50 points meet a room of 30: the excess is 20, which at three gold each makes 60.
    auto popup = Open(50);
    ASSERT_NE(popup, nullptr);
    auto& root = *popup->Node();
    const auto products = Client::Products::Instance();
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(Text(root, "Limit"), Ember::Format(Client::Localization::Get("caption_currency_limit_reached"),
                                                 products->GetEntry(points_).AtlasKey, 30));
    // Checked apart from the full text, which would still match if the localized string had no
    // place for the number.
    EXPECT_NE(Text(root, "Limit").find("30"), std::string::npos);
    EXPECT_EQ(Text(root, "OverLimit/Amount"), "20");
    EXPECT_EQ(Text(root, "Conversion/Amount"), "60");
}

TEST_F(CurrencyConversionConfirmationTest, ConfirmTakesTheRewardOnceAndCancelOnlyCloses) {
    auto popup = Open(50);
    popup->ButtonClaimClicked();
    RunFrames(1);
    EXPECT_EQ(taken_, 1);
    EXPECT_EQ(UIManager::Instance()->FindPopup<Client::UIPopupCurrencyConversionConfirmation>(), nullptr);

    popup = Open(50);
    At(*popup->Node(), "Cancel").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(1);
    // Still the 1 from the confirm above: cancelling closes the popup without running the
    // callback.
    EXPECT_EQ(taken_, 1);
    // The callback only counts, so neither the confirm nor the cancel may have moved the balance
    // by another way.
    EXPECT_EQ(wallet_->Amounts["lucky_points"], 170);
    EXPECT_EQ(UIManager::Instance()->FindPopup<Client::UIPopupCurrencyConversionConfirmation>(), nullptr);
}

}  // namespace
}  // namespace ShopTests
