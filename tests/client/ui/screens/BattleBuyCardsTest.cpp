// The recruit button's look and tap: the lucky chest once enough points are held, the chest
// choice, one chest affordable or not, and nothing on sale.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "client/ui/screens/UIWidgetBattleBuyCards.h"
#include "config/economy/CurrencyConfig.h"

namespace ScreenTests {
namespace {

using Client::UIWidgetBattleBuyCards;
using Icon = UIWidgetBattleBuyCards::Icon;
using Tap = UIWidgetBattleBuyCards::TapAction;
using Offer = UIWidgetBattleBuyCards::ChestOffer;

// The decisions are static functions over plain numbers and offers, so no engine, view or wallet
// is needed. Look and tap are decided separately from the same input, and the tests check both so
// that the button does what it shows.
class BuyCardsLookTest : public ::testing::Test {
protected:
    // Affordable is given by the caller and not worked out from the price. The price points at the
    // fixture's currency config, so an offer must not outlive the test.
    Offer Chest(int32_t stars, int32_t price, bool affordable) {
        Offer offer;
        offer.Stars = stars;
        offer.Price = {&soft, price};
        offer.Affordable = affordable;
        return offer;
    }
    Model::Configs::CurrencyConfig soft;
};

TEST_F(BuyCardsLookTest, LuckyChestReadyGlowsWithoutPriceAndLeavesTheBadge) {
    // Points at 120 of 100 win over the affordable chest on sale. A badge without a value means
    // that it is left as it is, which is not the same as false.
    const auto look = UIWidgetBattleBuyCards::Decide(120, 100, {Chest(1, 50, true)});
    EXPECT_EQ(look.IconShown, Icon::Clover);
    EXPECT_TRUE(look.Glow);
    EXPECT_TRUE(look.CaptionActive);
    EXPECT_EQ(look.Price, UIWidgetBattleBuyCards::EmptyPrice);
    EXPECT_FALSE(look.Badge.has_value());
    EXPECT_FLOAT_EQ(look.SliderValue, 1.0f);
    EXPECT_EQ(UIWidgetBattleBuyCards::DecideTap(120, 100, {}), Tap::OpenLuckyChest);
}

TEST_F(BuyCardsLookTest, ChestsOnSaleDecideIconPriceAndBadge) {
    struct Case {
        const char* Name;
        std::vector<Offer> Chests;
        Icon Shown;
        bool CaptionActive;
        int32_t Price;
        bool Badge;
        Tap Action;
    };
    // All cases hold 40 of 100 points, so the lucky chest stays out of it. With two chests the
    // icon and caption agree with the first one listed, while the badge follows the stars: 1 star
    // at 50 and 3 stars at 900 give the default icon but no badge.
    for (const auto& c : std::vector<Case>{
             {"one affordable", {Chest(1, 50, true)}, Icon::Default, true, 50, true, Tap::OpenChest},
             {"one too dear", {Chest(1, 500, false)}, Icon::Gray, false, 500, false, Tap::NotEnough},
             // Two chests: no price; the badge follows the chest with the most stars.
             {"two, best too dear", {Chest(1, 50, true), Chest(3, 900, false)}, Icon::Default, true, 0, false,
              Tap::ChooseChest},
             {"two, equal stars keep the first", {Chest(2, 900, false), Chest(2, 50, true)}, Icon::Gray, false, 0,
              false, Tap::ChooseChest},
             // Nothing on sale: grey and quiet, no throw.
             {"none", {}, Icon::Gray, false, 0, false, Tap::NothingToBuy},
         }) {
        const auto look = UIWidgetBattleBuyCards::Decide(40, 100, c.Chests);
        EXPECT_EQ(look.IconShown, c.Shown) << c.Name;
        EXPECT_EQ(look.CaptionActive, c.CaptionActive) << c.Name;
        EXPECT_FALSE(look.Glow) << c.Name;
        EXPECT_EQ(look.Price.Amount, c.Price) << c.Name;
        ASSERT_TRUE(look.Badge.has_value()) << c.Name;
        EXPECT_EQ(*look.Badge, c.Badge) << c.Name;
        EXPECT_FLOAT_EQ(look.SliderValue, 0.4f) << c.Name;
        EXPECT_EQ(UIWidgetBattleBuyCards::DecideTap(40, 100, c.Chests), c.Action) << c.Name;
    }
}

// Division by zero is covered: 5 of 0 counts as full and 0 of 0 as empty. NaN fails both bound
// comparisons, so a plain clamp would let it through to the bar.
TEST(BuyCardsProgressTest, BarStaysWithinZeroAndOne) {
    EXPECT_FLOAT_EQ(UIWidgetBattleBuyCards::LuckyProgress(30, 100), 0.3f);
    EXPECT_FLOAT_EQ(UIWidgetBattleBuyCards::LuckyProgress(300, 100), 1.0f);
    EXPECT_FLOAT_EQ(UIWidgetBattleBuyCards::LuckyProgress(5, 0), 1.0f);  // infinity
    EXPECT_FLOAT_EQ(UIWidgetBattleBuyCards::LuckyProgress(0, 0), 0.0f);  // NaN
    EXPECT_FLOAT_EQ(UIWidgetBattleBuyCards::LuckyProgress(-5, 100), 0.0f);
}

}  // namespace
}  // namespace ScreenTests
