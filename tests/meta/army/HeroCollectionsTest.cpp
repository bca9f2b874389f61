/*
 * Checks how hero levels turn into completed collection tasks, claims, bonuses and an open
 * feature, with the collection service running over small tables. Levels set through the hero
 * manager decide which tasks are complete; a claim pays them into the wallet, sends an event and
 * saves an index, and from then on their bonuses count. The tests watch these steps through the
 * recorded bus events, the wallet and the save section. The later tests cover the bonus text, the
 * hash and file round trip of the section, its default files and the claim command run through the
 * journal.
 */
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "base/Exceptions.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/HeroCollectionConfig.h"
#include "config/economy/HeroCollectionTaskConfig.h"
#include "meta/army/HeroCollectionEvents.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/JournalHelper.h"
#include "records/army/HeroCollectionSaveData.h"
#include "records/army/HeroTalentSaveData.h"
#include "records/army/PlayerData.h"
#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Army::HeroCollectionBonusStruct;
using Meta::Managers::EventHeroCollectionRewardClaimed;
using Meta::Managers::HeroCollectionService;
using Meta::Managers::SaveData::HeroCollection::HeroCollectionSaveData;
namespace SaveDataFile = Meta::Managers::SaveData::SaveDataFile;

// col1 (a, b; Order 2): targets 15, 5, 10 in table order. col2 (c; Order 1): targets 3, 1, 1.
// empty names a set without heroes, missing a set without row; both have tasks of target 1.
struct Collections : HeroTesting::Heroes {
    // The base constructor has already filled the hero and level tables, so these calls replace
    // its rows. Keep table changes here, before a test first asks for a service. Passing true
    // leaves out the two recorders, so that a lookup finds the working talent and collection
    // services.
    Collections() : Heroes(true) {
        config.SetTable("hero", R"({"a": {"Key": "a", "SquadInfoName": "a"}, "b": {"Key": "b", "SquadInfoName": "b"},
                                    "c": {"Key": "c", "SquadInfoName": "c"}})");
        // There are no level rows here, and HeroesManager::BoundsForLevel fails for a level
        // without one. Set levels with false as the last argument, as Levels() does, so that no
        // shards are spent.
        config.SetTable("heroLevel", "{}");
        config.SetTable("heroSet", R"({"set1": {"Key": "set1"}, "set2": {"Key": "set2"}, "none_set": {"Key": "none_set"}})");
        // The size of a set is the target of its tasks: a col1 task needs both a and b at its
        // TargetLevel, a col2 task needs just c.
        config.SetTable("heroSetNested", R"({
          "n1": {"Key": "n1", "SetId": "set1", "HeroId": "a"},
          "n2": {"Key": "n2", "SetId": "set1", "HeroId": "b"},
          "n3": {"Key": "n3", "SetId": "set2", "HeroId": "c"}
        })");
        // Order runs against the table order for col1 and col2, so a list that follows it starts
        // with col2. The row named empty has the lowest Order and would shift the indexes of the
        // others if it were counted.
        config.SetTable("heroCollection", R"({
          "col1": {"Key": "col1", "HeroSetId": "set1", "Order": 2},
          "col2": {"Key": "col2", "HeroSetId": "set2", "Order": 1},
          "empty": {"Key": "empty", "HeroSetId": "none_set", "Order": 0},
          "missing": {"Key": "missing", "HeroSetId": "nope", "Order": 3}
        })");
        // The ladder follows TargetLevel, not the row order, so col1 reads k5, k10, k15. A bonus
        // left out of a row counts as 0: k5 adds 2.5 damage and no health. The amounts of e1 and
        // x1 are large, so they would stand out in any sum they entered.
        config.SetTable("heroCollectionTask", R"({
          "k15": {"Key": "k15", "HeroCollectionId": "col1", "TargetLevel": 15, "RewardCurrencyId": "gold", "RewardAmount": 30, "HealthBonus": 1},
          "k5": {"Key": "k5", "HeroCollectionId": "col1", "TargetLevel": 5, "RewardCurrencyId": "gold", "RewardAmount": 10, "DamageBonus": 2.5},
          "k10": {"Key": "k10", "HeroCollectionId": "col1", "TargetLevel": 10, "RewardCurrencyId": "gems", "RewardAmount": 20, "DamageBonus": 5},
          "m3": {"Key": "m3", "HeroCollectionId": "col2", "TargetLevel": 3, "RewardCurrencyId": "gold", "RewardAmount": 7, "HealthBonus": 0.25},
          "m1x": {"Key": "m1x", "HeroCollectionId": "col2", "TargetLevel": 1, "RewardCurrencyId": "gold", "RewardAmount": 1, "HealthBonus": 0.1},
          "m1y": {"Key": "m1y", "HeroCollectionId": "col2", "TargetLevel": 1, "RewardCurrencyId": "gold", "RewardAmount": 2, "HealthBonus": 0.2},
          "e1": {"Key": "e1", "HeroCollectionId": "empty", "TargetLevel": 1, "RewardCurrencyId": "gold", "RewardAmount": 100, "HealthBonus": 50},
          "x1": {"Key": "x1", "HeroCollectionId": "missing", "TargetLevel": 1, "RewardCurrencyId": "gold", "RewardAmount": 100, "HealthBonus": 50}
        })");
    }

    HeroCollectionService& Service() { return *locator.GetInstance<HeroCollectionService>(); }
    // This name hides the base's Saved, which gives a wallet amount by currency. The using line
    // below brings it back, so Saved() is the section and Saved("gold") the amount.
    HeroCollectionSaveData& Saved() { return Section<HeroCollectionSaveData>(); }
    using Economy::Saved;
    bool FeatureOpen() {
        return locator.GetInstance<Meta::Managers::ContentManager>()->IsUnlocked(
            *config->Alias()->ContentHeroCollectionIdRef());
    }
    // SetLevel makes no progress update on the collection service, while AddHeroCard does; a test
    // about opening the feature therefore has to add cards.
    void Levels(int32_t a, int32_t b, int32_t c) {
        Manager().SetLevel("a", a, false);
        Manager().SetLevel("b", b, false);
        Manager().SetLevel("c", c, false);
    }
    // Gives a row for each claim event, oldest first, with the collection id ahead of its task
    // keys. A row of just {"col1"} is a claim that covered no task.
    std::vector<std::vector<std::string>> Claims() const {
        std::vector<std::vector<std::string>> claims;
        for (const auto* e : Of<EventHeroCollectionRewardClaimed>()) {
            claims.push_back(e->Tasks);
            claims.back().insert(claims.back().begin(), e->HeroCollectionId);
        }
        return claims;
    }
    // Keeps the order of the service, so a comparison checks the ladder order as well as the
    // members.
    static std::vector<std::string> Keys(const HeroCollectionService::Tasks& tasks) {
        std::vector<std::string> keys;
        for (const auto* t : tasks) keys.push_back(t->Key());
        return keys;
    }
    // Currency, amount, category and item of each wallet change.
    std::vector<std::string> Paid() const {
        // The amounts are changes, not balances. An absent category or item becomes empty text, so
        // the spaces stay in place.
        std::vector<std::string> paid;
        for (const auto& e : bus->CurrencyEvents()) {
            paid.push_back(e.Currency + " " + std::to_string(e.ChangeCount) + " " + e.Category.value_or("") + " " +
                           e.ItemId.value_or(""));
        }
        return paid;
    }
};

