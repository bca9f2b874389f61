/*
 * Checks the subscription service at its time boundaries: adding time, claiming the daily bonus,
 * and the daily reset with its automatic bonuses and badge removal. Subscriptions are set up by
 * writing end times into the save section, after which the service is called and the section, the
 * recorded grants and the bus are compared. Claimed bonuses pass through the grant recorder, while
 * automatic ones show up as currency events. Several methods treat the exact second of a boundary
 * differently, so most offsets here are one second or zero on purpose.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SubscriptionFixture.h"
#include "meta/economy/VipEvents.h"
#include "meta/economy/processors/VipGetDailyBonusCommandProcessor.h"
#include "meta/economy/processors/VipMarkVisitedCommandProcessor.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/ICommandProcessor.h"

namespace {

using Meta::BusEvents::EventVipActivated;
using Meta::BusEvents::EventVipBonusTaken;
using SubscriptionTesting::kDay;
using SubscriptionTesting::kMidnight;
using SubscriptionTesting::kNow;
using SubscriptionTesting::World;

TEST(VipService, AddedTimeRunsOnFromTheEndOrStartsNowOnceLapsed) {
    struct Case {
        const char* name;
        // An offset of 0 means the end falls exactly on now, which is a different case from having
        // no end time.
        std::optional<int64_t> endOffset;  // none: never bought
        int64_t expectedEndOffset;
        bool visitedAfter;
    };
    // A running subscription is extended from its end: 500 + 3600 = 4100. One that ended 10
    // seconds ago starts from now and gives 3600, not 3590, and loses its visited mark. Ending
    // exactly now still counts as running, which shows only in the mark being kept.
    for (const Case& c : {Case{"running", 500, 4100, true}, Case{"ended 10 s ago", -10, 3600, false},
                          Case{"ends now", 0, 3600, true}, Case{"never bought", std::nullopt, 3600, false}}) {
        SCOPED_TRACE(c.name);
        World w;
        if (c.endOffset) {
            w.VipData().SetSubscriptionEndTs("vip", kNow + *c.endOffset);
            w.VipData().SetSubscriptionVisit("vip", true);
        }

        w.Vip().AddSubscriptionDuration("vip", 3600);

        EXPECT_EQ(w.Vip().GetEndTs("vip"), kNow + c.expectedEndOffset);
        // A first purchase stores an explicit unvisited mark, so the key exists even when the
        // answer is false.
        EXPECT_TRUE(w.VipData().SubscriptionVisitStatus.ContainsKey("vip"));
        EXPECT_EQ(w.VipData().IsSubscriptionVisited("vip"), c.visitedAfter);
        EXPECT_EQ(*w.VipData().Get("vip").Key, "vip");
        const auto events = w.Events<EventVipActivated>();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0]->SubscriptionKey, "vip");
        EXPECT_EQ(events[0]->EndTs, kNow + c.expectedEndOffset);
    }
}

TEST(VipService, TheEndSecondIsNoLongerASubscriptionButStillPaysItsBonuses) {
    World w;
    w.VipData().SetSubscriptionEndTs("vip", kNow);
    w.VipData().SetSubscriptionEndTs("daruv", kNow + 1);
    // The end second itself is excluded here but included in the bonus checks below. With an end
    // of kNow, the subscription is over at kNow while its bonuses can still be claimed.
    EXPECT_FALSE(w.Vip().IsSubscription(kNow));
    EXPECT_TRUE(w.Vip().IsSubscription(kNow - 1));
    EXPECT_TRUE(w.Vip().IsDaruvSubscription(kNow));
    EXPECT_FALSE(w.Vip().IsDaruvSubscription(kNow + 1));
    EXPECT_TRUE(w.Vip().HasDailyBonus(kNow));
    EXPECT_TRUE(w.Vip().HasAutoBonus(kNow));
    w.Vip().TryGetBonus("vip");
    // Two grants, one for each reward in the active VIP list.
    EXPECT_EQ(w.grants.size(), 2U);

    // Trials count as subscriptions too.
    World trial;
    // A separate world, because the paid keys above would answer yes by themselves and hide what
    // the trials contribute.
    trial.VipData().SetSubscriptionEndTs("vipDemo", kNow + 1);
    trial.VipData().SetSubscriptionEndTs("daruvDemo", kNow + 1);
    EXPECT_TRUE(trial.Vip().IsSubscription(kNow));
    EXPECT_TRUE(trial.Vip().IsDaruvSubscription(kNow));
    EXPECT_FALSE(trial.Vip().HasDailyBonus(kNow));
    EXPECT_FALSE(trial.Vip().HasAutoBonus(kNow));
}

TEST(VipService, TheDailyBonusIsQueuedOncePerUtcDay) {
    World w;
    w.VipData().SetSubscriptionEndTs("vip", kNow + 10 * kDay);
    w.Vip().TryGetBonus("vip");

    ASSERT_EQ(w.grants.size(), 2U);
    // The grants follow the order of the active VIP list: gems first, then gold.
    EXPECT_EQ(w.grants[0].Currency, "gems");
    EXPECT_EQ(w.grants[0].Amount, 50);
    EXPECT_EQ(w.grants[1].Currency, "gold");
    EXPECT_EQ(w.grants[1].Amount, 100);
    for (const auto& grant : w.grants) {
        EXPECT_EQ(grant.Token, w.Vip().Placement());
        EXPECT_EQ(grant.Category, std::optional<std::string>("vip"));
        EXPECT_EQ(grant.ItemId, std::nullopt);
    }
    EXPECT_NE(w.Vip().Placement(), w.Vip().DemoPlacement());
    EXPECT_EQ(w.Saved("gems"), 50);
    // The stored time is when the next bonus falls due, the coming midnight, and not the moment of
    // the claim.
    EXPECT_EQ(w.VipData().Get("vip").DailyBonusTs, kMidnight);
    ASSERT_EQ(w.Events<EventVipBonusTaken>().size(), 1U);
    EXPECT_EQ(w.Events<EventVipBonusTaken>()[0]->SubscriptionKey, "vip");

    // Later the same day: nothing at all.
    w.At(kMidnight - 1);
    // Counting all messages, not just bonus events, shows that the refused claim published nothing
    // whatsoever.
    const size_t published = w.bus->messages.size();
    w.Vip().TryGetBonus("vip");
    EXPECT_EQ(w.grants.size(), 2U);
    EXPECT_EQ(w.bus->messages.size(), published);

    // The bonus is due again only after midnight, yet a claim at midnight itself is granted.
    EXPECT_FALSE(w.Vip().HasDailyBonus(kMidnight));
    EXPECT_TRUE(w.Vip().HasDailyBonus(kMidnight + 1));
    w.At(kMidnight);
    w.Vip().TryGetBonus("vip");
    EXPECT_EQ(w.grants.size(), 4U);
    // The next due time is the midnight after the claim, so a claim at midnight itself moves it by
    // a full day.
    EXPECT_EQ(w.VipData().Get("vip").DailyBonusTs, kMidnight + kDay);
}

TEST(VipService, TrialAndEndedSubscriptionClaims) {
    World w;
    w.VipData().SetSubscriptionEndTs("vipDemo", kNow + 100);
    w.VipData().SetSubscriptionEndTs("daruv", kNow - 1);

    // A trial has no reward list: it only moves its time and tells.
    w.Vip().TryGetBonus("vipDemo");
    EXPECT_TRUE(w.grants.empty());
    // The due time advances although nothing was paid, and the event is published as for a paid
    // claim.
    EXPECT_EQ(w.VipData().Get("vipDemo").DailyBonusTs, kMidnight);
    ASSERT_EQ(w.Events<EventVipBonusTaken>().size(), 1U);
    EXPECT_EQ(w.Events<EventVipBonusTaken>()[0]->SubscriptionKey, "vipDemo");

    // Ended, or never bought: silently nothing, and nothing stored.
    const size_t published = w.bus->messages.size();
    w.Vip().TryGetBonus("daruv");
    w.Vip().TryGetBonus("vip");
    EXPECT_TRUE(w.grants.empty());
    EXPECT_EQ(w.bus->messages.size(), published);
    EXPECT_EQ(w.VipData().Get("daruv").DailyBonusTs, 0);
    // Looking up a key that was never bought must not create an entry, since that would alter the
    // saved section.
    EXPECT_FALSE(w.VipData().SubscriptionEndTs.ContainsKey("vip"));
}

TEST(VipService, TheDailyResetPaysTheAutomaticBonusesThenTakesTheBadges) {
    World w;
    w.VipData().SetSubscriptionEndTs("vip", kNow + 10 * kDay);
    w.VipData().SetSubscriptionEndTs("daruv", kNow - 1);
    w.VipData().SetSubscriptionEndTs("daruvDemo", kNow + 10 * kDay);
    w.Saved("badges_x4") = 6;
    // No daily times have been stored yet, so the first reset is due straight away.
    EXPECT_TRUE(w.Vip().IsNewDay(kNow));

    w.Vip().ProcessNewDay(kNow);

    const auto events = w.bus->CurrencyEvents();
    // The order is fixed: automatic bonuses first, then the badges. The reset adds 5 gems and
    // takes all 6 badges, and no third event appears.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].Currency, "gems");
    EXPECT_EQ(events[0].ChangeCount, 5);
    EXPECT_EQ(events[0].Category, std::optional<std::string>("vip_reward"));
    EXPECT_EQ(events[0].ItemId, std::nullopt);
    // The lapsed Daruv gets no automatic bonus; its trial does not keep the badges.
    EXPECT_EQ(events[1].Currency, "badges_x4");
    EXPECT_EQ(events[1].ChangeCount, -6);
    EXPECT_EQ(events[1].Category, std::optional<std::string>("vip_subscription_ends"));
    EXPECT_EQ(events[1].ItemId, std::optional<std::string>("daruv"));
    EXPECT_EQ(w.Saved("badges_x4"), 0);
    // Automatic bonuses change the balance directly instead of going through the delayed grants,
    // so the recorder stays empty.
    EXPECT_TRUE(w.grants.empty());
    EXPECT_EQ(w.VipData().Get("vip").DailyAutoBonusTs, kMidnight);
    // The lapsed subscription is skipped altogether, so its due time stays at 0.
    EXPECT_EQ(w.VipData().Get("daruv").DailyAutoBonusTs, 0);
    EXPECT_EQ(w.VipData().DailyActionsTs, kMidnight);
    EXPECT_FALSE(w.Vip().IsNewDay(kNow + 1));
    // At midnight itself the two questions disagree: IsNewDay is already true while IsDailyAction
    // is not yet.
    EXPECT_FALSE(w.Vip().IsDailyAction(kMidnight));
    EXPECT_TRUE(w.Vip().IsNewDay(kMidnight));
}

TEST(VipService, TheAutomaticBonusGoesVipThenDaruvAndIsCutAtTheLimit) {
    World w;
    w.VipData().SetSubscriptionEndTs("vip", kNow + kDay);
    w.VipData().SetSubscriptionEndTs("daruv", kNow + kDay);
    // Marks the daily actions as done until midnight, so the first call exercises the automatic
    // bonuses alone.
    w.VipData().DailyActionsTs = kMidnight;
    w.Saved("gems") = 100;
    w.Saved("badges_x4") = 2;

    w.Vip().ProcessNewDay(kNow);

    const auto events = w.bus->CurrencyEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].Currency, "gems");
    // At the limit the event is still published, with a change of 0, and the due time moves on as
    // if the gems had been paid.
    EXPECT_EQ(events[0].ChangeCount, 0);
    EXPECT_EQ(events[1].Currency, "gold");
    EXPECT_EQ(events[1].ChangeCount, 7);
    EXPECT_EQ(w.Saved("gems"), 100);
    EXPECT_EQ(w.Saved("badges_x4"), 2);
    EXPECT_EQ(w.VipData().Get("vip").DailyAutoBonusTs, kMidnight);
    EXPECT_EQ(w.VipData().Get("daruv").DailyAutoBonusTs, kMidnight);

    // With the paid Daruv running the daily actions keep the badges and still move on.
    w.At(kMidnight + 5);
    w.Vip().ProcessNewDay(kMidnight + 5);
    EXPECT_EQ(w.Saved("badges_x4"), 2);
    EXPECT_EQ(w.Saved("gems"), 100);
    // Five seconds after midnight the actions are due again. The stored time moves one day on from
    // kMidnight, even though the badges were left in place.
    EXPECT_EQ(w.VipData().DailyActionsTs, kMidnight + kDay);
}

TEST(VipService, KeysNeverBoughtReadAsNothingAndTheMarksCommandMarksEachKey) {
    World w;
    Meta::CommandProcessor::CommandsRegistration::RegisterCommands(w.locator);
    EXPECT_EQ(w.Vip().GetEndTs("daruv"), 0);
    EXPECT_FALSE(w.Vip().IsSubscriptionVisited());
    // Checked after the two reads above, to show that asking about unknown keys leaves both maps
    // empty.
    EXPECT_EQ(w.VipData().SubscriptionEndTs.Count(), 0);
    EXPECT_EQ(w.VipData().SubscriptionVisitStatus.Count(), 0);

    using Meta::CommandProcessor::ICommandProcessor;
    using Meta::CommandProcessor::Commands::Subscription::VipMarkVisitedCommand;
    auto marks = w.locator.GetInstance<ICommandProcessor<VipMarkVisitedCommand>>();
    EXPECT_TRUE(marks->Process(VipMarkVisitedCommand({"daruv", "vipDemo"})).IsCompleted());
    // The question without a key is already answered with yes, although vip itself has no mark.
    EXPECT_TRUE(w.Vip().IsSubscriptionVisited());
    std::vector<std::string> keys;
    for (const auto& entry : w.VipData().SubscriptionVisitStatus)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"daruv", "vipDemo"}));

    // A claim without a key is refused before anything happens.
    using Meta::CommandProcessor::Commands::Subscription::VipGetDailyBonusCommand;
    auto bonus = w.locator.GetInstance<ICommandProcessor<VipGetDailyBonusCommand>>();
    // The missing key is thrown straight out of Process and not delivered through the returned
    // task.
    EXPECT_THROW(bonus->Process(VipGetDailyBonusCommand(std::nullopt)), Ember::ArgumentNullException);
}

TEST(VipService, OfferRowsReachTheServiceAndTheTrialsShareOneToken) {
    World a;
    World b;
    auto vip = a.locator.GetInstance<Meta::Managers::IVipService>();
    // The interface and the concrete class resolve to one object. The cast turns the concrete
    // pointer into the interface pointer, so that the two addresses can be compared.
    EXPECT_EQ(vip.get(), static_cast<Meta::Managers::IVipService*>(&a.Vip()));
    vip->AddSubscriptionDuration("vipDemo", 60);
    EXPECT_EQ(a.Vip().GetEndTs("vipDemo"), kNow + 60);
    // The trial token is the same in two independent worlds, while each service has its own token
    // for paid subscriptions.
    EXPECT_EQ(vip->DemoPlacement(), b.Vip().DemoPlacement());
    EXPECT_NE(a.Vip().Placement(), b.Vip().Placement());
}

}  // namespace
