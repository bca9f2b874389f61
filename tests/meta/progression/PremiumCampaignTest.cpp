// The premium campaign over small tables: set_a (targets 5 to 45, out of table order) leads by
// offer_b to set_b, set_three has three tasks and no follow-up, set_dangling names a missing
// offer. The campaign has 45 levels and the offer registry is the real one.

#include "meta/progression/PremiumCampaignService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleRewardsFixture.h"
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/PremiumCampaignTaskConfig.h"
#include "config/economy/PremiumCampaignTaskSetConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/PremiumCampaignEvents.h"
#include "records/economy/OfferData.h"
#include "records/progression/PremiumCampaignRewardsServiceSaveData.h"
#include "records/progression/ProgressionCommands.h"

namespace {

using Meta::BusEvents::PremiumCampaign::EventPremiumCampaignNewTaskSetActivated;
using Meta::BusEvents::PremiumCampaign::EventPremiumCampaignRewardGathered;
using Meta::BusEvents::PremiumCampaign::EventPremiumCampaignSetBought;
using Meta::CommandProcessor::Commands::PremiumCampaignRewards::PremiumCampaignGatherRewardCommand;
using Meta::Managers::PremiumCampaignService;
using Meta::Managers::SaveData::PremiumCampaignRewardsServiceSaveData;

// Builds the campaign table as JSON with the levels 1 to the given count under the keys c1, c2 and
// so on. The comma goes before each row but the first, so a count of 0 still gives a valid empty
// object.
std::string Campaign(int32_t levels) {
    std::string rows = "{";
    for (int32_t i = 1; i <= levels; ++i) {
        rows += (i > 1 ? "," : "") + std::string("\"c") + std::to_string(i) + "\": {\"Key\": \"c" + std::to_string(i) +
                "\", \"Level\": " + std::to_string(i) + "}";
    }
    return rows + "}";
}

// One row without surrounding braces, to be joined with commas by the caller. Key and set are
// inserted unescaped, so they must not hold quotes or backslashes.
std::string OfferRow(const std::string& key, const std::string& set) {
    return "\"" + key + "\": {\"Key\": \"" + key + "\", \"PremiumCampaignTaskSetId\": \"" + set +
           "\", \"AnalyticsCategory\": \"premium_campaign\", \"CriteriaId\": \"\", \"SkuId\": \"sku\", "
           "\"PriceCurrencyId\": \"\", \"PriceCurrencyAmount\": 0, \"PurchaseCounterId\": \"\", \"IsPromoFlag\": false}";
}

// The player starts on campaign level 16, which means 15 completed levels. In set_a that reaches
// the targets 5 and 15 and leaves 25, 35 and 45 open; tests that need a finished set move to level
// 45 first.
struct Premium : RewardTesting::World {
    Premium() : RewardTesting::World(16) {
        config.SetTable("campaign", Campaign(45));
        config.SetTable("premiumCampaignTaskSet", R"({
          "set_a": {"Key": "set_a", "NextOfferId": "offer_b"},
          "set_b": {"Key": "set_b", "NextOfferId": ""},
          "set_three": {"Key": "set_three", "NextOfferId": ""},
          "set_dangling": {"Key": "set_dangling", "NextOfferId": "offer_missing"}})");
        config.SetTable("premiumCampaignTask", R"({
          "a15": {"Key": "a15", "TargetCampaignLevel": 15, "GemsAmount": 20, "PremiumCampaignTaskSetId": "set_a"},
          "a5": {"Key": "a5", "TargetCampaignLevel": 5, "GemsAmount": 10, "PremiumCampaignTaskSetId": "set_a"},
          "a25": {"Key": "a25", "TargetCampaignLevel": 25, "GemsAmount": 30, "PremiumCampaignTaskSetId": "set_a"},
          "a45": {"Key": "a45", "TargetCampaignLevel": 45, "GemsAmount": 50, "PremiumCampaignTaskSetId": "set_a"},
          "a35": {"Key": "a35", "TargetCampaignLevel": 35, "GemsAmount": 40, "PremiumCampaignTaskSetId": "set_a"},
          "b10": {"Key": "b10", "TargetCampaignLevel": 10, "GemsAmount": 7, "PremiumCampaignTaskSetId": "set_b"},
          "t1": {"Key": "t1", "TargetCampaignLevel": 1, "GemsAmount": 1, "PremiumCampaignTaskSetId": "set_three"},
          "t2": {"Key": "t2", "TargetCampaignLevel": 2, "GemsAmount": 2, "PremiumCampaignTaskSetId": "set_three"},
          "t3": {"Key": "t3", "TargetCampaignLevel": 3, "GemsAmount": 3, "PremiumCampaignTaskSetId": "set_three"},
          "d1": {"Key": "d1", "TargetCampaignLevel": 1, "GemsAmount": 9, "PremiumCampaignTaskSetId": "set_dangling"}})");
        config.SetTable("offerPremiumCampaign", "{" + OfferRow("offer_a", "set_a") + "," +
                                                    OfferRow("offer_b", "set_b") + "}");
        locator.RegisterInterface<Meta::Managers::IOfferService, Meta::Managers::OfferService>();
        locator.Register<PremiumCampaignService>();
        locator.RegisterInterface<Meta::Managers::IPremiumCampaignService, PremiumCampaignService>();
    }

    // The recorded offer events hold the offers, which hold the services that hold the bus.
    ~Premium() { bus->messages.clear(); }

    PremiumCampaignService& Service() { return *locator.GetInstance<PremiumCampaignService>(); }
    PremiumCampaignRewardsServiceSaveData& Data() { return Section<PremiumCampaignRewardsServiceSaveData>(); }
    Meta::Managers::OfferService& Offers() { return *locator.GetInstance<Meta::Managers::OfferService>(); }
    int32_t Gems() { return Wallet().Get(Currency("gems")); }
    void AtLevel(int32_t level) { locator.GetInstance<Meta::Managers::PlayerManager>()->SetCurrentLevel(level, true); }
    // Builds the offer from its config row and adds it with -1 as its expiry, the same value
    // GetExpired reports for the follow-up offer. Adding an offer also activates the task set it
    // names. The key needs a row in the offer table, because the pointer is used unchecked.
    void AddOffer(const std::string& key) {
        const auto* row = config->OfferPremiumCampaignTable()->Item(key);
        Offers().Add(row->CreateOffer(locator, std::make_shared<Meta::Managers::SaveData::OfferData>(key, 0)), -1);
    }
    // Collects the recorded events of exactly type E in the order they were published. The results
    // are pointers into the bus record, so do not use them after its messages are cleared.
    template <class E>
    std::vector<const E*> Events() const {
        std::vector<const E*> events;
        for (const auto& m : bus->messages) {
            if (m.Type == typeid(E)) events.push_back(static_cast<const E*>(m.Event));
        }
        return events;
    }
    // Catches only E and returns its message. An exception of another type passes through and
    // fails the test, and a call that does not throw gives "no error".
    template <class E, class F>
    static std::string ErrorOf(F&& f) {
        try {
            f();
        } catch (const E& error) {
            return error.what();
        }
        return "no error";
    }
};

