// The fuse client over the device's meta: the price and chances it passes on, the payment
// check before the command, the ids in the order given, and the announcement of the new card.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientMetaFixture.h"
#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TempleFuseEvents.h"
#include "client/features/fuse/TempleFuseService.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/Analytics.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "services/economy/IPlayerWalletManager.h"
#include "support/AnalyticsFields.h"

namespace FuseTests {
namespace {

using Meta::Managers::TempleFuseChances;

// Collects the fuse announcements for as long as it lives. It subscribes with its own address, so
// it has to stay where it was made, and a test must create it before the fuse it wants to hear.
struct FusedEvents {
    FusedEvents() {
        Client::ServiceBus::Instance().Subscribe<Client::EventSquadsFused>(this, &FusedEvents::On);
    }
    // The bus is shared by the whole process and outlives the test, so without this it would go on
    // calling an object that is gone.
    ~FusedEvents() {
        Client::ServiceBus::Instance().Unsubscribe<Client::EventSquadsFused>(this, &FusedEvents::On);
    }
    void On(const Client::EventSquadsFused& event) {
        // Keeps the event's pointer, not a copy of the config. Both lists grow together, so the
        // same index in each belongs to one announcement.
        troops.push_back(event.TroopsConfig());
        stars.push_back(event.Stars());
    }
    std::vector<const Model::Configs::TroopsConfig*> troops;
    std::vector<int32_t> stars;
};

class TempleFuseServiceTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        // The base goes first: the lines below work on the meta_ that it provides.
        ClientMetaFixture::SetUp();
        // The device's wallet reads the balance at the server clock, outside commands too.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Client::Shop::PlayerWalletManagerClient>(); }));
        meta_->Register<Client::TempleFuseService>(std::make_shared<Client::TempleFuseService>());
        // Marks raider as found; the tests below expect it as the card that three common ones fuse
        // into.
        Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().FoundSquads.push_back("raider");
        // The recorder takes the place of the current analytics, which is kept so that TearDown
        // can put it back.
        previousAnalytics_ = Platform::Analytics::Install(std::make_shared<Platform::RecordingAnalytics>());
        Client::MetricsWrapper::Instance().Reset();
        // A fixed answer stands in for the consent flow, so the fuse reports reach the recorder
        // without a window being accepted.
        Client::MetricsWrapper::Instance().SetConsent(
            std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
    }
    void TearDown() override {
        // Undoes SetUp from the end backwards: the metrics first, then the analytics, and last the
        // base.
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        ClientMetaFixture::TearDown();
    }
    // The fields of the reported events of that name.
    std::vector<std::vector<std::pair<std::string, std::optional<std::string>>>> Reported(
        const std::string& name) const {
        // One inner list per event, with the fields in the order they were reported. Some tests
        // read them by position: 0 is old_units, 1 is old_stars, 8 is soft_cost and 9 is
        // hard_cost.
        std::vector<std::vector<std::pair<std::string, std::optional<std::string>>>> out;
        // Relies on the recorder from SetUp still being installed; for another kind of analytics
        // the cast gives null.
        auto recorder =
            std::dynamic_pointer_cast<Platform::RecordingAnalytics>(Platform::Analytics::Current());
        for (const auto& event : recorder->Events()) {
            if (event.Name == name)
                out.push_back(TestSupport::CallerFields(event));
        }
        return out;
    }
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    Client::TempleFuseService& Service() { return Get<Client::TempleFuseService>(); }
    Client::TempleFuseService::SquadList Give(const std::vector<std::pair<std::string, int32_t>>& squads) {
        Client::TempleFuseService::SquadList list;
        // The numbering starts again at 100 on each call. A test that calls this twice has to
        // remove the first cards in between, or two cards would share an id.
        int32_t id = 100;
        for (const auto& [troop, level] : squads) {
            auto squad = std::make_shared<Meta::Army::SquadData>(id++, troop, level, -1);
            Get<Meta::Managers::PlayerSquadsManager>().AddToInventory(squad);
            // The list holds the same objects as the inventory, in the order of the argument,
            // which is the order the fuse is given.
            list.push_back(squad);
        }
        return list;
    }
    // Gives a reference into the saved wallet, so assigning to it sets the balance directly,
    // without a command or a wallet manager. A missing entry is first added as 0.
    int32_t& Gold() {
        auto& amounts = Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
        if (!amounts.ContainsKey("gold"))
            amounts.SetItem("gold", 0);
        return amounts.Item("gold");
    }
    std::vector<int32_t> FusedIds() const {
        // Looks at the first fuse command in the journal, so in a test with several fuses it tells
        // about the earliest one.
        const auto data = boost::json::parse(FirstCommandData("FuseSquadsCommand"));
        std::vector<int32_t> ids;
        for (const auto& id : data.at("SquadIds").as_array()) ids.push_back(static_cast<int32_t>(id.as_int64()));
        return ids;
    }
};

// A common fuse costs 100 gold a card, doubled for each level above the first.
TEST_F(TempleFuseServiceTest, PassesOnTheChancesAndThePrice) {
    struct Case {
        std::vector<std::pair<std::string, int32_t>> squads;
        TempleFuseChances chances;
        int32_t price;
    };
    // Second case: two cards of level 2 cost 200 each and one of level 1 costs 100, together 500.
    // The last two chances add up to 100 in both cases, as 100 and 0 and as 34 and 66.
    const Case cases[] = {
        {{{"footman", 1}, {"archer", 1}, {"footman", 1}}, {1, 2, 100, 0}, 300},
        {{{"footman", 2}, {"archer", 2}, {"footman", 1}}, {1, 2, 34, 66}, 500},
    };
    for (const auto& c : cases) {
        const auto squads = Give(c.squads);
        EXPECT_EQ(Service().GetLevelsChances(squads), c.chances);
        const auto price = Service().GetFusePriceTotal(squads);
        ASSERT_NE(price.Currency, nullptr);
        EXPECT_EQ(price.Amount, c.price);
        // Takes the cards out again, because the next case's Give uses the same ids from 100 on.
        Get<Meta::Managers::PlayerSquadsManager>().DeleteFromInventory(squads);
    }
}

TEST_F(TempleFuseServiceTest, WithoutThePriceNothingHappens) {
    FusedEvents events;
    const auto squads = Give({{"footman", 1}, {"archer", 1}, {"footman", 1}});
    // One short of the 300 that three common cards of level 1 cost.
    Gold() = 299;
    // Taken after the cards are given and the gold is set, so a difference could come only from
    // the fuse.
    const size_t before = JournalSize();
    // Too little gold is an ordinary refusal, told by the return value and not by an exception. No
    // command is journaled and the three cards stay.
    EXPECT_FALSE(Service().Fuse(squads));
    EXPECT_EQ(JournalSize(), before);
    EXPECT_TRUE(events.troops.empty());
    EXPECT_TRUE(Reported("units_fuse").empty());
    EXPECT_EQ(Get<Meta::Managers::PlayerSquadsManager>().InventorySquads().size(), 3U);
}

TEST_F(TempleFuseServiceTest, FusesTheIdsInTheOrderGivenAndAnnouncesTheNewCard) {
    FusedEvents events;
    auto squads = Give({{"footman", 1}, {"archer", 1}, {"footman", 1}});
    // Both swapped cards are footmen, so the list of troops reads the same as before and just the
    // ids, now 102, 101, 100, reveal whether the given order was kept.
    std::swap(squads[0], squads[2]);
    Gold() = 1000;
    EXPECT_TRUE(Service().Fuse(squads));
    EXPECT_EQ(FusedIds(), (std::vector<int32_t>{102, 101, 100}));
    EXPECT_EQ(Gold(), 700);
    ASSERT_EQ(events.troops.size(), 1U);
    ASSERT_NE(events.troops[0], nullptr);
    EXPECT_EQ(events.troops[0]->Key(), "raider");
    EXPECT_EQ(events.stars[0], 1);
    const auto& manager = Get<Meta::Managers::PlayerSquadsManager>();
    // The new card may land in the inventory or on the battlefield, so both are counted. A sum of
    // 1 also shows that the three old cards are gone.
    ASSERT_EQ(manager.InventorySquads().size() + manager.BattlefieldSquads().size(), 1U);

    const auto reported = Reported("units_fuse");
    ASSERT_EQ(reported.size(), 1U);
    std::vector<std::string> keys;
    for (const auto& [key, value] : reported[0])
        keys.push_back(key);
    // Compares the order as well as the names, since other tests pick fields by their position in
    // this list.
    EXPECT_EQ(keys, (std::vector<std::string>{"old_units", "old_stars", "old_unit_rarity", "old_unit_power",
                                              "new_unit_id", "new_stars", "new_unit_rarity", "new_unit_power",
                                              "soft_cost", "hard_cost"}));
    // Finds a value by its key, which has to be one of those listed above. A field reported
    // without a value reads as "null".
    const auto field = [&](const std::string& key) {
        return reported[0][static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin())]
            .second.value_or("null");
    };
    EXPECT_EQ(field("old_units"), "footman_1/archer_1/footman_1");
    EXPECT_EQ(field("old_stars"), "1/1/1");
    // One value covers the three cards, unlike the units and stars, which list each card.
    EXPECT_EQ(field("old_unit_rarity"), "common");
    EXPECT_EQ(field("new_unit_id"), "raider");
    EXPECT_EQ(field("new_unit_rarity"), "rare");
    EXPECT_EQ(field("soft_cost"), "300");  // gold is the soft currency
    EXPECT_EQ(field("hard_cost"), "0");
}

