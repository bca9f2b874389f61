// The client reward manager over the meta economy: grants are credited at once, the display
// entries let the counters follow piece by piece, and only the entry operations touch them.

#include "client/startup/modes/RewardManagerClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "meta/economy/EconomyFixture.h"
#include "meta/economy/PlayerWalletManager.h"
#include "meta/modes/EventArenaPointsChangeFinish.h"

namespace {

using Client::Managers::RewardManagerClient;
using Meta::Core::PlacementToken;
using Meta::Core::PlacementTokenPtr;
using Meta::Managers::SaveData::Reward::IDelayedReward;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataArenaRatingPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency;

// The meta wallet that also hears each piece reaching the display.
class DisplayWallet final : public Meta::Managers::PlayerWalletManager, public Client::ICurrencyDisplayNotify {
public:
    // Only what reaches the display is logged here. The balance itself is kept by the base wallet
    // and is not touched.
    void NotifyCurrencyChanged(const Model::Configs::CurrencyConfig& currency, int32_t count,
                               const std::optional<Meta::Economy::CurrencyChangeInfo>&) override {
        Shown.push_back(currency.Key() + " " + std::to_string(count));
    }
    std::vector<std::string> Shown;
};

struct DelayedSeen {
    // The bus is a shared instance that outlives this object and keeps its address, so the
    // destructor has to unsubscribe with the same pair.
    DelayedSeen() { Client::ServiceBus::Instance().Subscribe<Client::EventCurrencyChangedDelayed>(this, &DelayedSeen::On); }
    ~DelayedSeen() {
        Client::ServiceBus::Instance().Unsubscribe<Client::EventCurrencyChangedDelayed>(this, &DelayedSeen::On);
    }
    void On(const Client::EventCurrencyChangedDelayed& event) { Counts.push_back(event.ChangeCount()); }
    std::vector<int32_t> Counts;
};

// The meta economy with this wallet in place of the server's.
struct Display : EconomyTesting::Economy {
    // The wallet member is initialized after the base but before this body runs, so it is ready to
    // be registered here.
    Display() : Economy(EconomyTesting::kCurrencies, false) {
        locator.Register<Meta::Managers::IPlayerWalletManager>(wallet);
        // Wrap puts the client manager around the meta's own reward manager, so asking the locator
        // for the interface yields the decorator.
        locator.Wrap<Meta::Managers::IRewardManager>(std::function<std::shared_ptr<Meta::Managers::IRewardManager>()>(
            [] { return std::make_shared<RewardManagerClient>(); }));
        locator.GetInstance<Meta::Managers::IPlayerWalletManager>();
    }
    RewardManagerClient& Client() {
        // A cast to a reference throws if the locator returns anything but the client manager, so
        // a wrong set-up cannot go unnoticed.
        return dynamic_cast<RewardManagerClient&>(*locator.GetInstance<Meta::Managers::IRewardManager>());
    }
    // The entries are returned as shared pointers, so a test can still hold and inspect one after
    // it has left the manager's list.
    std::vector<std::shared_ptr<IDelayedReward>> Pending(const PlacementTokenPtr& placement) {
        std::vector<std::shared_ptr<IDelayedReward>> entries;
        Client().GetDelayedRewards(placement, entries);
        return entries;
    }
    // Reads the credited balance, in contrast to Shown, which follows the pieces.
    int32_t Real(const std::string& key) { return wallet->Get(Currency(key)); }