// Returns the message, so one comparison shows both that the call failed and why. An exception of
// an unrelated type is not caught here and fails the test by escaping.
template <class F>
std::string Failure(F&& f) {
    try {
        f();
    } catch (const Ember::GameLogicMetaException& e) {
        return e.what();
    }
    return "no failure";
}

// With a and b at 12, k5 and k10 have 2 of 2 heroes and are complete, while k15 has 0 of 2.
TEST(HeroCollections, ClaimsPayTheCompletedLadderPrefixOnce) {
    Collections w;
    w.Levels(12, 12, 0);
    EXPECT_EQ(Collections::Keys(w.Service().GetCollectionTasks("col1")), (std::vector<std::string>{"k5", "k10", "k15"}));
    EXPECT_EQ(Collections::Keys(w.Service().GetCollectionTasksCompleted("col1")), (std::vector<std::string>{"k5", "k10"}));
    EXPECT_EQ(w.Service().GetTaskProgress("k15"), 0);
    EXPECT_EQ(w.Service().GetTaskProgressTarget("k15"), 2);
    // Never claimed: completed tasks give nothing yet.
    EXPECT_EQ(w.Service().GetBonus("col1"), (HeroCollectionBonusStruct{0, 0}));
    // Tasks are counted, not collections: k5 and k10 make 2 although both belong to col1.
    EXPECT_EQ(w.Service().GetAvailableClaims(), 2);

    w.Service().ClaimRewardsAll("col1");
    EXPECT_EQ(w.Paid(), (std::vector<std::string>{"gold 10 hero_collection col1", "gems 20 hero_collection col1"}));
    EXPECT_EQ(w.Saved("gold"), 10);
    // The index is a position in the ladder, counted from 0. Here 1 is k10, so k5 and k10 are
    // claimed and k15 at 2 is not.
    EXPECT_EQ(w.Service().GetLastClaimedIndex("col1"), 1);
    EXPECT_TRUE(w.Service().IsClaimed(*w.config->HeroCollectionTaskTable()->Item("k10")));
    EXPECT_FALSE(w.Service().IsClaimed(*w.config->HeroCollectionTaskTable()->Item("k15")));
    EXPECT_EQ(w.Service().GetAvailableClaims(), 0);

    // A repeated claim pays nothing and leaves the index at 1, yet it still sends an event, with
    // an empty task list.
    w.Service().ClaimRewardsAll("col1");
    EXPECT_EQ(w.Paid().size(), 2U);
    EXPECT_EQ(w.Service().GetLastClaimedIndex("col1"), 1);
    EXPECT_EQ(w.Claims(), (std::vector<std::vector<std::string>>{{"col1", "k5", "k10"}, {"col1"}}));

    // Equal targets are claimed together, in table order; nothing completed still saves -1.
    w.Service().ClaimRewardsAll("col2");
    EXPECT_EQ(w.Saved().Progress.back().HeroCollectionId, "col2");
    EXPECT_EQ(w.Saved().Progress.back().LastClaimedId, -1);
    // Level 1 meets both tasks of target 1 but not m3. The sort must keep m1x ahead of m1y, as in
    // the table.
    w.Manager().SetLevel("c", 1, false);
    w.Service().ClaimRewardsAll("col2");
    EXPECT_EQ(w.Claims().back(), (std::vector<std::string>{"col2", "m1x", "m1y"}));

    EXPECT_EQ(Failure([&] { w.Service().ClaimRewardsAll("x"); }), "Collection x doesn't exists!");
    EXPECT_EQ(Failure([&] { w.Service().GetTaskProgress("x"); }), "Hero collection task x doesn't exists!");
    EXPECT_EQ(Failure([&] { w.Service().IsTaskCompleted("x"); }), "Hero collection task x doesn't exists!");
}

