// The schedule rows: ordered entries, schedule offers and the offers they open on a
// recording offer registry, inside and outside a command.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OfferRegistryFakes.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/RestrictionConfig.h"
#include "config/economy/ScheduleConfig.h"
#include "config/economy/ScheduleNestedConfig.h"
#include "config/economy/ScheduleOfferConfig.h"
#include "config/economy/ScheduleOfferNestedConfig.h"
#include "config/economy/ServerScheduleOfferHeroConfig.h"
#include "records/economy/EventOfferScheduled.h"
#include "services/IBusPublisher.h"
#include "services/ICommandTimeManager.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IShopOfferFactory.h"

namespace Model::Configs {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Managers::SaveData::OfferData;
using Testing::FakeOfferRegistry;
using Testing::FakeShopOffer;
using Testing::FixtureConfigManager;
using Keys = std::vector<std::string>;

// EMBER_SOURCE_DIR has to expand to a string literal, because the path is built by joining
// adjacent literals at compile time.
constexpr const char* kData = EMBER_SOURCE_DIR "/data/configs";

// The device clock: the time is readable only while a command runs.
class CommandClock final : public Meta::Managers::ICommandTimeManager {
public:
    int64_t Timestamp() override {
        if (!executing_) {
            throw Ember::InvalidOperationException(
                "Trying to get not actual timestamp. It is valid only during command execution");
        }
        return timestamp_;
    }
    // Integer division drops the time of day, and dayNumber counts from the current day: with
    // timestamp_ at 90000, 0 gives 86400 and 1 gives 172800. executing_ is not consulted, so this
    // also answers outside Run, from the last timestamp set.
    int64_t DayStartAt(int32_t dayNumber) override { return (timestamp_ / 86400 + dayNumber) * 86400; }

    // Makes the clock readable for exactly the length of the command. timestamp_ keeps its value
    // afterwards, but Timestamp() refuses to return it once executing_ is false.
    void Run(int64_t timestamp, const std::function<void()>& command) {
        timestamp_ = timestamp;
        executing_ = true;
        try {
            command();
        } catch (...) {
            // The flag is cleared before rethrowing, so a failing command leaves the clock
            // unreadable again while the test still sees the original exception.
            executing_ = false;
            throw;
        }
        executing_ = false;
    }

private:
    int64_t timestamp_ = 0;
    bool executing_ = false;
};

// Turns each published event into a line of text, so a test can compare names, times and order in
// one vector comparison.
class FakeBus final : public Meta::Core::Bus::IBusPublisher {
public:
    void PublishEvent(Meta::Core::Bus::BusMessage message) override {
        // The cast below has no runtime check of its own, so the type is compared first. On a
        // mismatch ASSERT_EQ records a failure and returns from this function, which is possible
        // only because it returns void.
        ASSERT_EQ(message.Type, typeid(Meta::BusEvents::EventOfferScheduled));
        const auto& e = *static_cast<const Meta::BusEvents::EventOfferScheduled*>(message.Event);
        events.push_back(Ember::Format("{0}({1}, {2}, {3})", message.Name, e.Offer->SaveData().ConfigKey,
                                       e.StartAt, e.ExpireAt));
    }
    std::vector<std::string> events;
};

// Keeps the order of the rows, so comparing the result checks sequence and length as well as
// membership.
template <class Row>
Keys KeysOf(const std::vector<Row*>& rows) {
    Keys keys;
    for (const Row* row : rows)
        keys.push_back(row->Key());
    return keys;
}

class ScheduleRowsTest : public ::testing::Test {
public:
    // The services are registered under their interface types. The fixture holds on to the
    // registry, clock and bus, so a test can prepare and inspect the same objects that Schedule
    // finds through the locator.
    void SetUp() override {
        locator.Register<Meta::Managers::IOfferService>(offers);
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        locator.Register<Meta::Managers::IShopOfferFactory>(std::make_shared<Testing::FakeShopOfferFactory>());
    }

    // Looks the row up anew on each call, so tests replace tables first and call this afterwards.
    // The result is dereferenced unchecked: the key must exist.
    ScheduleOfferConfig& Item(const std::string& key) { return *manager->ScheduleOfferTable()->Item(key); }

