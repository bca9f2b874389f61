/*
 * Pins the wallet's arithmetic for plain, regenerating and capped currencies, together with the
 * events each change publishes. A regenerating balance is a saved count plus units derived from
 * the time since a stored instant, so spending or adding may move that instant instead of the
 * count. Plain and capped currencies live in the saved count alone, and a cap may turn the excess
 * into another currency. The later tests cover the limit table and the change info that travels
 * with a transaction. Every test works on its own economy, with the clock starting at kNow.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "base/Exceptions.h"
#include "meta/economy/CurrencyLimits.h"

namespace {

using EconomyTesting::Economy;
using EconomyTesting::kNow;
using Meta::Economy::CurrencyChangeInfo;

TEST(PlayerWallet, PlainCurrencySpendAndAdd) {
    struct Case {
        const char* name;
        int32_t start;
        bool spend;
        int32_t count;
        bool result;
        int32_t balance;
        int events;
        int32_t eventTotal;
    };
    // The negative spend shows the sign rule: spending -5 from 3 gives 3 + 5 = 8, with an event of
    // change 5 and total 8. The zero and the refused spend differ in their result but both leave
    // the balance alone and publish nothing.
    const Case cases[] = {
        {"spend of 0 is true and silent", 3, true, 0, true, 3, 0, 0},
        {"spend above the balance is refused", 3, true, 4, false, 3, 0, 0},
        {"spend of all", 3, true, 3, true, 0, 1, 0},
        {"negative spend adds", 3, true, -5, true, 8, 1, 8},
        {"add below zero stops at zero", 3, false, -10, true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Economy e;
        e.Saved("gold") = c.start;
        const auto& gold = e.Currency("gold");
        bool result = true;
        if (c.spend) {
            result = e.Wallet().Spend(gold, c.count, &CurrencyChangeInfo::NotRequired());
        } else {
            e.Wallet().Add(gold, c.count, &CurrencyChangeInfo::NotRequired());
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(e.Wallet().Get(gold), c.balance);
        const auto events = e.bus->CurrencyEvents();
        // An assertion that ends the test, because the code below reads events[0].
        ASSERT_EQ(events.size(), static_cast<size_t>(c.events));
        if (c.events == 1) {
            // The event carries the requested change, not the effective one: adding -10 to a
            // balance of 3 reports -10 although only 3 could go.
            EXPECT_EQ(events[0].ChangeCount, c.spend ? -c.count : c.count);
            EXPECT_EQ(events[0].Total, c.eventTotal);
        }
    }
}

// The balance is saved + min(4, elapsed / 300). Spending a generated unit moves the instant 300 s
// later, and adding one moves it 300 s earlier, so partial progress survives.
TEST(PlayerWallet, RegeneratingCurrencyTakesSavedFirstAndMovesTheClock) {
    // keys: 300 s a unit, at most 4 generated.
    struct Case {
        const char* name;
        int32_t saved;
        int64_t generatedSince;  // seconds before now
        bool spend;
        int32_t count;
        int32_t savedAfter;
        int64_t sinceAfter;
        int32_t balanceAfter;
    };
    // First row: 1000 s make 3 units, and spending 3 takes the saved 1 and then 2 generated,
    // leaving 1000 - 600 = 400 s. Second row: a full part counts as 4 * 300 = 1200 s however long
    // it has waited, so one unit less leaves 900 s. Fourth row: 600 s make 2 units, so 2 of the 5
    // added bring the part to 1200 s and 3 are saved.
    const Case cases[] = {
        {"spend past the saved part", 1, 1000, true, 3, 0, 400, 1},
        {"spend from a full part restarts the clock", 0, 5000, true, 1, 0, 900, 3},
        {"spend from saved only", 3, 600, true, 2, 1, 600, 3},
        {"add fills the generated part first", 0, 600, false, 5, 3, 1200, 7},
        {"add that fits keeps the progress", 0, 650, false, 1, 0, 950, 3},
        {"add to a full part goes to saved", 2, 2000, false, 3, 5, 2000, 9},
        {"a refused time spend still empties saved", 1, 300, false, -3, 0, 300, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Economy e;
        const auto& keys = e.Currency("keys");
        e.Saved("keys") = c.saved;
        e.WalletTime().SetGenerationTs("keys", kNow - c.generatedSince);
        if (c.spend) {
            EXPECT_TRUE(e.Wallet().Spend(keys, c.count, nullptr));
        } else {
            e.Wallet().Add(keys, c.count, nullptr);
        }
        EXPECT_EQ(e.Saved("keys"), c.savedAfter);
        // The instant is stored as an absolute time, so a larger sinceAfter means an earlier
        // instant and more generated units.
        EXPECT_EQ(e.WalletTime().GetGenerationTs("keys"), kNow - c.sinceAfter);
        EXPECT_EQ(e.Wallet().Get(keys), c.balanceAfter);
        ASSERT_EQ(e.bus->CurrencyEvents().size(), 1u);
        // The event's total covers saved and generated units together, the same figure Get
        // returns.
        EXPECT_EQ(e.bus->CurrencyEvents()[0].Total, c.balanceAfter);
    }
}

TEST(PlayerWallet, BalanceAndRemainingOfARegeneratingCurrency) {
    Economy e;
    const auto& keys = e.Currency("keys");
    e.Saved("keys") = 1;
    e.WalletTime().SetGenerationTs("keys", kNow - 1000);
    // 1 saved plus 1000 / 300 = 3 generated.
    EXPECT_EQ(e.Wallet().Get(keys), 4);
    ASSERT_TRUE(e.Wallet().Spend(keys, 3, nullptr));
    // The spend leaves 400 s on the clock: one whole unit and 100 s towards the next, so 200 s
    // remain.
    EXPECT_EQ(e.Time().Remaining(keys, kNow), 200);
    // Only 1 unit is left, so asking for 2 is refused without taking that one.
    EXPECT_FALSE(e.Wallet().Spend(keys, 2, nullptr));
    EXPECT_EQ(e.Wallet().Get(keys), 1);
}

TEST(PlayerWallet, ACurrencyWithoutAnInstantReadsFullUntilStartUp) {
    Economy e;
    const auto& keys = e.Currency("keys");
    // With no stored instant the generated part counts as full, here 4.
    EXPECT_EQ(e.Wallet().Get(keys), 4);
    e.clock->SetTimestamp(kNow + 50);
    e.Time().InitializeSystem();
    // Start-up stamps the current time, so generation begins from zero and the balance falls from
    // 4 to 0.
    EXPECT_EQ(e.WalletTime().GetGenerationTs("keys"), kNow + 50);
    EXPECT_EQ(e.Wallet().Get(keys), 0);
    // Gold does not regenerate, so start-up gives it no instant.
    EXPECT_FALSE(e.WalletTime().Contains("gold"));
    // Existing instants stay.
    e.clock->SetTimestamp(kNow + 950);
    e.Time().InitializeSystem();
    // 950 - 50 = 900 s make 3 units. A second stamp at start-up would have put the balance back to
    // 0.
    EXPECT_EQ(e.Wallet().Get(keys), 3);
}

TEST(PlayerWallet, AFarAwayInstantSaturatesInsteadOfOverflowing) {
    Economy e(R"({"slow": {"Key": "slow", "GenerationLimit": 2147483647, "GenerationIntervalInSeconds": 1}})");
    e.WalletTime().SetGenerationTs("slow", 0);
    e.clock->SetTimestamp(int64_t{1} << 40);
    // At one unit a second this is 2^40 units. The limit has to be applied while the number is
    // still 64 bits wide, since cutting 2^40 to its low 32 bits would give 0.
    EXPECT_EQ(e.Time().Get(e.Currency("slow"), int64_t{1} << 40), 2147483647);
}

TEST(PlayerWallet, TheCapConvertsTheExcessBeforeItsOwnEvent) {
    Economy e;
    CurrencyChangeInfo bought(std::string("bank"), std::string("offer_7"));
    e.Saved("capped") = 45;
    e.Wallet().Add(e.Currency("capped"), 12, &bought);
    // 45 + 12 = 57 is 7 over the cap of 50, and those 7 become 21 gold, 3 for each unit.
    EXPECT_EQ(e.Saved("capped"), 50);
    EXPECT_EQ(e.Saved("gold"), 21);
    const auto events = e.bus->CurrencyEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Currency, "gold");
    EXPECT_EQ(events[0].ChangeCount, 21);
    // The conversion event gets its own category but keeps the item id of the purchase that caused
    // it.
    EXPECT_EQ(events[0].Category, "conversion");
    EXPECT_EQ(events[0].ItemId, "offer_7");
    EXPECT_EQ(events[1].Currency, "capped");
    // The capped event still reports the full 12 requested, though the balance rose by just 5. Its
    // total shows the cut.
    EXPECT_EQ(events[1].ChangeCount, 12);
    EXPECT_EQ(events[1].Total, 50);
}

TEST(PlayerWallet, TheCapWithoutConversionOnlyCuts) {
    Economy e;
    const auto& flat = e.Currency("flat");
    e.Saved("flat") = 45;
    e.Wallet().Add(flat, 12, nullptr);
    EXPECT_EQ(e.Wallet().Get(flat), 50);
    e.Wallet().Add(flat, -10, nullptr);
    EXPECT_EQ(e.Wallet().Get(flat), 40);
    // Looks for the entry itself, so even a conversion that added 0 gold would be noticed if it
    // created one.
    EXPECT_FALSE(e.HasSaved("gold"));
}

TEST(PlayerWallet, AConversionIntoNoCurrencyFailsBeforeAnythingMoves) {
    for (const char* key : {"broken", "emptyKey"}) {
        SCOPED_TRACE(key);
        Economy e;
        e.Saved(key) = 10;
        EXPECT_THROW(e.Wallet().Add(e.Currency(key), 1, nullptr), Ember::GameDesignException);
        // The target currency must be resolved before the saved amount is written or a message
        // published, so that a failed add leaves no half-made change.
        EXPECT_EQ(e.Saved(key), 10);
        EXPECT_TRUE(e.bus->messages.empty());
    }
}

TEST(CurrencyLimits, ClampByLimitNeverTakesAway) {
    Economy e;
    // The rows must be in place before the service is resolved, because resolving it reads them,
    // as the duplicate-row test below shows.
    e.config.SetTable("currencyLimits", R"({"l": {"Key": "l", "Currency": "gold", "Limit": 50}})");
    auto& limits = *e.locator.GetInstance<Meta::Managers::ICurrencyLimits>();
    struct Case {
        const char* currency;
        int32_t add;
        int32_t total;
        int32_t expected;
    };
    // The third column is the balance before the add. With a limit of 50, 30 on top of 30 is cut
    // to 20, while a balance of 60 that is already over gives 0 and not -10. Gems have no row, so
    // their 500 passes whole.
    const Case cases[] = {
        {"gold", 30, 30, 20}, {"gold", 10, 60, 0}, {"gold", 10, 40, 10}, {"gold", 20, 30, 20}, {"gems", 500, 900, 500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(limits.ClampByLimit(e.Currency(c.currency), c.add, c.total), c.expected)
            << c.currency << " " << c.add << " " << c.total;
    }
}

TEST(CurrencyLimits, ASecondRowForOneCurrencyFails) {
    Economy e;
    e.config.SetTable("currencyLimits", R"({"a": {"Key": "a", "Currency": "gold", "Limit": 50},
                                            "b": {"Key": "b", "Currency": "gold", "Limit": 60}})");
    // The row keys differ, so it is the repeated Currency that is rejected, and at creation
    // instead of letting one of the two limits win.
    EXPECT_THROW(e.locator.GetInstance<Meta::Managers::ICurrencyLimits>(), Ember::ArgumentException);
}

TEST(CurrencyChangeInfo, FromSharesTheFieldsAndStartsTheDeliveryOver) {
    auto fields = std::make_shared<CurrencyChangeInfo::FieldMap>();
    CurrencyChangeInfo info(std::string("bank"), std::nullopt, fields);
    info.TransactionTotalAmount = 9;
    info.IsCompleted = true;
    const CurrencyChangeInfo copy = CurrencyChangeInfo::From(info);
    EXPECT_EQ(copy.AdditionalFields, fields);
    EXPECT_EQ(copy.Category, "bank");
    EXPECT_EQ(copy.TransactionTotalAmount, 0);
    EXPECT_FALSE(copy.IsCompleted);
    // Set after the copy was made, yet it appears in the copy's JSON below, because both hold the
    // same map.
    fields->SetItem("source", "shop");
    const auto json = Meta::Records::Json::Write(copy);
    // The absent ItemId is written as null, not left out.
    EXPECT_EQ(json, R"({"Category":"bank","ItemId":null,"AdditionalFields":{"source":"shop"},)"
                    R"("TransactionTotalAmount":0,"IsCompleted":false})");
    const auto back = Meta::Records::Json::Read<CurrencyChangeInfo>(json);
    ASSERT_NE(back.AdditionalFields, nullptr);
    EXPECT_EQ(back.AdditionalFields->Item("source"), "shop");
}

}  // namespace