TEST(HeroCollections, BonusesSumTheClaimedTasksOfValidCollectionsOnly) {
    Collections w;
    w.Levels(12, 12, 3);
    // Sets without heroes never count, though their tasks read as completed.
    EXPECT_EQ(Collections::Keys(w.Service().GetCollectionTasksCompleted("empty")), (std::vector<std::string>{"e1"}));
    std::vector<std::string> valid;
    for (const auto* c : w.Service().GetValidCollections()) valid.push_back(c->Key());
    EXPECT_EQ(valid, (std::vector<std::string>{"col2", "col1"}));
    // Two tasks of col1 and three of col2 (targets 1, 1 and 3 against level 3) make 5; e1 would
    // make it 6.
    EXPECT_EQ(w.Service().GetAvailableClaims(), 5);
    // The index points into the valid list, where col1 is at 1. Claimed tasks drop out, so the
    // answer falls to 0 once col1 is claimed and to -1 after col2.
    EXPECT_EQ(w.Service().GetLastCollectionIndexWithAnyCompletedTask(), 1);

    w.Service().ClaimRewardsAll("col1");
    // These two claims raise no failure, but the total below holds just the 2.5 + 5 damage of col1
    // and none of the 50 health of e1 or x1.
    w.Service().ClaimRewardsAll("empty");
    w.Service().ClaimRewardsAll("missing");
    EXPECT_EQ(w.Service().GetLastCollectionIndexWithAnyCompletedTask(), 0);
    EXPECT_EQ(w.Service().GetBonusAll(), (HeroCollectionBonusStruct{0, 7.5f}));
    const auto modifiers = w.Service().CreatePlayerModifiers();
    // Health is still 0, so it gets no modifier. The damage of 7.5 percent becomes the multiplier
    // 1.075.
    ASSERT_EQ(modifiers.Count(), 1);
    const auto& attack = modifiers.Item(std::string(HeroCollectionService::HeroCollectionAttackModifier));
    EXPECT_EQ(attack.Type, Meta::Army::ModifierType::AttackMultiplier);
    EXPECT_EQ(attack.Value, 7.5f / 100.0f + 1.0f);

    w.Service().ClaimRewardsAll("col2");
    EXPECT_EQ(w.Service().GetLastCollectionIndexWithAnyCompletedTask(), -1);
    // The sum is in float and in ladder order (m1x, m1y, m3), because another order of additions
    // can round differently.
    const float health = 0.1f + 0.2f + 0.25f;
    EXPECT_EQ(w.Service().GetBonusAll(), (HeroCollectionBonusStruct{health, 7.5f}));
    std::vector<std::string> order;
    for (const auto& [key, modifier] : w.Service().CreatePlayerModifiers()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"HeroCollectionAttackModifier", "HeroCollectionHealthModifier"}));
    // The maximum counts unclaimed tasks too, so the health of k15 joins the damage of k5 and k10.
    // An unknown collection gives zeros here, whereas claiming it fails.
    EXPECT_EQ(w.Service().GetBonusMax("col1"), (HeroCollectionBonusStruct{1, 7.5f}));
    EXPECT_EQ(w.Service().GetBonusMax("x"), (HeroCollectionBonusStruct{0, 0}));
}