TEST_F(TempleFuseServiceTest, AvailabilityFollowsTheFuseContent) {
    EXPECT_FALSE(Service().IsAvailable());
    Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentFuseIdRef());
    // The same service object now answers differently, so the state of the content is looked up at
    // each call and the earlier false is not kept.
    EXPECT_TRUE(Service().IsAvailable());
}

TEST_F(TempleFuseServiceTest, OldUnitsAndStarsListEachCardInTheOrderGiven) {
    // The price is 200 for level 2, 400 for level 3 and 100 for level 1, together 700. The mixed
    // levels also let the stars field show the order, as 2/3/1.
    auto squads = Give({{"footman", 2}, {"archer", 3}, {"footman", 1}});
    Gold() = 10000;
    ASSERT_TRUE(Service().Fuse(squads));
    const auto reported = Reported("units_fuse");
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0][0].second.value_or("null"), "footman_2/archer_3/footman_1");
    EXPECT_EQ(reported[0][1].second.value_or("null"), "2/3/1");
    EXPECT_EQ(reported[0][8].second.value_or("null"), "700");  // 100, doubled per level above the first
}

TEST_F(TempleFuseServiceTest, ARuleBrokenInsideTheCommandReachesTheCallerAndReportsNothing) {
    FusedEvents events;
    // Cards the army does not hold: priced and paid for, but the command finds nothing to fuse.
    Client::TempleFuseService::SquadList squads;
    for (int32_t id : {900, 901, 902}) squads.push_back(std::make_shared<Meta::Army::SquadData>(id, "footman", 1, -1));
    Gold() = 1000;
    // The exception thrown inside the command passes through Fuse to the caller instead of
    // becoming a false result.
    EXPECT_THROW(Service().Fuse(squads), Ember::GameLogicMetaException);
    EXPECT_TRUE(events.troops.empty());
    EXPECT_TRUE(Reported("units_fuse").empty());
    // The payment of 300 does not stick: the balance is back at 1000 and not at 700.
    EXPECT_EQ(Gold(), 1000);

    // The next fuse is heard once: nothing is left listening from the failed one.
    ASSERT_TRUE(Service().Fuse(Give({{"footman", 1}, {"archer", 1}, {"footman", 1}})));
    // The listener has been subscribed since the start of the test, so the count of 1 covers both
    // attempts.
    EXPECT_EQ(events.troops.size(), 1U);
    EXPECT_EQ(Reported("units_fuse").size(), 1U);
}

