/*
 * Exercises the offer registry, the choice of an offer pair from a server schedule, and the
 * one-time offers built on the registry. The registry keeps live offers next to a save with two
 * maps, records and expiry times, and adding or removing an offer updates both and publishes
 * events. A schedule is a comma-separated list of pair keys that is walked in order, and the
 * command processor asks the validator before it registers the chosen pair. Tests seed the save
 * before they first touch the registry and clear the bus to isolate the events of one step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "OfferFixture.h"
#include "base/Exceptions.h"
#include "config/economy/IOffer.h"
#include "meta/economy/ShopOffers.h"
#include "meta/economy/processors/ActivateOfferScheduleCommandProcessor.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "records/economy/OfferRegistryEvents.h"

namespace {

using namespace Meta::Managers;
using Meta::Managers::SaveData::OfferData;
using OfferTesting::MessageOf;
using Strings = std::vector<std::string>;
constexpr int64_t kNow = EconomyTesting::kNow;

std::shared_ptr<OfferData> Record(const std::string& key, int64_t at = kNow) {
    return std::make_shared<OfferData>(key, at);
}

TEST(OfferRegistry, LoadingRegistersSavedRecordsKeepsThoseOfDeletedRowsAndPublishesOnce) {
    OfferTesting::World w;
    // The old time and the bought flag make this record recognisable, so a fresh one created
    // during loading would not pass for it.
    auto kept = Record("cur", 5);
    kept->Data.SetItem("is_bought", true);
    w.OfferSave().SetSave(Record("gone"));
    w.OfferSave().SetSave(kept);
    w.OfferSave().SetSave(Record("b1"));

    auto& offers = w.Offers();
    // "gone" has no configuration row, so it is logged and not registered, while its record stays
    // in the save. The other two keep the order in which they were saved.
    EXPECT_EQ(w.Keys(), (Strings{"cur", "b1"}));
    // The saved record itself, not a copy.
    EXPECT_EQ(&offers.GetOffer("cur")->SaveData(), kept.get());
    EXPECT_TRUE(offers.GetOffer("cur")->IsBought());
    EXPECT_TRUE(w.Logged("error OfferService Load: offer 'gone' is not found"));
    EXPECT_TRUE(w.OfferSave().Data.ContainsKey("gone"));
    // Loading publishes one change event for the whole batch and no EventOfferAdd per record.
    EXPECT_EQ(w.OfferEvents(), (Strings{"EventOffersChanged"}));
    // The unregistered record still counts in the hash.
    auto hash = w.locator.GetInstance<SaveData::ISaveDataHashProvider>();
    const int32_t with = hash->GetFullStateHash();
    // Removing the leftover record changes the hash. Cleaning such records on one side only would
    // therefore make two otherwise equal states differ.
    w.OfferSave().Data.Remove("gone");
    EXPECT_NE(hash->GetFullStateHash(), with);
}

TEST(OfferRegistry, AddStoresTheRecordAndExpiryAndADuplicateChangesNothing) {
    OfferTesting::World w;
    auto& offers = w.Offers();
    // Drops the event published by loading, so that the list below holds just those of the two
    // additions.
    w.bus->messages.clear();
    offers.CreateOffer("cur", kNow + 60);
    offers.CreateOffer("b1", -1);
    EXPECT_EQ(w.OfferEvents(), (Strings{"EventOfferAdd", "EventOffersChanged", "EventOfferAdd", "EventOffersChanged"}));
    EXPECT_TRUE(w.Logged("Offer is added: cur"));
    EXPECT_EQ(offers.GetExpired("cur"), kNow + 60);
    EXPECT_EQ(offers.GetExpired("b1"), -1);
    // -1 means no expiry and is not stored. GetExpired gives -1 back when there is no entry.
    EXPECT_FALSE(w.OfferSave().ExpiredData.ContainsKey("b1"));
    EXPECT_EQ(w.OfferSave().Data.Item("cur").get(), &offers.GetOffer("cur")->SaveData());

    const auto* first = &offers.GetOffer("cur")->SaveData();
    w.bus->messages.clear();
    // The clock moves on so that a record built for the duplicate would carry another time. The
    // first record and its expiry of kNow + 60 must both survive.
    w.clock->SetTimestamp(kNow + 5);
    offers.CreateOffer("cur", kNow + 999);
    EXPECT_TRUE(w.OfferEvents().empty());
    EXPECT_EQ(&offers.GetOffer("cur")->SaveData(), first);
    EXPECT_EQ(w.OfferSave().Data.Item("cur").get(), first);
    EXPECT_EQ(offers.GetExpired("cur"), kNow + 60);
    EXPECT_TRUE(w.Logged("warning Can't register offer with id [cur], already contains the same key"));
    EXPECT_TRUE(w.Logged("warning Offer is already added: cur"));

    // A key without a configuration row throws, unlike a duplicate, which is only logged.
    EXPECT_THROW(offers.CreateOffer("no_row", -1), Ember::KeyNotFoundException);
}

TEST(OfferRegistry, RemoveDeletesBothEntriesAndPublishesEvenForUnknownKeys) {
    OfferTesting::World w;
    auto& offers = w.Offers();
    offers.CreateOffer("cur", kNow + 60);
    // "stale" is put into the save after the registry has loaded, so the registry itself does not
    // know it.
    w.OfferSave().SetSave(Record("stale"));
    w.OfferSave().SetExpired("stale", 1);
    w.bus->messages.clear();
    offers.Remove("cur");
    offers.Remove("stale");
    EXPECT_FALSE(offers.HasOffer("cur"));
    // Remove clears the record and the expiry even for the offer that was never registered. An
    // expiry left behind could later apply to a new offer with the same key.
    EXPECT_TRUE(w.OfferSave().Data.Count() == 0 && w.OfferSave().ExpiredData.Count() == 0);
    EXPECT_EQ(w.OfferEvents(),
              (Strings{"EventOfferRemove", "EventOffersChanged", "EventOfferRemove", "EventOffersChanged"}));
}

TEST(OfferRegistry, TheSweepRemovesOffersExpiringAtTheCommandTimeAndTheDailyResetUsesIt) {
    OfferTesting::World w;
    auto& offers = w.Offers();
    offers.CreateOffer("cur", kNow + 10);
    offers.CreateOffer("b1", kNow + 11);
    offers.CreateOffer("b12", kNow + 5);
    offers.CreateOffer("m1", -1);
    // The earliest expiry is b12 at kNow + 5. The comparison includes that moment, so kNow + 4 is
    // too early and kNow + 5 is due.
    EXPECT_FALSE(offers.IsNewDay(kNow + 4));
    EXPECT_TRUE(offers.IsNewDay(kNow + 5));

    w.clock->SetTimestamp(kNow + 10);
    w.bus->messages.clear();
    // At kNow + 10 the sweep removes b12 (5) and cur (10), keeps b1 (11), and skips m1, whose -1
    // means no expiry and not a time long past.
    offers.RemoveExpiredOffers();
    EXPECT_EQ(w.Keys(), (Strings{"b1", "m1"}));
    // Map order is event order.
    EXPECT_EQ(w.OfferEvents(),
              (Strings{"EventOfferRemove", "EventOffersChanged", "EventOfferRemove", "EventOffersChanged"}));
    // cur was added before b12, so it is removed first although b12 expires earlier. The cast is
    // unchecked and relies on the first message being a removal.
    EXPECT_EQ(static_cast<const Meta::BusEvents::EventOfferRemove*>(w.bus->messages[0].Event)->BankOfferKey, "cur");

    // The reset is asked with its own time but sweeps with the command's.
    EXPECT_TRUE(offers.IsNewDay(kNow + 100));
    // The clock still stands at kNow + 10, so b1, due at kNow + 11, survives a reset that is told
    // kNow + 100.
    offers.ProcessNewDay(kNow + 100);
    EXPECT_TRUE(offers.HasOffer("b1"));
    w.clock->SetTimestamp(kNow + 11);
    // The argument 0 has no influence. The clock now reads kNow + 11, which is what removes b1.
    offers.ProcessNewDay(0);
    EXPECT_EQ(w.Keys(), (Strings{"m1"}));
}

TEST(OfferRegistry, LookupsByKeyKindAndSku) {
    OfferTesting::World w;
    auto& offers = w.Offers();
    EXPECT_FALSE(offers.HasOffer(""));
    EXPECT_TRUE(w.Logged("error HasOffer: Invalid offer key"));
    offers.CreateOffer("cur", -1);
    offers.CreateOffer("cur_sku", -1);
    offers.CreateOffer("b1", -1);

    EXPECT_NE(offers.GetOffer<BankOfferCurrency>("cur"), nullptr);
    // An offer that exists but is of another kind gives null, the same as a missing one, so
    // callers of the typed form must check the result.
    EXPECT_EQ(offers.GetOffer<BankOfferLobbyHero>("cur"), nullptr);
    EXPECT_EQ(offers.FindRegisteredOffer<BankOfferLobbyHero>("b12"), nullptr);
    EXPECT_TRUE(w.Logged("warning Can't find registered offer with id: b12"));
    EXPECT_NE(offers.FindRegisteredOffer<BankOfferLobbyHero>("b1"), nullptr);
    // cur and cur_sku are counted; b1 is a lobby hero offer.
    EXPECT_EQ(offers.GetOffersOfType<BankOfferCurrency>().size(), 2u);

    // The Android id is the one compared.
    ASSERT_NE(offers.FindConfigBySku("com.b"), nullptr);
    // The configuration lookup finds cur_promo although it is not registered.
    EXPECT_EQ(offers.FindConfigBySku("com.b")->Key(), "cur_promo");
    EXPECT_EQ(offers.FindConfigBySku("ios.b"), nullptr);
    ASSERT_NE(offers.FindOffer("com.a"), nullptr);
    EXPECT_EQ(offers.FindOffer("com.a")->OfferConfig()->Key(), "cur_sku");
    // FindOffer searches registered offers only, so com.b has a row but gives null here.
    EXPECT_EQ(offers.FindOffer("com.b"), nullptr);
}

TEST(OfferRegistry, TheBeginnerOfferResetMakesItBuyableAgain) {
    OfferTesting::World w;
    auto& offers = w.Offers();
    // Not null before "beg" is registered, so the answer does not depend on a live offer.
    ASSERT_NE(offers.GetBeginnerOffer(), nullptr);
    offers.CreateOffer("beg", -1);
    auto beginner = offers.GetOffer<BankOfferCore>("beg");
    beginner->SetIsBought(true);
    // The reset clears the flag in place: the pointer fetched earlier and the saved record both
    // read false afterwards, and the offer stays registered.
    offers.ResetBeginnerOffer();
    EXPECT_FALSE(beginner->IsBought());
    EXPECT_FALSE(std::get<bool>(w.OfferSave().Data.Item("beg")->Data.Item("is_bought")));

    OfferTesting::World empty;
    // The table is emptied before the registry is first used. Without a row the getter returns
    // null with a warning, and the reset does nothing and does not throw.
    empty.config.SetTable("offerBeginner", "{}");
    EXPECT_EQ(empty.Offers().GetBeginnerOffer(), nullptr);
    EXPECT_TRUE(empty.Logged("warning No beginner offer in configs"));
    EXPECT_NO_THROW(empty.Offers().ResetBeginnerOffer());
}

TEST(OfferRegistry, SelectingAHeroNeedsARegisteredSelectableOffer) {
    OfferTesting::World w;
    w.Offers().CreateOffer("cur", -1);
    // cur is registered but is not an offer with a selectable hero, and the other key is not
    // registered. Both give the same message.
    for (const char* key : {"cur", "nothing"}) {
        EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.Offers().SetSelectedHero(key, "mira", 0); }),
                  std::string("Offer is not found, ") + key);
    }
}

TEST(OfferSchedules, PartsAreTrimmedUnknownOnesSkippedAndEmptyStringsEndWithTheWarning) {
    OfferTesting::World w;
    // The parts are "nope", an empty one, "p_bram" and "x". Spaces are cut before the lookup, and
    // the unknown and empty parts are passed over, which leaves p_bram.
    auto choice = w.Offers().TryChooseOfferPair(" nope , ,p_bram ,x");
    EXPECT_TRUE(choice.Chosen);
    ASSERT_TRUE(choice.Pair.has_value());
    EXPECT_EQ(choice.Pair->ToString(), "{ Key = p_bram, OfferX1 = b1, OfferX12 = b12 }");

    for (const std::string& schedule : {std::string(" nope, ,x"), std::string("")}) {
        choice = w.Offers().TryChooseOfferPair(schedule);
        EXPECT_FALSE(choice.Chosen);
        // An empty message with Chosen false means that nothing could be opened, which is not an
        // error. A broken pair also has Chosen false but fills the message.
        EXPECT_EQ(choice.ErrorMessage, "");
        EXPECT_FALSE(choice.Pair.has_value());
        EXPECT_TRUE(w.Logged("warning All fallbacks from schedule " + schedule +
                             " are failed, all heroes max level or some heroes missing"));
    }
}

TEST(OfferSchedules, BrokenPairsFailWithTheirMessageAndStopTheWalk) {
    struct Case {
        std::string schedule;
        std::string message;
    };
    // In the second case p_nox12 is reached first and stops the walk, so p_nox1 is not reported.
    // In the last case p_bram could be opened, yet the broken pair behind it still fails the whole
    // schedule: finding a usable pair does not end the checks.
    const Case cases[] = {
        {"p_nox1", "No offerX1 none from offerPair p_nox1 from server schedule p_nox1 found in configuration"},
        {"p_nox12,p_nox1", "No offerX12 none from offerPair p_nox12 from server schedule p_nox12,p_nox1 found in configuration"},
        {"p_same", "Both offers in offer pair p_same with from offerPair { Key = p_same, OfferX1 = m1, OfferX12 = m1 } "
                   "are identical"},
        {"p_bram,p_diff",
         "Heroes from offer pair p_diff are different : offerX1 mira doesnt match with hero from offerX12 bram"},
    };
    for (const auto& c : cases) {
        OfferTesting::World w;
        const auto choice = w.Offers().TryChooseOfferPair(c.schedule);
        EXPECT_FALSE(choice.Chosen) << c.schedule;
        EXPECT_EQ(choice.ErrorMessage, c.message);
    }

    // A registered pair ends the walk quietly: the broken pair after it is not looked at.
    OfferTesting::World w;
    // One live offer of the pair is enough to end the walk, here the X12 one.
    w.Offers().CreateOffer("b12", kNow + 70);
    const auto choice = w.Offers().TryChooseOfferPair("p_bram,p_same");
    EXPECT_FALSE(choice.Chosen);
    EXPECT_EQ(choice.ErrorMessage, "");
    // The timestamp handed back is the expiry of the offer already live.
    EXPECT_EQ(choice.Timestamp, kNow + 70);
    EXPECT_TRUE(w.Logged("warning Offer X12 b12 from offerPair p_bram already present in state"));
}

TEST(OfferSchedules, TheCommandOpensTheFirstPairWhoseHeroStillNeedsShards) {
    OfferTesting::World w;
    // Mira is at her maximum level; the ghost has no hero row.
    w.Stored("mira_unit", 4, 0);
    w.Offers();
    Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommandProcessor processor;
    processor.Initialize(w.locator);
    // p_ghost and p_mira are well-formed pairs that merely cannot be used, so the walk goes on to
    // p_bram and does not fail.
    const Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommand command(
        "p_ghost, p_mira, p_bram", kNow + 3600, "sig");
    EXPECT_TRUE(processor.Process(command).IsCompletedSuccessfully());
    // The validator gets the schedule as it arrived, spaces included. Trimming it before this call
    // would change the text that goes along with the signature.
    EXPECT_EQ(w.validator->asked, (Strings{"p_ghost, p_mira, p_bram|" + std::to_string(kNow + 3600) + "|sig"}));
    EXPECT_EQ(w.Keys(), (Strings{"b1", "b12"}));
    // Both offers of the pair take the expiry from the command, so they run out together.
    EXPECT_EQ(w.Offers().GetExpired("b1"), kNow + 3600);
    EXPECT_EQ(w.Offers().GetExpired("b12"), kNow + 3600);

    // Already live: nothing more happens.
    w.bus->messages.clear();
    // b1 and b12 are now registered, so the choice comes back empty without a message. The
    // processor then neither throws nor publishes, and repeating the command does no harm to the
    // state.
    EXPECT_NO_THROW(processor.Process(command));
    EXPECT_TRUE(w.OfferEvents().empty());

    const Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommand broken("p_same", kNow, "sig");
    // A choice with an error message is turned into an exception that carries the same text.
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { processor.Process(broken); }),
              "Both offers in offer pair p_same with from offerPair { Key = p_same, OfferX1 = m1, OfferX12 = m1 } "
              "are identical");
}

TEST(OfferSchedules, ARefusingOrPendingValidatorFailsTheCommandBeforeAnythingChanges) {
    OfferTesting::World w;
    Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommandProcessor processor;
    processor.Initialize(w.locator);
    const Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommand command("p_bram", kNow + 1, "bad");
    w.validator->answer = Meta::CommandProcessor::CommandTask::Failed(
        std::make_exception_ptr(Ember::InvalidOperationException("bad signature")));
    // The validator's own exception reaches the caller with its type and message unchanged.
    EXPECT_EQ(MessageOf<Ember::InvalidOperationException>([&] { processor.Process(command); }), "bad signature");
    // A pending answer is refused as well: the processor does not wait for it and must not
    // register offers before the validation has finished.
    w.validator->answer = Meta::CommandProcessor::CommandTask::Pending();
    EXPECT_THROW(processor.Process(command), Ember::InvalidOperationException);
    EXPECT_TRUE(w.Keys().empty());
}

TEST(OneTimeOffers, RegisteringReplacesEveryOneTimeOfferWithAFreshRecord) {
    OfferTesting::World w;
    auto& offers = w.Offers();
    offers.CreateOffer("t1", kNow + 50);
    offers.CreateOffer("t3", -1);
    offers.GetOffer<BankOfferCore>("t1")->SetIsBought(true);
    // The clock is moved so that the new record can be told from the old one by its registration
    // time.
    w.clock->SetTimestamp(kNow + 7);
    w.OneTime().RegisterOneTimeOffer("t1");
    // t1 is removed and added again, so it now stands behind t3. The bought flag and the expiry of
    // kNow + 50 go with the old record, and t3 stays because it has no one-time placement.
    EXPECT_EQ(w.Keys(), (Strings{"t3", "t1"}));
    EXPECT_FALSE(offers.GetOffer("t1")->IsBought());
    EXPECT_EQ(offers.GetOffer("t1")->SaveData().RegisteredAt, kNow + 7);
    EXPECT_EQ(offers.GetExpired("t1"), -1);

    // Registering t2 removes t1 too, so at most one one-time offer is live after such a call.
    w.OneTime().RegisterOneTimeOffer("t2");
    EXPECT_EQ(w.Keys(), (Strings{"t3", "t2"}));

    // "zz" has no row, while t3 has a row but no placement, which gives a different message.
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.OneTime().RegisterOneTimeOffer("zz"); }),
              "Offer is not found, zz");
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.OneTime().RegisterOneTimeOffer("t3"); }),
              "Offer t3 is not one-time offer");
    w.OneTime().RemoveExistingOffers();
    EXPECT_EQ(w.Keys(), (Strings{"t3"}));
}

}  // namespace