// Reward levels are indexes from 0 into the tasks sorted by target. With 15 completed levels the
// target of 15 is just met, so the current level is index 1. Availability does not depend on the
// purchase; only claiming does.
TEST(PremiumCampaign, ExperienceIsTheCompletedCampaignLevels) {
    Premium w;
    w.Service().ActivateNewTaskSet("set_a");
    std::vector<std::string> keys;
    for (const auto* task : w.Service().GetTasks()) keys.push_back(task->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"a5", "a15", "a25", "a35", "a45"}));

    EXPECT_EQ(w.Service().GetCurrentExperience(), 15);
    EXPECT_EQ(w.Service().GetCurrentLevel(), 1);
    EXPECT_TRUE(w.Service().IsRewardAvailable(0));
    EXPECT_TRUE(w.Service().IsRewardAvailable(1));
    EXPECT_FALSE(w.Service().IsRewardAvailable(2));
    EXPECT_EQ(w.Service().CountEligibleRewards(), 2);
    EXPECT_TRUE(w.Service().IsAnyRewardAvailable());
    // This is the experience gained since the current target: 15 - 15 = 0.
    EXPECT_EQ(w.Service().GetCurrentLevelExperience(), 0);
    // The next target after index 1 is 25. The last index has no successor and gives its own
    // target, 45, while indexes outside 0..4 give -1.
    EXPECT_EQ(w.Service().GetExperienceForNextLevel(1), 25);
    EXPECT_EQ(w.Service().GetExperienceForNextLevel(4), 45);
    EXPECT_EQ(w.Service().GetExperienceForLevel(5), -1);
    EXPECT_EQ(w.Service().GetExperienceForLevel(-1), -1);

    w.AtLevel(5);
    // On level 5 only four levels are completed, one short of the first target, so no index is
    // reached and the answer is -1.
    EXPECT_EQ(w.Service().GetCurrentLevel(), -1);
    EXPECT_EQ(w.Service().CountEligibleRewards(), 0);
    EXPECT_FALSE(w.Service().IsAnyRewardAvailable());

    // Standing on the last level counts as completing it.
    w.AtLevel(45);
    EXPECT_EQ(w.Service().GetCurrentExperience(), 45);
    EXPECT_EQ(w.Service().GetCurrentLevel(), 4);
    EXPECT_TRUE(w.Service().IsAllRewardsAvailable());
    w.Service().BuyCurrentTaskSet();
    w.Service().GatherReward(2);
    // One claimed reward is enough to end "all available"; the other four still count as eligible.
    EXPECT_FALSE(w.Service().IsAllRewardsAvailable());
    EXPECT_EQ(w.Service().CountEligibleRewards(), 4);
}