// Drops the events still queued behind the first currency change of a command: the squads'
// events of a fuse never reach the client bus.
struct DropAfterCurrencyChange {
    // Holds the publisher by reference, so the publisher has to outlive this object.
    explicit DropAfterCurrencyChange(Client::BufferedBusPublisher& publisher) : publisher(publisher) {
        Client::ServiceBus::Instance().Subscribe<Meta::BusEvents::EventCurrencyChanged>(
            this, &DropAfterCurrencyChange::On);
    }
    ~DropAfterCurrencyChange() {
        Client::ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(
            this, &DropAfterCurrencyChange::On);
    }
    void On(const Meta::BusEvents::EventCurrencyChanged&) {
        ++changes;
        // Runs while the publisher is handing out the command's events, so what is still waiting
        // behind the currency change is thrown away before the bus sees it.
        publisher.Truncate(0);
    }
    Client::BufferedBusPublisher& publisher;
    int changes = 0;
};

TEST_F(TempleFuseServiceTest, AFuseWhoseCardNeverArrivesStillSucceedsButReportsNothing) {
    FusedEvents events;
    const auto squads = Give({{"footman", 1}, {"archer", 1}, {"footman", 1}});
    Gold() = 1000;
    // The gold was written straight into the wallet before this, so the one change counted below
    // is the payment of the fuse.
    DropAfterCurrencyChange drop(Get<Client::BufferedBusPublisher>());
    // Success depends on the command, which ran and was journaled with its three ids. The
    // announcement and the report depend on the event of the new card, and without it both stay
    // away.
    EXPECT_TRUE(Service().Fuse(squads));
    EXPECT_EQ(drop.changes, 1);
    EXPECT_EQ(FusedIds().size(), 3U);
    EXPECT_TRUE(events.troops.empty());
    EXPECT_TRUE(Reported("units_fuse").empty());
}

