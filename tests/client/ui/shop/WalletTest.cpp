// The client wallet over the meta wallet with the client reward manager: amounts shown are the
// real ones minus what still flies to the display.

#include "client/ui/shop/services/PlayerWalletManagerClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShopFixture.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/startup/modes/RewardManagerClient.h"
#include "client/ui/shop/services/CurrencyExtension.h"
#include "client/ui/shop/services/TransactionSteps.h"
#include "meta/economy/EconomyFixture.h"

namespace ShopTests {
namespace {

using Client::Shop::CurrencyExtension;
using Client::Shop::IShopOfferExtensions;
using Client::Shop::PlayerWalletManagerClient;
using Meta::BusEvents::EventCurrencyChanged;

// The economy of the meta tests with the client's wallet and reward manager in place.
struct ClientEconomy : EconomyTesting::Economy {
    // The cloud member is already constructed when this body runs, so it can be initialized and
    // registered here. Its clock starts at kNow, the moment the tests also pass to GetReal.
    ClientEconomy() : Economy(EconomyTesting::kCurrencies, false) {
        locator.Register<Meta::Managers::IPlayerWalletManager>(std::make_shared<PlayerWalletManagerClient>());
        locator.Wrap<Meta::Managers::IRewardManager>(
            [] { return std::make_shared<Client::Managers::RewardManagerClient>(); });
        cloud->Initialize(EconomyTesting::kNow);
        locator.Register<Client::CloudTimeManager>(cloud);
    }
    // Looked up through the interface, so tests use the wallet that the economy's services get
    // from the locator.
    Meta::Managers::IPlayerWalletManager& Wallet() { return *locator.GetInstance<Meta::Managers::IPlayerWalletManager>(); }
    Meta::Managers::IRewardManager& Rewards() { return *locator.GetInstance<Meta::Managers::IRewardManager>(); }