TEST(HeroCollections, TheCardThatCompletesASetOpensTheFeatureInTheSameCommand) {
    Collections w;
    w.Manager().AddHeroCard("a", 1);
    EXPECT_FALSE(w.FeatureOpen());
    // The task of the empty set reads as completed even now, so an open feature at this point
    // would mean that such sets count.
    w.Service().InitializeSystem();
    EXPECT_FALSE(w.FeatureOpen());
    // The first card puts c at level 1, which meets m1x and m1y. AddHeroCard ends with the
    // progress update, so the feature is open when it returns, before any claim.
    w.Manager().AddHeroCard("c", 1);
    EXPECT_TRUE(w.FeatureOpen());
    EXPECT_TRUE(w.Service().IsAvailable());
}

// A part at or below zero is left out when the other is positive; with both at zero, both are
// written.
TEST(HeroCollectionBonus, FormatsRoundToOneDecimalWithTiesToEven) {
    // 0.25, 12.25 and 0.75 are exact in binary, so they are true ties and go to the even digit:
    // 0.2, 12.2 and 0.8. 0.35f is stored slightly below 0.35, so it is no tie and gives 0.3.
    const struct {
        HeroCollectionBonusStruct bonus;
        const char* text;
    } cases[] = {
        {{0.25f, 0}, "hp_+0.2"},
        {{0, 5}, "damage_+5"},
        {{7, 0.35f}, "hp_+7/damage_+0.3"},
        {{12.25f, 0}, "hp_+12.2"},
        {{0, 0}, "hp_+0/damage_+0"},
        {{15, 12.5f}, "hp_+15/damage_+12.5"},
        {{-1, 0.75f}, "damage_+0.8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bonus.ToAnalyticsString(), c.text) << c.text;
    }
    EXPECT_EQ((HeroCollectionBonusStruct{1, 2} + HeroCollectionBonusStruct{0.5f, 3}), (HeroCollectionBonusStruct{1.5f, 5}));
}

TEST(HeroCollectionSection, EncodesItsListAndKeepsItsHashThroughAFile) {
    Meta::Utils::Serialization::HashEncoder encoder;
    HeroCollectionSaveData data;
    const int32_t empty = encoder.CalcHash(data);
    // An entry at -1 must already change the hash: a collection claimed with nothing completed
    // differs from one never claimed.
    data.SetLastClaimedId("col1", -1);
    const int32_t unclaimed = encoder.CalcHash(data);
    EXPECT_NE(unclaimed, empty);
    data.SetLastClaimedId("col1", 1);
    EXPECT_NE(encoder.CalcHash(data), unclaimed);
    // The second call for col1 changed its entry in place and added none.
    EXPECT_EQ(data.Progress.size(), 1U);

    // The cast back to the section type holds because Read was given that same type.
    const auto reread = SaveDataFile::Read<HeroCollectionSaveData>(SaveDataFile::Write<HeroCollectionSaveData>(data));
    EXPECT_EQ(static_cast<HeroCollectionSaveData&>(*reread).GetLastClaimedId("col1"), 1);
    EXPECT_EQ(encoder.CalcHash(*reread), encoder.CalcHash(data));
}

TEST(HeroCollectionSection, BothNewPlayerDefaultsReadAsFreshSections) {
    // The lambda returns a value, so a fatal ASSERT can't be used in it. A file that does not open
    // is reported with its path and then read as empty text.
    const auto read = [](const char* path) {
        std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/SaveData/") + path);
        EXPECT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    Meta::Utils::Serialization::HashEncoder encoder;
    // Equal hashes tie the default file to the default-constructed section, so a changed default
    // in one needs the same change in the other.
    EXPECT_EQ(encoder.CalcHash(*SaveDataFile::Read<HeroCollectionSaveData>(read("heroCollection.json"))),
              encoder.CalcHash(HeroCollectionSaveData()));
    EXPECT_EQ(encoder.CalcHash(*SaveDataFile::Read<Meta::Managers::SaveData::HeroTalent::HeroTalentSaveData>(
                  read("heroTalent.json"))),
              encoder.CalcHash(Meta::Managers::SaveData::HeroTalent::HeroTalentSaveData()));
}

TEST(HeroCollectionCommands, TheClaimCommandReachesTheService) {
    Collections w;
    Meta::CommandProcessor::CommandsRegistration::RegisterCommands(w.locator);
    w.serverClock->SetNow(EconomyTesting::kNow);
    w.Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
    // Level 5 on both heroes completes k5 alone, so a claim that reached the service leaves index
    // 0.
    w.Levels(5, 5, 0);
    const auto task = w.locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(
        Meta::Journal::JournalRecord(1, EconomyTesting::kNow, "HeroCollectionClaimRewardCommand",
                                     R"({"HeroCollectionId":"col1"})"),
        false);
    // The returned task carries a failure of the command, so it is checked before the saved
    // result.
    EXPECT_EQ(task.Exception(), nullptr);
    EXPECT_EQ(w.Service().GetLastClaimedIndex("col1"), 0);
}

}  // namespace