    FixtureConfigManager manager{kData};
    ServiceLocatorCore locator;
    std::shared_ptr<FakeOfferRegistry> offers = std::make_shared<FakeOfferRegistry>();
    std::shared_ptr<CommandClock> clock = std::make_shared<CommandClock>();
    std::shared_ptr<FakeBus> bus = std::make_shared<FakeBus>();
};

TEST_F(ScheduleRowsTest, OrderedEntriesSortStablyByOrderAndMatchTheScheduleIdText) {
    // "first" and "second" share order 10 to show that ties keep file order. "other" differs only
    // in the case of its id and "none" has no id; their low orders would put them in front if they
    // were let in.
    manager.SetTable("scheduleNested", R"({
        "late":   {"key": "late",   "ScheduleId": "s", "Order": 30},
        "first":  {"key": "first",  "ScheduleId": "s", "Order": 10},
        "other":  {"key": "other",  "ScheduleId": "S", "Order": 5},
        "middle": {"key": "middle", "ScheduleId": "s", "Order": 20},
        "second": {"key": "second", "ScheduleId": "s", "Order": 10},
        "none":   {"key": "none",   "Order": 1}})");
    manager.SetTable("schedule", R"({"s": {"key": "s"}})");
    const ScheduleConfig& schedule = *manager->ScheduleTable()->Item("s");
    const ScheduleConfig::Entries& entries = schedule.OrderedEntries();
    EXPECT_EQ(KeysOf(entries), (Keys{"first", "second", "middle", "late"}));
    // Equal addresses show that the list is kept between calls, not rebuilt.
    EXPECT_EQ(&schedule.OrderedEntries(), &entries);

    struct Case {
        int32_t order;
        int32_t index;
    };
    // The expected index is that of the first entry whose order is not below the one asked for.
    // With orders 10, 10, 20, 30, asking for 11 gives 2, a tie at 10 gives the earlier entry, and
    // 31 is past the end and gives -1.
    for (const Case c : {Case{-5, 0}, Case{10, 0}, Case{11, 2}, Case{20, 2}, Case{30, 3}, Case{31, -1}}) {
        EXPECT_EQ(schedule.GetIndexByOrder(c.order), c.index) << c.order;
    }
}

TEST_F(ScheduleRowsTest, TheBundledScheduleLoopsThroughItsEntriesAndTheirItems) {
    const ScheduleConfig& schedule = *manager->ScheduleTable()->Item("weekend_sale");
    EXPECT_TRUE(schedule.IsLooped());
    EXPECT_EQ(schedule.FallbackMaxIterations(), 3);
    EXPECT_EQ(schedule.FallbackDuration(), 3600);
    const ScheduleConfig::Entries& entries = schedule.OrderedEntries();
    // An ASSERT, because the lines below index into entries and must not run on a shorter list.
    ASSERT_EQ(KeysOf(entries),
              (Keys{"weekend_sale_currency", "weekend_sale_heroes", "weekend_sale_closing"}));
    // References are compared by address: they must resolve to the very row object the table
    // holds, not to an equal copy.
    EXPECT_EQ(entries[1]->ScheduleIdRef(), &schedule);
    EXPECT_EQ(entries[1]->RestrictionIdRef(), manager->RestrictionTable()->Item("veteran_player"));
    EXPECT_EQ(entries[0]->RestrictionIdRef(), nullptr);
    EXPECT_EQ(entries[0]->ItemIdRef(), manager->ScheduleItemTable()->Item("schedule_offers_currency"));
    EXPECT_EQ(entries[1]->DurationInSeconds(), 172800);

    EXPECT_EQ(manager->ScheduleItemTable()->Count(), 2);
    EXPECT_EQ(KeysOf(Item("schedule_offers_currency").Offers()),
              (Keys{"schedule_currency_gold", "schedule_currency_gems"}));
    EXPECT_EQ(KeysOf(Item("schedule_offers_heroes").Offers()),
              (Keys{"schedule_heroes_ash_mage", "schedule_heroes_ash_mage_x12"}));
    EXPECT_EQ(Item("schedule_offers_heroes").Offers()[0]->LinkIdRef(), &Item("schedule_offers_heroes"));

    // The server's hero pair: two different offers of one hero.
    const ServerScheduleOfferHeroConfig& pair =
        *manager->ServerScheduleOfferHeroTable()->Item("hero_pair_ash_mage");
    ASSERT_NE(pair.OfferX1Ref(), nullptr);
    ASSERT_NE(pair.OfferX12Ref(), nullptr);
    EXPECT_NE(pair.OfferX1Ref(), pair.OfferX12Ref());
    EXPECT_EQ(pair.OfferX1Ref()->HeroIdRef(), pair.OfferX12Ref()->HeroIdRef());
}