    std::shared_ptr<DisplayWallet> wallet = std::make_shared<DisplayWallet>();
    PlacementTokenPtr here = std::make_shared<const PlacementToken>();
    PlacementTokenPtr there = std::make_shared<const PlacementToken>();
};

TEST(RewardManagerClientTest, AGrantIsCreditedAtOnceAndTheEntryHoldsWhatTheCapLetsTheWalletShow) {
    struct Case {
        const char* currency;
        int32_t have, add, entry;
    };
    // For flat the wallet goes from 45 to 50, so only 5 of the 20 are left to show. For gold
    // nothing is cut and the entry holds all 20.
    for (const Case& c : {Case{"flat", 45, 20, 5}, Case{"gold", 45, 20, 20}}) {
        Display display;
        display.wallet->Add(display.Currency(c.currency), c.have, nullptr);
        DelayedSeen seen;
        display.Client().AddCurrencyDelayed(display.Currency(c.currency), c.add, display.here,
                                            Meta::Economy::CurrencyChangeInfo("chest", "c1"));
        const auto pending = display.Pending(display.here);
        ASSERT_EQ(pending.size(), 1u) << c.currency;
        EXPECT_EQ(dynamic_cast<RewardManagerSaveDataCurrency&>(*pending[0]).ChangeCount, c.entry) << c.currency;
        // The event reports the amount asked for, 20 in both cases, even where the entry was cut
        // to 5.
        EXPECT_EQ(seen.Counts, std::vector<int32_t>{c.add}) << c.currency;
        EXPECT_TRUE(display.wallet->Shown.empty());
    }
    // A fresh economy starts at zero gold, so the 20 read back comes from the grant alone, with no
    // piece completed yet.
    Display display;
    display.Client().AddCurrencyDelayed(display.Currency("gold"), 20, display.here, {});
    EXPECT_EQ(display.Real("gold"), 20);
}

TEST(RewardManagerClientTest, PiecesMoveTheCounterUntilTheEntryIsDoneAndLeavesTheList) {
    Display display;
    display.Client().AddCurrencyDelayed(display.Currency("gold"), 7, display.here,
                                        Meta::Economy::CurrencyChangeInfo("chest", "c1"));
    auto entry = display.Pending(display.here).at(0);
    auto& currency = dynamic_cast<RewardManagerSaveDataCurrency&>(*entry);
    std::vector<size_t> left;
    // Of 7, the pieces take 3, 3 and then only the 1 that is left. The entry leaves the list as it
    // reaches zero, hence the list sizes 1, 1, 0.
    for (int32_t piece : {3, 3, 3}) {
        display.Client().CompleteEachPiece(*entry, piece);
        left.push_back(display.Pending(display.here).size());
    }
    EXPECT_EQ(display.wallet->Shown, (std::vector<std::string>{"gold 3", "gold 3", "gold 1"}));
    EXPECT_EQ(left, (std::vector<size_t>{1, 1, 0}));
    ASSERT_TRUE(currency.CurrencyChangeInfo.has_value());
    EXPECT_TRUE(currency.CurrencyChangeInfo->IsCompleted);
    // The total stays at the whole grant of 7 and does not shrink with the pieces.
    EXPECT_EQ(currency.CurrencyChangeInfo->TransactionTotalAmount, 7);
    // The pieces never reach the meta manager: the grant was made once.
    EXPECT_EQ(display.Real("gold"), 7);
    // An entry that has left is ignored.
    display.Client().CompleteEachPiece(*entry, 3);
    EXPECT_EQ(display.wallet->Shown.size(), 3u);
}

TEST(RewardManagerClientTest, ARatingEntryTakesPiecesOfItsOwnSignUpToZero) {
    Display display;
    display.Client().AddArenaRatingPointsDelayed(-12, display.here);
    auto entry = display.Pending(display.here).at(0);
    auto& rating = dynamic_cast<RewardManagerSaveDataArenaRatingPoints&>(*entry);
    try {
        // The sign is checked before anything is taken, so the refused piece leaves the count at
        // -12.
        display.Client().CompleteEachPiece(*entry, 5);
        FAIL() << "took a piece of the other sign";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Delayed reward amount 5 should be of the same sign with total count -12");
    }
    EXPECT_EQ(rating.ChangeCount, -12);
    std::vector<int32_t> left;
    // The count goes from -12 to -7 to -2. The third piece is cut to -2, so it ends at 0 instead
    // of crossing to 3.
    for (int i = 0; i < 3; ++i) {
        display.Client().CompleteEachPiece(*entry, -5);
        left.push_back(rating.ChangeCount);
    }
    EXPECT_EQ(left, (std::vector<int32_t>{-7, -2, 0}));
    EXPECT_TRUE(display.Pending(display.here).empty());
    // The finish is announced once for the whole entry, not once for each of the three pieces.
    EXPECT_EQ(display.bus->Count(typeid(Meta::BusEvents::EventArenaPointsChangeFinish)), 1u);
}

TEST(RewardManagerClientTest, ApplyingAPlacementCompletesOnlyItsEntriesNewestFirst) {
    Display display;
    auto& gold = display.Currency("gold");
    auto& gems = display.Currency("gems");
    // The entry for the other placement is added between the two for this one, so the pass must
    // skip over it while removing its neighbours.
    display.Client().AddCurrencyDelayed(gold, 2, display.here, {});
    display.Client().AddCurrencyDelayed(gold, 4, display.there, {});
    display.Client().AddCurrencyDelayed(gems, 6, display.here, {});
    display.Client().ApplyByPlacement(display.here);
    // Gems were added last and come first. Each entry is shown in one piece with its full count.
    EXPECT_EQ(display.wallet->Shown, (std::vector<std::string>{"gems 6", "gold 2"}));
    EXPECT_TRUE(display.Pending(display.here).empty());
    EXPECT_EQ(display.Pending(display.there).size(), 1u);
    // This list spans all placements, so the 1 left is the entry for the other one.
    EXPECT_EQ(display.Client().DelayedRewards().size(), 1u);
}

TEST(RewardManagerClientTest, TheLocatorsRewardManagerIsTheDecoratorWithItsOwnConversionPlacement) {
    Display display;
    auto& client = display.Client();
    // The unwrapped lookup still reaches the meta's manager, which is a different object from the
    // decorator.
    EXPECT_NE(display.locator.GetInstanceUnwrapped<Meta::Managers::IRewardManager>().get(),
              static_cast<Meta::Managers::IRewardManager*>(&client));
    ASSERT_NE(client.ConversionPlacement(), nullptr);
    EXPECT_EQ(client.ConversionPlacement(), client.ConversionPlacement());
    // The token is stable within one manager, but a second manager has its own, so the two cannot
    // be mistaken for each other.
    EXPECT_NE(client.ConversionPlacement(), RewardManagerClient().ConversionPlacement());
}

}  // namespace
