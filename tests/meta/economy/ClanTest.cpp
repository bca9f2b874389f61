/*
 * Drives two clan features over one test world: claiming a clan chest with a token, and spending
 * currency under a reservation that can be charged back. Each test calls the service through a
 * small wrapper that turns a failure into its message, so an empty string means success. It then
 * reads the save data, the wallet and the recorded bus, race and analytics calls to see what the
 * call changed. Time comes from a settable clock, so the cooldown is tested by moving that clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClanPayoutsFixture.h"

namespace {

using ClanTesting::ClaimToken;
using ClanTesting::Failure;
using ClanTesting::kNow;
using ClanTesting::Token;
using Meta::BusEvents::EventClanChestClaimed;
using Meta::Economy::CurrencyChangeInfo;

// The world is a base next to the gtest one, so each test gets a fresh world with no claim left
// from another.
struct ClanChestTest : ::testing::Test, ClanTesting::World {
    std::string Claim(const std::string& jwt) {
        return Failure([&] { Chest().ClaimClanChest(jwt); });
    }
    size_t Claimed() const { return bus->Count(typeid(EventClanChestClaimed)); }
};

TEST_F(ClanChestTest, AClaimIsSavedGrantsTheChestAndIsPublished) {
    EXPECT_EQ(Claim(ClaimToken("A", 3)), "");
    EXPECT_EQ(ChestData().LastClaimedClanId, std::optional<std::string>("A"));
    EXPECT_EQ(ChestData().LastClaimedChestTimestamp, kNow);
    EXPECT_EQ(Chest().GetLastClaimedChestId("A"), 3);
    EXPECT_EQ(Chest().GetLastClaimedChestId(), 3);
    EXPECT_EQ(Claimed(), 1u);
    // The chest's troops come with the clan chest as their source, tagged "clan_chest" first.
    ASSERT_EQ(races->calls.size(), 1u);
    // The spaces around the number make the match whole: a source of 100 would not pass for 10.
    EXPECT_NE(races->calls[0].find(" source 10 "), std::string::npos) << races->calls[0];
    ASSERT_FALSE(analytics->fields.empty());
    // The owner is compared by address, so the field must hang on the config row itself and not on
    // a copy of it.
    EXPECT_EQ(analytics->fields[0].first, &RewardChest("rc_troops"));
    EXPECT_EQ(analytics->fields[0].second, "0 clan_chest");
    EXPECT_EQ(SquadCount(), 1u);
}

TEST_F(ClanChestTest, ChestIdsRiseWithinAClanAndAnotherClanWaitsADay) {
    ASSERT_EQ(Claim(ClaimToken("A", 3)), "");
    // With 3 saved, both 3 and 2 are refused: an id must be above the clan's last one, so the same
    // token cannot grant twice.
    EXPECT_EQ(Claim(ClaimToken("A", 3)), "Chest cannot be claimed");
    EXPECT_EQ(Claim(ClaimToken("A", 2)), "Chest cannot be claimed");
    clock->SetTimestamp(kNow + 5);
    EXPECT_EQ(Claim(ClaimToken("A", 4)), "");  // the same clan waits for nothing

    // The wait counts from the latest claim, at kNow + 5, and not from the first at kNow: 86,399
    // seconds after it is still too early, 86,400 is enough.
    clock->SetTimestamp(kNow + 5 + 86'000);
    EXPECT_EQ(Claim(ClaimToken("B", 1)), "Chest cooldown");
    clock->SetTimestamp(kNow + 5 + 86'399);
    EXPECT_EQ(Claim(ClaimToken("B", 1)), "Chest cooldown");
    clock->SetTimestamp(kNow + 5 + 86'400);
    EXPECT_EQ(Claim(ClaimToken("B", 1)), "");
    EXPECT_EQ(Chest().GetLastClaimedClanId(), std::optional<std::string>("B"));

    // Back to A: above A's saved chest, and again a day after the claim for B.
    clock->SetTimestamp(kNow + 5 + 2 * 86'400);
    // The day after B's claim is over here, so this refusal comes from A's own saved id 4, which
    // outlived the claim for B.
    EXPECT_EQ(Claim(ClaimToken("A", 4)), "Chest cannot be claimed");
    clock->SetTimestamp(kNow + 5 + 2 * 86'400 - 1);
    EXPECT_EQ(Claim(ClaimToken("A", 5)), "Chest cooldown");
    clock->SetTimestamp(kNow + 5 + 2 * 86'400);
    EXPECT_EQ(Claim(ClaimToken("A", 5)), "");
    // Four claims went through: A 3, A 4, B 1 and A 5. The refused ones published nothing.
    EXPECT_EQ(Claimed(), 4u);
}

TEST_F(ClanChestTest, BadTokensAndBadChestsChangeNothing) {
    const std::string noClan = Token(R"({"chestId":1,"chestConfigKey":"rc_troops"})");
    const std::pair<std::string, std::string> cases[] = {
        {ClaimToken("  ", 1), "Chest cannot be claimed"},
        {ClaimToken("", 1), "Chest cannot be claimed"},
        {noClan, "Chest cannot be claimed"},
        {ClaimToken("A", -1), "Chest cannot be claimed"},  // not above "no chest yet"
        {"e30.abcde.sig", "Base64 exception abcde"},
        {ClaimToken("A", 1, "nope"), "The reward chest 'nope' is not found"},
        // Chests that cannot grant fail before the claim is recorded.
        {ClaimToken("A", 1, "rc_empty_troops"), "No rewards for RewardChestConfig rc_empty_troops"},
        {ClaimToken("A", 1, "rc_count0"), "No rewards for RewardChestConfig rc_count0"},
    };
    // All cases share one world, so a case that wrote anything would show in the checks after the
    // loop.
    for (const auto& [jwt, message] : cases) {
        SCOPED_TRACE(jwt);
        const std::string failure = Claim(jwt);
        // Compares only the start of the message, so further text may follow it. An empty failure,
        // meaning success, does not match.
        EXPECT_EQ(failure.substr(0, message.size()), message) << failure;
    }
    EXPECT_FALSE(ChestData().LastClaimedClanId.has_value());
    EXPECT_EQ(ChestData().LastClaimedChests.Count(), 0);
    EXPECT_EQ(Chest().GetLastClaimedChestId("A"), -1);
    EXPECT_EQ(Chest().GetLastClaimedChestId(std::nullopt), -1);
    EXPECT_EQ(Claimed(), 0u);
    EXPECT_EQ(SquadCount(), 0u);
}

TEST_F(ClanChestTest, TheValidatorDecidesBeforeThePayloadIsRead) {
    validator->refuse = true;
    EXPECT_EQ(Claim("e30.abcde.sig"), "Token signature is invalid");  // not the payload's error
    EXPECT_EQ(Claim(ClaimToken("A", 1)), "Token signature is invalid");
    validator->refuse = false;
    validator->pending = true;
    // A check that is still pending counts as a failure at once; the claim does not wait for it.
    EXPECT_EQ(Claim(ClaimToken("A", 1)), "The claim token check did not complete");
    EXPECT_EQ(validator->calls, 3);
    EXPECT_FALSE(ChestData().LastClaimedClanId.has_value());
    EXPECT_EQ(Claimed(), 0u);
}

struct ClanSpendTest : ::testing::Test, ClanTesting::World {
    std::string Spending(const std::string& key, int32_t amount) {
        return Failure([&] {
            Spend().Spend(key, amount, CurrencyChangeInfo(std::string("clan"), std::string("create")));
        });
    }
    // Takes no key or amount: what goes back is decided by the open reservation.
    std::string Chargeback() {
        return Failure([&] {
            Spend().Chargeback(CurrencyChangeInfo(std::string("clan"), std::string("chargeback create")));
        });
    }
};

TEST_F(ClanSpendTest, SpendReservesWhatItTook) {
    Saved("gold") = 40;
    // Zero and negative amounts are refused like one above the balance of 40, and a refusal opens
    // no reservation.
    EXPECT_EQ(Spending("gold", 0), "Can't spend currency, type: gold, amount: 0");
    EXPECT_EQ(Spending("gold", -5), "Can't spend currency, type: gold, amount: -5");
    EXPECT_EQ(Spending("gold", 50), "Can't spend currency, type: gold, amount: 50");
    EXPECT_FALSE(SpendData().ReservedCurrencyKey.has_value());
    EXPECT_EQ(SpendData().ReservedAmount, 0);
    EXPECT_EQ(Saved("gold"), 40);

    Saved("gold") = 100;
    EXPECT_EQ(Spending("gold", 50), "");
    EXPECT_EQ(Spending("gold", 50), "");  // replaces the open reservation
    // The two spends take 100 down to 0, yet the reservation holds 50 and not 100.
    EXPECT_EQ(Saved("gold"), 0);
    EXPECT_EQ(SpendData().ReservedCurrencyKey, std::optional<std::string>("gold"));
    EXPECT_EQ(SpendData().ReservedAmount, 50);

    // Drops the events of the two spends, so the single change found below is the chargeback's.
    bus->messages.clear();
    EXPECT_EQ(Chargeback(), "");
    EXPECT_EQ(Saved("gold"), 50);  // the first 50 stays spent
    const auto changes = CurrencyChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->ChangeCount, 50);
    ASSERT_TRUE(changes[0]->CurrencyChangeInfo.has_value());
    EXPECT_EQ(changes[0]->CurrencyChangeInfo->Category, std::optional<std::string>("clan"));
    EXPECT_EQ(changes[0]->CurrencyChangeInfo->ItemId, std::optional<std::string>("chargeback create"));
    EXPECT_FALSE(SpendData().ReservedCurrencyKey.has_value());
    EXPECT_EQ(SpendData().ReservedAmount, 0);
}

TEST_F(ClanSpendTest, NothingToChargebackWithoutAReservationOrAfterFinalize) {
    Saved("gold") = 100;
    EXPECT_EQ(Chargeback(), "Nothing to chargeback");
    ASSERT_EQ(Spending("gold", 30), "");
    // Finalize closes the reservation without returning anything, so the balance stays at 100 - 30
    // = 70.
    Spend().Finalize();
    EXPECT_EQ(Chargeback(), "Nothing to chargeback");
    EXPECT_EQ(Saved("gold"), 70);
    Spend().Finalize();  // never fails
    EXPECT_FALSE(SpendData().ReservedCurrencyKey.has_value());
}

}  // namespace
