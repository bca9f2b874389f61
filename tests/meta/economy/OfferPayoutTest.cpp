/*
 * Checks paying out an offer, by itself and as a journal command replayed on a second state.
 * Payout with a CurrencyChangeInfo spends game currency, and without one it handles an in-app
 * purchase; an offer whose price has the other form is refused. Conditions are tested before
 * anything is spent, then the payout raises the purchase counter and marks a registered offer as
 * bought, and in-app purchases also mark the payer and advance matching criteria. The replay tests
 * compare full state hashes to show that a success repeats exactly and a refusal leaves no trace.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <variant>

#include "OfferFixture.h"
#include "base/Exceptions.h"
#include "meta/economy/ShopOffers.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/CounterService.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalHelper.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/economy/CurrencyChangeInfo.h"

namespace {

using namespace Meta::Managers;
using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using OfferTesting::MessageOf;
constexpr int64_t kNow = EconomyTesting::kNow;

struct PayoutWorld : OfferTesting::World {
    PayoutWorld() {
        // Count is 5 so that the one or two purchases made here advance the criteria without
        // completing them.
        config.SetTable("criteria", R"({
          "c_buy": {"Key": "c_buy", "criteria": {"questCriteriaInAppPurchase": {}}, "Count": 5},
          "c_promo": {"Key": "c_promo", "criteria": {"questCriteriaInAppPurchasePromo": {}}, "Count": 5}})");
        config.SetTable("offerLobbyCurrency", R"({
          "watch_buy": {"Key": "watch_buy", "CriteriaId": "c_buy"},
          "watch_promo": {"Key": "watch_promo", "CriteriaId": "c_promo"}})");
        locator.Register<ICriteriaUIHelper>(std::make_shared<DummyCriteriaUIHelper>());
    }
    // Reads -1 while nothing has been counted, and 1 after the first purchase.
    int32_t Counter() { return locator.GetInstance<CounterService>()->GetValue("buys"); }
    bool Payer() { return Section<SaveData::PlayerData>().IsPayer; }
    // The offer must be registered, since the result of GetOffer is used unchecked, and std::get
    // throws if the saved value is not an int32_t.
    int32_t Progress(const std::string& key) {
        return std::get<int32_t>(Offers().GetOffer(key)->SaveData().Data.Item("criteria_count"));
    }
};

// Passing this value selects the currency form of Payout; leaving it out selects the in-app form.
const Meta::Economy::CurrencyChangeInfo kBank("bank", "item");

TEST(OfferPayout, MissingOffersAndWrongPriceFormsAreRefused) {
    PayoutWorld w;
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.Payouts().Payout("zz"); }), "Unable to find offer zz");
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.Payouts().Payout("zz", kBank); }),
              "Unable to find offer zz");
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.Payouts().Payout("cur"); }),
              "Cannot payout offer for inapp cur");
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.Payouts().Payout("cur_sku", kBank); }),
              "Cannot payout offer for currency cur_sku");
    // A currency price without a currency cannot be spent.
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.Payouts().Payout("cur_free", kBank); }),
              "Cannot payout offer for currency cur_free");
}

TEST(OfferPayout, TooLittleCurrencyLeavesTheOfferUnbought) {
    PayoutWorld w;
    w.Offers().CreateOffer("cur", -1);
    // One gold below the price of 100, so the refusal must leave balance, bought flag and counter
    // as they were.
    w.Saved("gold") = 99;
    EXPECT_EQ(MessageOf<Ember::GameLogicMetaException>([&] { w.Payouts().Payout("cur", kBank); }),
              "Not enough money for offer cur");
    EXPECT_FALSE(w.Offers().GetOffer("cur")->IsBought());
    EXPECT_EQ(w.Saved("gold"), 99);
    // Never counted yet.
    EXPECT_EQ(w.Counter(), -1);

    w.Saved("gold") = 100;
    w.Payouts().Payout("cur", kBank);
    EXPECT_EQ(w.Saved("gold"), 0);
    EXPECT_TRUE(w.Offers().GetOffer("cur")->IsBought());
    EXPECT_EQ(w.Counter(), 1);
    // Spending game currency does not make a player a payer; an in-app payout does.
    EXPECT_FALSE(w.Payer());
}

TEST(OfferPayout, ACurrencyPayoutRunsTheRestrictionsAndPayoutChecksBeforeSpending) {
    PayoutWorld w;
    w.Saved("gold") = 500;
    w.Offers().CreateOffer("chest", -1);
    // The chest is already bought and has no expiry, the state in which a second purchase is
    // allowed: 500 - 100 = 400.
    w.Offers().GetOffer<BankOfferCore>("chest")->SetIsBought(true);
    w.Offers().RemoveOfferDueDate("chest");
    // A chest bought without expiry may be bought again.
    EXPECT_NO_THROW(w.Payouts().Payout("chest", kBank));
    EXPECT_EQ(w.Saved("gold"), 400);

    // With an expiry the bought chest is refused. The gold stays at 400 and the counter at 1, so
    // the check comes before both the spending and the counting.
    w.OfferSave().SetExpired("chest", kNow + 100);
    EXPECT_THROW(w.Payouts().Payout("chest", kBank), Ember::InvalidOperationException);
    EXPECT_EQ(w.Saved("gold"), 400);
    EXPECT_EQ(w.Counter(), 1);
}

TEST(OfferPayout, AnUnregisteredOfferIsPaidOutButNotKeptAsBought) {
    PayoutWorld w;
    w.Saved("gold") = 100;
    w.Payouts().Payout("cur", kBank);
    EXPECT_EQ(w.Saved("gold"), 0);
    EXPECT_FALSE(w.Offers().HasOffer("cur"));
    EXPECT_FALSE(w.OfferSave().Data.ContainsKey("cur"));
    // GetForPayout still answers for an offer that is not registered, but with an unbought one, so
    // nothing in the offer save remembers this purchase.
    EXPECT_FALSE(w.Payouts().GetForPayout("cur")->IsBought());
}

TEST(OfferPayout, InAppPayoutsCountMarkThePayerAndAdvanceTheMatchingCriteria) {
    PayoutWorld w;
    w.Offers().CreateOffer("watch_buy", -1);
    w.Offers().CreateOffer("watch_promo", -1);
    // The grant adds nothing, and still the purchase counts.
    w.Payouts().Payout("cur_sku");
    EXPECT_EQ(w.Counter(), 1);
    EXPECT_TRUE(w.Payer());
    EXPECT_EQ(w.Progress("watch_buy"), 1);
    // cur_sku is not flagged as promo, so just the general purchase criterion moves.
    EXPECT_EQ(w.Progress("watch_promo"), 0);

    w.Payouts().Payout("cur_promo");
    // cur_promo has no purchase counter, so "buys" stays at 1. It advances both criteria, since a
    // promo purchase is also a purchase.
    EXPECT_EQ(w.Counter(), 1);
    EXPECT_EQ(w.Progress("watch_buy"), 2);
    EXPECT_EQ(w.Progress("watch_promo"), 1);
}

// A born player with gold, as the device and the server both hold it, with the chest offer live.
struct Replay : PayoutWorld {
    // Two instances must start with equal hashes, so everything here has to be deterministic. The
    // 150 gold pays for one chest at 100 and leaves 50, too little for a second.
    Replay() {
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        Section<SaveData::PlayerData>().WasBorn = true;
        Saved("gold") = 150;
        Offers().CreateOffer("chest", -1);
        Offers().CreateOffer("cur_sku", -1);
    }
    int32_t Hash() { return locator.GetInstance<SaveData::ISaveDataHashProvider>()->GetFullStateHash(); }
    int64_t Index() { return Section<SaveData::JournalIndexSaveData>().Index; }
    // Both clocks are moved to the record's time first, so that the command runs at the same
    // moment on either state. The result is nullptr on success; a failed task counts as completed
    // too and hands back its exception.
    std::exception_ptr Run(const JournalRecord& record) {
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        const auto task = locator.GetInstance<JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
};

TEST(OfferPayoutReplay, ACurrencyPayoutReplaysOnAFreshStateAndRefusalsChangeNothing) {
    const std::string pay = R"({"CurrencyChangeInfo":{"Category":"bank","ItemId":"chest"},"OfferConfigKey":"chest"})";
    Replay device;
    const int32_t h0 = device.Hash();
    // h0 and h1 are taken around this command and serve as the reference for the refusals and for
    // the server below.
    EXPECT_EQ(device.Run(JournalRecord(1, kNow, "OfferPayoutForCurrencyCommand", pay)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Saved("gold"), 50);
    EXPECT_EQ(device.SquadCount(), 1u);
    EXPECT_EQ(device.Counter(), 1);
    EXPECT_TRUE(device.Offers().GetOffer("chest")->IsBought());

    const int64_t index = device.Index();
    // Too little gold left, and an in-app purchase the host does not know.
    EXPECT_NE(device.Run(JournalRecord(2, kNow + 1, "OfferPayoutForCurrencyCommand", pay)), nullptr);
    device.validator->answer = Meta::CommandProcessor::CommandTask::Failed(
        std::make_exception_ptr(Ember::InvalidOperationException("no such purchase")));
    // Index 2 is used again because the refused record before it did not advance the journal
    // index.
    EXPECT_NE(device.Run(JournalRecord(2, kNow + 1, "OfferPayoutCommand",
                                       R"({"sku":"com.a","OfferConfigKey":"cur_sku"})")),
              nullptr);
    EXPECT_EQ(device.validator->asked.back(), "cur_sku|com.a");
    // An equal hash shows that neither refusal left a partial change, and the index and payer flag
    // are checked on their own as well.
    EXPECT_EQ(device.Hash(), h1);
    EXPECT_EQ(device.Index(), index);
    EXPECT_FALSE(device.Payer());

    Replay server;
    EXPECT_EQ(server.Hash(), h0);
    // The record carries the device's hash h1, and the server, which started from the same h0, has
    // to arrive at it by running the same command.
    EXPECT_EQ(server.Run(JournalRecordExtended(1, kNow, h1, "OfferPayoutForCurrencyCommand", pay)), nullptr);
    EXPECT_EQ(server.Hash(), h1);
}

}  // namespace