TEST_F(ScheduleRowsTest, OffersTakeTheNestedRowsWhoseLinkTextIsTheKeyInFileOrder) {
    // "b" stands before "a" so that sorting by key would fail the test, and "x" checks that the
    // link text is matched case-sensitively.
    manager.SetTable("scheduleOfferNested", R"({
        "b": {"key": "b", "LinkId": "item", "OfferId": "lobby_gold_pack"},
        "x": {"key": "x", "LinkId": "Item", "OfferId": "lobby_gold_pack"},
        "a": {"key": "a", "LinkId": "item", "OfferId": "bank_gems_small"}})");
    manager.SetTable("scheduleOffer", R"({"item": {"key": "item"}})");
    EXPECT_EQ(KeysOf(Item("item").Offers()), (Keys{"b", "a"}));
    EXPECT_EQ(&Item("item").Offers(), &Item("item").Offers());
}

TEST_F(ScheduleRowsTest, ScheduleOpensTheMissingOffersUntilNowPlusWholeSeconds) {
    // This offer is registered at 10 and expires at 50, long before the command's time of 1000.
    // Its record is still expected afterwards, so the fake's sweep is seen through the log, not
    // through removed entries.
    offers->Give("lobby_hero_ash_mage", 10, 50);
    clock->Run(1000, [&] {
        // The fraction is cut off, not rounded: 1000 + 3600.7 seconds must give 4600, where
        // rounding would give 4601.
        Item("schedule_offers_heroes").Schedule(locator, std::chrono::duration<double>(3600.7));
    });

    // The whole log is compared, which also fixes the order: the sweep comes before the first Add.
    EXPECT_EQ(offers->log, (Keys{"RemoveExpiredOffers", "Add(lobby_hero_ash_mage_x12, 4600)"}));
    EXPECT_EQ(bus->events, (Keys{"EventOfferScheduled(lobby_hero_ash_mage_x12, 1000, 4600)"}));
    // The offer already open keeps its record and expiry.
    EXPECT_EQ(offers->offers.at("lobby_hero_ash_mage").ExpireAt, 50);
    EXPECT_EQ(offers->offers.at("lobby_hero_ash_mage").Offer->SaveData().RegisteredAt, 10);
    const Meta::Managers::ShopOfferRecord& opened =
        offers->offers.at("lobby_hero_ash_mage_x12").Offer->SaveData();
    EXPECT_EQ(opened.ConfigKey, "lobby_hero_ash_mage_x12");
    EXPECT_EQ(opened.RegisteredAt, 1000);

    // Run again: both are open, so only the expired ones are swept.
    offers->log.clear();
    bus->events.clear();
    clock->Run(2000, [&] { Item("schedule_offers_heroes").Schedule(locator, std::chrono::hours(1)); });
    EXPECT_EQ(offers->log, (Keys{"RemoveExpiredOffers"}));
    EXPECT_TRUE(bus->events.empty());
}

TEST_F(ScheduleRowsTest, OutsideACommandTheClocksErrorReachesTheCaller) {
    // Called without clock->Run, so Timestamp() throws, and the checks after it require that no
    // offer was opened or announced by then.
    EXPECT_THROW(Item("schedule_offers_currency").Schedule(locator, std::chrono::hours(1)),
                 Ember::InvalidOperationException);
    EXPECT_TRUE(bus->events.empty());
    EXPECT_EQ(offers->offers.size(), 0u);
}

TEST_F(ScheduleRowsTest, AnOfferIdNamingNoOfferFailsBeforeAnythingChanges) {
    // The valid row comes first on purpose: checking each id only when its turn came would already
    // have opened "good" before reaching "bad".
    manager.SetTable("scheduleOfferNested", R"({
        "good": {"key": "good", "LinkId": "item", "OfferId": "lobby_gold_pack"},
        "bad":  {"key": "bad",  "LinkId": "item", "OfferId": "no_such_offer"}})");
    manager.SetTable("scheduleOffer", R"({"item": {"key": "item"}})");
    try {
        clock->Run(1000, [&] { Item("item").Schedule(locator, std::chrono::hours(1)); });
        // Reached only if Schedule did not throw, since Run passes exceptions on. The try block is
        // used instead of EXPECT_THROW so that the message can be compared too.
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& e) {
        EXPECT_EQ(e.Message(), "Schedule offer [ item ] has no valid OfferId [ no_such_offer ]");
    }
    // An empty log means that not even the sweep of expired offers ran before the ids were
    // checked.
    EXPECT_TRUE(offers->log.empty());
    EXPECT_TRUE(bus->events.empty());
}

}  // namespace
}  // namespace Model::Configs
