/*
 * Checks the idle chest: which config row serves a player level, how much income has gathered
 * since the last claim, and what a claim pays out. Amounts follow from the served row's hourly
 * rate and the time since LastClaimed(), capped by an hours limit that a running VIP raises. Tests
 * write LastClaimed() directly and pass the time in, while claiming and start-up take it from the
 * World's clock, moved with w.At(). A claim pays the currencies, advances quest progress and then
 * publishes its event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "config/economy/IdleChestConfig.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "meta/army/PlayerManager.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"

namespace {

using Meta::Managers::EventPassiveReward;
using SubscriptionTesting::kNow;
using SubscriptionTesting::World;

TEST(IdleIncome, RowsServeFromTheirLevelUpAndTheFirstAlsoBelowIt) {
    World ladder(R"({"a": {"key": "a", "CampaignLevel": 1}, "b": {"key": "b", "CampaignLevel": 10},
                     "c": {"key": "c", "CampaignLevel": 20}})");
    struct Case {
        int32_t level;
        const char* row;
    };
    // Both sides of each threshold are tried: 9 still gets row a and 10 already gets b. Above the
    // last threshold the last row keeps serving.
    for (const Case& c :
         {Case{1, "a"}, Case{9, "a"}, Case{10, "b"}, Case{19, "b"}, Case{20, "c"}, Case{500, "c"}}) {
        EXPECT_EQ(ladder.Idle().GetIdleChestConfigForLevel(c.level).Key(), c.row) << c.level;
    }
    World late(R"({"a": {"key": "a", "CampaignLevel": 5}, "b": {"key": "b", "CampaignLevel": 10}})");
    // Level 1 lies below the first row's 5, and that row serves it anyway, so no level is left
    // without a config.
    EXPECT_EQ(late.Idle().GetIdleChestConfigForLevel(1).Key(), "a");
    World single(R"({"only": {"key": "only", "CampaignLevel": 30}})");
    EXPECT_EQ(single.Idle().GetIdleChestConfigForLevel(1).Key(), "only");
    World empty("{}");
    // The World itself builds with an empty table; the exception is expected from Idle().
    EXPECT_THROW(empty.Idle(), Ember::GameDesignException);
}

TEST(IdleIncome, TheChestFillsByTheHourUpToTheHoursLimit) {
    World w;
    auto& idle = w.Idle();
    const auto& soft = w.Currency("gold");
    const auto& hard = w.Currency("gems");
    w.LastClaimed() = kNow;
    struct Case {
        int64_t seconds;
        int32_t soft;
    };
    // 60 an hour for at most 8 hours.
    for (const Case& c : {Case{2700, 45}, Case{10 * 3600, 480}, Case{59, 0}, Case{61, 1}}) {
        EXPECT_EQ(idle.GetAmount(soft, kNow + c.seconds), c.soft) << c.seconds;
    }
    EXPECT_EQ(idle.GetSecondsPassedFromLastClaim(kNow + 10 * 3600), 8 * 3600);
    EXPECT_EQ(idle.GetCurrentCurrencyMax(soft, kNow), 480);
    EXPECT_TRUE(idle.IsFull(soft, kNow + 8 * 3600));
    // One minute short of the limit holds 479 of 480.
    EXPECT_FALSE(idle.IsFull(soft, kNow + 8 * 3600 - 60));
    EXPECT_FLOAT_EQ(idle.GetPercentsFill(soft, kNow + 2 * 3600), 0.25F);
    // Gold alone being full is enough, although gems have no income.
    EXPECT_TRUE(idle.IsSomeFull(kNow + 9 * 3600));

    // No hard income: never full, never filling.
    EXPECT_EQ(idle.GetAmount(hard, kNow + 10 * 3600), 0);
    // With no income both the amount and the maximum are 0, so comparing the two alone would call
    // this chest full.
    EXPECT_FALSE(idle.IsFull(hard, kNow + 10 * 3600));
    EXPECT_EQ(idle.GetPercentsFill(hard, kNow + 10 * 3600), 0.0F);
    EXPECT_EQ(idle.GetIncomePerHour(w.Currency("badges_x4"), 1), 0);
    // A missing config yields no income instead of failing.
    EXPECT_EQ(idle.GetIncomePerHour(soft, nullptr), 0);

    // A claim time in the future counts as no time at all.
    w.LastClaimed() = kNow + 100;
    EXPECT_EQ(idle.GetSecondsPassedFromLastClaim(kNow), 0);
    EXPECT_EQ(idle.GetAmount(soft, kNow), 0);

    // A running VIP, or its trial, holds 12 hours.
    w.LastClaimed() = kNow;
    // The VIP ends at hour 11. At hour 10 the limit is 12 and all ten hours count, giving 600; at
    // exactly hour 11 it is back to 8, so the end time itself is already outside.
    w.VipData().SetSubscriptionEndTs("vipDemo", kNow + 11 * 3600);
    EXPECT_EQ(idle.GetHoursLimit(kNow + 10 * 3600), 12);
    EXPECT_EQ(idle.GetAmount(soft, kNow + 10 * 3600), 600);
    EXPECT_EQ(idle.GetHoursLimit(kNow + 11 * 3600), 8);
}

TEST(IdleIncome, ALevelChangeMovesTheRateAndOnlyWholeUnitsCount) {
    World w;
    auto& idle = w.Idle();
    w.LastClaimed() = kNow;
    EXPECT_EQ(idle.CurrentConfig()->Key(), "idle_1");
    w.locator.GetInstance<Meta::Managers::PlayerManager>()->SetCurrentLevel(12, false);
    // The same idle object must pick up the new level: 12 lies past the second row's start.
    EXPECT_EQ(idle.CurrentConfig()->Key(), "idle_10");
    // 7 an hour for 20 minutes is 2.33; 3 an hour for 30 minutes is 1.5.
    EXPECT_EQ(idle.GetAmount(w.Currency("gold"), kNow + 1200), 2);
    EXPECT_EQ(idle.GetAmount(w.Currency("gems"), kNow + 1800), 1);
    // An explicit level overrides the player's current 12 and looks up the row for level 3, which
    // has no gem income.
    EXPECT_EQ(idle.GetIncomePerHour(w.Currency("gems"), 3), 0);
}

TEST(IdleIncome, AClaimGrantsBothCurrenciesTellsTheQuestsThenTheBus) {
    World w;
    auto& idle = w.Idle();
    w.LastClaimed() = kNow;

    // Nothing earned yet: nothing happens.
    w.Idle().ClaimReward();
    EXPECT_TRUE(w.grants.empty());
    EXPECT_TRUE(w.Events<EventPassiveReward>().empty());
    // The claim time must stay put on an empty claim; moving it would throw away the part of a
    // unit already gathered.
    EXPECT_EQ(w.LastClaimed(), kNow);

    Model::Configs::QuestCriteriaCollectFromIdleChestConfig row;
    row.SetCurrencyId(std::string("gold"));
    Meta::Managers::CriteriaCheckerFactory factory;
    auto checker = factory.CreateChecker(Meta::Managers::CriteriaCheckerKind::CriteriaCollectFromIdleChest,
                                         "quest", "q", &row, 0, 100, "d", w.locator);
    checker->Initialize();
    // Starts at a value the callback cannot produce here, so a callback that never ran would not
    // pass for the expected 0.
    size_t publishedWhenCounted = 99;
    checker->SubscribeProgressChanged([&](const std::string&, const std::string&, int32_t, int32_t) {
        publishedWhenCounted = w.Events<EventPassiveReward>().size();
    });

    // 330 seconds at 60 an hour are 5.5 units, of which 5 are paid.
    const int64_t claimAt = kNow + 5 * 60 + 30;
    w.At(claimAt);
    idle.ClaimReward();

    ASSERT_EQ(w.grants.size(), 2U);
    EXPECT_EQ(w.grants[0].Currency, "gold");
    EXPECT_EQ(w.grants[0].Amount, 5);
    EXPECT_EQ(w.grants[1].Currency, "gems");
    // Once anything is earned both currencies are granted, even one whose amount is 0.
    EXPECT_EQ(w.grants[1].Amount, 0);
    for (const auto& grant : w.grants) {
        EXPECT_EQ(grant.Token, idle.Placement());
        EXPECT_EQ(grant.Category, std::optional<std::string>("passive"));
        EXPECT_EQ(grant.ItemId, std::nullopt);
    }
    EXPECT_EQ(w.Saved("gold"), 5);
    // The half minute not yet earned is lost.
    EXPECT_EQ(w.LastClaimed(), claimAt);
    EXPECT_EQ(checker->Progress(), 5);
    // No event was on the bus when the quest counted, so anything reacting to the event finds the
    // progress already updated.
    EXPECT_EQ(publishedWhenCounted, 0U);
    const auto events = w.Events<EventPassiveReward>();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->SoftRewardAmount, 5);
    EXPECT_EQ(events[0]->HardRewardAmount, 0);
    // The progress callback refers to locals of this test, so the checker is torn down while they
    // still exist.
    checker->TearDown();
}

TEST(IdleIncome, ANewPlayersChestStartsEmptyAtStartUp) {
    World w;
    w.Idle().InitializeSystem();
    EXPECT_EQ(w.LastClaimed(), kNow);
    w.At(kNow + 50);
    w.Idle().InitializeSystem();
    // The second start, 50 seconds later, keeps the first stamp. Stamping again would wipe the
    // income gathered between starts.
    EXPECT_EQ(w.LastClaimed(), kNow);
}

}  // namespace