// Each refusal is followed by a check that gems and claims did not move. The order of the steps
// matters: the purchase has to come first, since without it even a reached reward is refused.
TEST(PremiumCampaign, AClaimPaysItsTaskOnceAndOnlyWhenReached) {
    Premium w;
    w.Service().ActivateNewTaskSet("set_a");
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { w.Service().GatherReward(0); }),
              "Premium Campaign not bought!");
    w.Service().BuyCurrentTaskSet();
    EXPECT_EQ(w.Events<EventPremiumCampaignSetBought>().size(), 1U);
    EXPECT_TRUE(w.Service().IsBought());

    const int32_t gems = w.Gems();
    // Not reached, and outside the set: refused without change.
    EXPECT_THROW(w.Run(PremiumCampaignGatherRewardCommand(2)), Ember::GameLogicMetaException);
    // set_a has the indexes 0 to 4, so 5 and -1 are out of range and raise a different error from
    // index 2, which exists but needs 25 completed levels against 15.
    EXPECT_THROW(w.Run(PremiumCampaignGatherRewardCommand(5)), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(w.Run(PremiumCampaignGatherRewardCommand(-1)), Ember::ArgumentOutOfRangeException);
    EXPECT_EQ(w.Gems(), gems);
    EXPECT_TRUE(w.Data().GatheredRewards.empty());

    w.Run(PremiumCampaignGatherRewardCommand(1));
    // Index 1 is a15 in sorted order and pays 20; in table order it would be a5 with 10.
    EXPECT_EQ(w.Gems(), gems + 20);
    EXPECT_TRUE(w.Service().IsRewardGathered(1));
    const auto gathered = w.Events<EventPremiumCampaignRewardGathered>();
    ASSERT_EQ(gathered.size(), 1U);
    EXPECT_EQ(gathered[0]->Level, 1);
    EXPECT_FALSE(gathered[0]->IsAllRewardsGathered);
    // The repeated claim fails with the set and level in its message, and the balance stays at the
    // single payment.
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { w.Run(PremiumCampaignGatherRewardCommand(1)); }),
              "Premium Campaign reward is already gathered, key set_a, level 1");
    EXPECT_EQ(w.Gems(), gems + 20);
}

// Adding offer_a is what makes set_a current; no test call activates it directly. The purchase has
// to follow, as a newly activated set is not bought.
TEST(PremiumCampaign, TheLastClaimAddsTheNextOfferWhichStartsTheNextSet) {
    Premium w;
    w.AtLevel(45);
    w.AddOffer("offer_a");
    EXPECT_EQ(w.Data().CurrentTaskSetKey, "set_a");
    w.Service().BuyCurrentTaskSet();
    const int32_t gems = w.Gems();
    // Claims may come in any order, and the set ends with the fifth one whichever index it is. The
    // payments are 50, 10, 40, 20 and 30, together 150.
    for (int32_t level : {4, 0, 3, 1, 2}) w.Run(PremiumCampaignGatherRewardCommand(level));

    EXPECT_EQ(w.Gems(), gems + 150);
    const auto gathered = w.Events<EventPremiumCampaignRewardGathered>();
    ASSERT_EQ(gathered.size(), 5U);
    EXPECT_FALSE(gathered[3]->IsAllRewardsGathered);
    EXPECT_TRUE(gathered[4]->IsAllRewardsGathered);
    EXPECT_NE(w.Offers().GetOffer("offer_b"), nullptr);
    EXPECT_EQ(w.Offers().GetExpired("offer_b"), -1);
    // The next set starts in the same command, nothing bought or gathered.
    EXPECT_EQ(w.Data().CurrentTaskSetKey, "set_b");
    EXPECT_FALSE(w.Data().IsCurrentTaskSetBought);
    EXPECT_TRUE(w.Data().GatheredRewards.empty());
    const auto activated = w.Events<EventPremiumCampaignNewTaskSetActivated>();
    // The first activation came from offer_a during setup, the second from offer_b during the last
    // claim.
    ASSERT_EQ(activated.size(), 2U);
    EXPECT_EQ(activated[1]->TaskSet->Key(), "set_b");
    ASSERT_EQ(w.Service().GetTasks().size(), 1U);
    EXPECT_EQ(w.Service().GetTasks()[0]->Key(), "b10");
}