    std::shared_ptr<Client::CloudTimeManager> cloud = std::make_shared<Client::CloudTimeManager>();
};

// Records currency events for as long as it lives. The bus is given this object's address, so it
// must not be copied or moved while subscribed.
struct ShownChanges {
    ShownChanges() { Client::ServiceBus::Instance().Subscribe<EventCurrencyChanged>(this, &ShownChanges::On); }
    ~ShownChanges() { Client::ServiceBus::Instance().Unsubscribe<EventCurrencyChanged>(this, &ShownChanges::On); }
    void On(const EventCurrencyChanged& event) {
        Seen.push_back({event.ChangeCount, event.Total, event.SendToAnalytics});
    }
    struct Change {
        int32_t Count;
        int32_t Total;
        bool SendToAnalytics;
        // Lets EXPECT_EQ compare whole vectors of changes.
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> Seen;
};

class WalletTest : public ShopFixture {
protected:
    // Built with the fixture object, before SetUp runs, and destroyed after TearDown.
    ClientEconomy economy_;
};

TEST_F(WalletTest, ADelayedRewardIsShownPieceByPiece) {
    auto& gold = economy_.Currency("gold");
    economy_.Wallet().Add(gold, 80, nullptr);
    const auto placement = std::make_shared<const Meta::Core::PlacementToken>();
    // The real amount rises to 120 at once, while the shown amount stays at 80 until pieces
    // arrive. Has() goes by the shown amount, so 81 is already too much.
    economy_.Rewards().AddCurrencyDelayed(gold, 40, placement, Meta::Economy::CurrencyChangeInfo("chest", "c1"));
    // GetReal belongs to the client wallet, not the interface. The reference cast throws if the
    // locator holds some other wallet.
    auto& client = dynamic_cast<PlayerWalletManagerClient&>(economy_.Wallet());
    EXPECT_EQ(client.GetReal(gold, EconomyTesting::kNow), 120);
    EXPECT_EQ(client.Get(gold), 80);
    EXPECT_FALSE(client.Has(gold, 81));

    std::vector<std::shared_ptr<Meta::Managers::IRewardManager::DelayedReward>> pending;
    economy_.Rewards().GetDelayedRewards(placement, pending);
    ASSERT_EQ(pending.size(), 1u);
    // Subscribed only now, so the first 80 and the delayed 40 aren't among the recorded changes.
    ShownChanges changes;
    std::vector<int32_t> shown;
    // The pieces add up to the delayed 40, taking the shown amount from 80 to 95, 110 and 120.
    for (int32_t piece : {15, 15, 10}) {
        economy_.Rewards().CompleteEachPiece(*pending[0], piece);
        shown.push_back(client.Get(gold));
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{95, 110, 120}));
    // Each event carries the piece and the shown total after it, not the real 120. None of them is
    // meant for analytics.
    EXPECT_EQ(changes.Seen, (std::vector<ShownChanges::Change>{{15, 95, false}, {15, 110, false}, {10, 120, false}}));
    // The vector still holds the reward from the first call, so an empty result means that the
    // call replaces old content and that a fully paid reward is no longer listed.
    economy_.Rewards().GetDelayedRewards(placement, pending);
    EXPECT_TRUE(pending.empty());
}

TEST_F(WalletTest, APurchaseTestsTheShownAmountNotTheRealOne) {
    auto& gold = economy_.Currency("gold");
    economy_.Wallet().Add(gold, 50, nullptr);
    // The real amount is now 80 and the shown one 50. A price of 60 lies between them, so the
    // outcome tells which amount the step tests.
    economy_.Rewards().AddCurrencyDelayed(gold, 30, std::make_shared<const Meta::Core::PlacementToken>(), {});
    auto row = std::make_shared<TestOfferRow>("offer_gold", "currency");
    auto offer = std::make_shared<TestOffer>(row, std::make_unique<Meta::Managers::OfferPriceCurrency>(&gold, 60));
    bool actionRan = false;
    // The step is run directly, without a service or queue, so its exception reaches the test
    // unchanged.
    Client::Shop::TransactionStepPayoutForCurrency step(
        economy_.locator, offer, Meta::Managers::OfferPriceCurrency(&gold, 60),
        Client::Shop::TransactionSettings({}, false, false, [&] { actionRan = true; }));
    try {
        step.Begin();
        FAIL() << "paid";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Not enough currency, details: 'gold', total '60' of '50'");
    }
    // The amount is checked before the action in the settings is called, so a refused payment has
    // no side effect.
    EXPECT_FALSE(actionRan);
}

TEST_F(WalletTest, OnlyTheSamePlacementObjectFindsItsRewards) {
    auto& gold = economy_.Currency("gold");
    // Tokens carry no name; two separately made ones differ only by address, and that is what
    // rewards are matched by.
    const auto mine = std::make_shared<const Meta::Core::PlacementToken>();
    const auto other = std::make_shared<const Meta::Core::PlacementToken>();
    economy_.Rewards().AddCurrencyDelayed(gold, 5, mine, {});
    economy_.Rewards().AddCurrencyDelayed(gold, 7, other, {});
    economy_.Rewards().ApplyByPlacement(other);
    // Only the 7 of the other placement is released; the 5 stays hidden until its own token is
    // applied, which gives 12.
    EXPECT_EQ(economy_.Wallet().Get(gold), 7);
    economy_.Rewards().ApplyByPlacement(mine);
    EXPECT_EQ(economy_.Wallet().Get(gold), 12);
}

TEST_F(WalletTest, NothingIsNeededForAZeroAmount) {
    // The wallet holds no gems, and zero is still covered: the test is "at least", not "more
    // than".
    EXPECT_TRUE(economy_.Wallet().Has(economy_.Currency("gems"), 0));
    EXPECT_FALSE(economy_.Wallet().Has(economy_.Currency("gems"), 1));
}

TEST_F(WalletTest, OverTheLimitOnlyForACappedCurrency) {
    auto& flat = economy_.Currency("flat");  // capped at 50
    economy_.Wallet().Add(flat, 45, nullptr);
    // 45 + 5 reaches exactly 50, which is still allowed; 45 + 6 = 51 is the first amount over the
    // cap.
    EXPECT_FALSE(CurrencyExtension::IsOverLimit(flat, 5, economy_.Wallet()));
    EXPECT_TRUE(CurrencyExtension::IsOverLimit(flat, 6, economy_.Wallet()));
    auto& gold = economy_.Currency("gold");  // uncapped
    economy_.Wallet().Add(gold, 1000, nullptr);
    EXPECT_FALSE(CurrencyExtension::IsOverLimit(gold, 1'000'000, economy_.Wallet()));
}

TEST_F(WalletTest, FreeIsACurrencyPriceOfZero) {
    auto row = std::make_shared<TestOfferRow>("o", "c");
    auto& gold = economy_.Currency("gold");
    struct Case {
        // The owned price makes a case move-only, so the list is filled with push_back instead of
        // an initializer list, which would copy.
        std::unique_ptr<Meta::Managers::IOfferPrice> Price;
        bool Free;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<Meta::Managers::OfferPriceCurrency>(&gold, 0), true});
    cases.push_back({std::make_unique<Meta::Managers::OfferPriceCurrency>(&gold, 1), false});
    cases.push_back({std::make_unique<Meta::Managers::OfferPriceInApp>(nullptr), false});
    // An offer without a price isn't free; free needs a currency price whose amount is zero.
    cases.push_back({nullptr, false});
    for (auto& c : cases) {
        const bool expected = c.Free;
        // The price moves out of the case into the offer, which is why the loop takes its cases by
        // non-const reference.
        TestOffer offer(row, std::move(c.Price));
        EXPECT_EQ(IShopOfferExtensions::IsFree(offer), expected);
    }
}

}  // namespace
}  // namespace ShopTests