// The common rarity's fuse price in another currency, and the rare one in the hard currency.
class TempleFuseCurrencyTest : public TempleFuseServiceTest, public testing::WithParamInterface<std::string> {
protected:
    // Done in the constructor so that the table is in place before SetUp runs; config_ belongs to
    // a base class and already exists here. The parameter goes into the common row alone, while
    // the rare row stays priced in gems.
    TempleFuseCurrencyTest() {
        config_.SetTable("rarity", R"({
  "common": {"Key": "common", "Order": 1, "FusePriceCurreny": ")" + GetParam() + R"(", "FusePrice": 100, "Name": "rarity_common"},
  "rare": {"Key": "rare", "Order": 2, "FusePriceCurreny": "gems", "FusePrice": 250, "Name": "rarity_rare"},
  "epic": {"Key": "epic", "Order": 3, "FusePriceCurreny": "gold", "FusePrice": 600, "Name": "rarity_epic"},
  "legendary": {"Key": "legendary", "Order": 4, "FusePriceCurreny": "gold", "FusePrice": 1500, "Name": "rarity_legendary"}
})");
    }
    void SetBalance(const std::string& currency, int32_t amount) {
        Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.SetItem(currency, amount);
    }
};

TEST_P(TempleFuseCurrencyTest, TheCostGoesToTheSoftOrHardFieldByThePriceCurrency) {
    const auto squads = Give({{"footman", 1}, {"archer", 1}, {"footman", 1}});
    SetBalance(GetParam(), 1000);
    ASSERT_TRUE(Service().Fuse(squads));
    const auto reported = Reported("units_fuse");
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0][8].first, "soft_cost");
    // With gold the fields read 300 and 0, with gems 0 and 300. With lucky_points both read 0,
    // because that currency is neither the soft nor the hard one.
    EXPECT_EQ(reported[0][8].second.value_or("null"), GetParam() == "gold" ? "300" : "0");
    EXPECT_EQ(reported[0][9].first, "hard_cost");
    EXPECT_EQ(reported[0][9].second.value_or("null"), GetParam() == "gems" ? "300" : "0");
}

TEST_P(TempleFuseCurrencyTest, CardsPricedInTwoCurrenciesFailBeforeAnythingHappens) {
    // With gems the common and the rare rows share a currency, so there would be no mix to refuse.
    if (GetParam() == "gems") GTEST_SKIP() << "one currency for both rarities";
    FusedEvents events;
    // The raider is rare and priced in gems, the footmen are common and priced in the parameter's
    // currency. No single total can hold both.
    const auto squads = Give({{"footman", 1}, {"raider", 1}, {"footman", 1}});
    // Both balances are ample, so a failure below cannot come from a lack of money.
    SetBalance(GetParam(), 10000);
    SetBalance("gems", 10000);
    const size_t before = JournalSize();
    EXPECT_THROW(Service().GetFusePriceTotal(squads), Ember::GameDesignException);
    // Fuse fails with the same exception as the price query, and does so before a command is
    // journaled, as the unchanged journal size shows.
    EXPECT_THROW(Service().Fuse(squads), Ember::GameDesignException);
    EXPECT_EQ(JournalSize(), before);
    EXPECT_TRUE(events.troops.empty());
    EXPECT_TRUE(Reported("units_fuse").empty());
}

// One soft currency, one hard currency and one that is neither, which covers the three outcomes of
// the cost fields.
INSTANTIATE_TEST_SUITE_P(Currencies, TempleFuseCurrencyTest, testing::Values("gold", "gems", "lucky_points"));

}  // namespace
}  // namespace FuseTests