// Indexes are checked against the current set's own size: 3 is valid in set_a but out of range
// here. With no next offer to add, the finished set stays current and bought, and it has nothing
// left to claim.
TEST(PremiumCampaign, ASetWithoutFollowUpStaysCurrentOnceFinished) {
    Premium w;
    w.AtLevel(45);
    w.Service().ActivateNewTaskSet("set_three");
    w.Service().BuyCurrentTaskSet();
    EXPECT_EQ(w.Service().GetNextTasks(), nullptr);
    EXPECT_EQ(w.Service().GetCurrentLevel(), 2);
    EXPECT_THROW(w.Service().GatherReward(3), Ember::ArgumentOutOfRangeException);
    for (int32_t level : {0, 1, 2}) w.Service().GatherReward(level);
    EXPECT_TRUE(w.Events<EventPremiumCampaignRewardGathered>().back()->IsAllRewardsGathered);
    EXPECT_EQ(w.Data().CurrentTaskSetKey, "set_three");
    EXPECT_TRUE(w.Data().IsCurrentTaskSetBought);
    EXPECT_EQ(w.Service().CountEligibleRewards(), 0);
}

// The section is written directly to imitate a save in which all five rewards were claimed but the
// next offer was never added. Start-up then does what the last claim would have done, and set_b
// becomes current.
TEST(PremiumCampaign, AtStartUpAFinishedSetRetriesItsNextOfferOnce) {
    Premium w;
    w.Data().CurrentTaskSetKey = "set_a";
    w.Data().GatheredRewards = {0, 1, 2, 3, 4};
    w.Service().InitializeSystem();
    EXPECT_EQ(w.Data().CurrentTaskSetKey, "set_b");
    EXPECT_NE(w.Offers().GetOffer("offer_b"), nullptr);

    // The offer already held is not added again and activates nothing.
    Premium held;
    // The offer has to be added before the section is seeded: adding it activates set_b, and the
    // next lines put set_a back as the finished set. That activation is the one event counted
    // below, so start-up must not publish a second.
    held.AddOffer("offer_b");
    held.Data().CurrentTaskSetKey = "set_a";
    held.Data().GatheredRewards = {0, 1, 2, 3, 4};
    held.Service().InitializeSystem();
    EXPECT_EQ(held.Data().CurrentTaskSetKey, "set_a");
    EXPECT_EQ(held.Events<EventPremiumCampaignNewTaskSetActivated>().size(), 1U);

    // An unfinished set is only loaded; the cache never writes the section.
    Premium open;
    open.Data().CurrentTaskSetKey = "set_a";
    open.Service().InitializeSystem();
    // The answer is index 1 because 15 completed levels reach the targets 5 and 15, which shows
    // that the tasks were loaded.
    EXPECT_EQ(open.Service().GetCurrentLevel(), 1);
    EXPECT_EQ(open.Data().CurrentTaskSetKey, "set_a");
    EXPECT_EQ(open.Offers().GetOffer("offer_b"), nullptr);
}

// A failed activation must leave the section without a current set, and asking for the level in
// that state is an error rather than -1.
TEST(PremiumCampaign, UnknownSetsAndOffersFailBeforeAnyChange) {
    Premium w;
    EXPECT_EQ(w.ErrorOf<Ember::ArgumentException>([&] { w.Service().ActivateNewTaskSet("nope"); }),
              "No task set with id: nope found");
    EXPECT_FALSE(w.Data().CurrentTaskSetKey.has_value());
    EXPECT_THROW(w.Service().GetCurrentLevel(), Ember::ArgumentException);

    // A stored key whose row is gone fails in the same way as an unknown key passed to
    // ActivateNewTaskSet, but only when the tasks are requested.
    w.Data().CurrentTaskSetKey = "gone";
    EXPECT_EQ(w.ErrorOf<Ember::ArgumentException>([&] { (void)w.Service().GetTasks(); }),
              "No task set with id: gone found");

    // The claim that ends a set looks its next offer up before paying.
    w.Service().ActivateNewTaskSet("set_dangling");
    // The set has one task, so claiming index 0 is already the claim that ends it. The missing
    // offer stops the claim with gems, claims and events unchanged, which leaves the reward open
    // for another try.
    w.Service().BuyCurrentTaskSet();
    const int32_t gems = w.Gems();
    EXPECT_EQ(w.ErrorOf<Ember::ArgumentException>([&] { w.Service().GatherReward(0); }),
              "No offer set with id: offer_missing found");
    EXPECT_EQ(w.Gems(), gems);
    EXPECT_TRUE(w.Data().GatheredRewards.empty());
    EXPECT_TRUE(w.Events<EventPremiumCampaignRewardGathered>().empty());
}

}  // namespace
