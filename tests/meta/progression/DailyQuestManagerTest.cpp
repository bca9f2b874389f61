/*
 * Drives the daily quest manager through generation, claiming, reset and a season change, on a
 * fixture whose clock the tests set by hand. Generation goes through ProcessNewDay; the tests then
 * read the result from the active and completed quests, the save data of the two groups, the saved
 * random seed, the bus and the logged errors. The daily group walks a graph of nodes and spends
 * random draws on it, while the special group fills its slots from table rows by season day.
 * Because both groups share one seed and one clock, the seed checks also prove that nothing else
 * drew a number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "QuestFixture.h"
#include "base/Exceptions.h"
#include "meta/progression/processors/DailyQuestClaimRewardCommandProcessor.h"
#include "meta/state/RandomManager.h"
#include "records/progression/EventDailyQuestReward.h"
#include "services/progression/ICriteriaChecker.h"

namespace {

using Meta::Managers::DailyQuestManager;
using Meta::Managers::EventDailyQuestRegenerated;
using Meta::Managers::EventDailyQuestReward;
using Meta::Managers::QuestManager;
using Meta::Progression::QuestGroupType;
using Strings = std::vector<std::string>;
using QuestTesting::kDaySeconds;
using QuestTesting::kSeasonStart;

// What a draw of Range(0, n) gives from a seed, on a separate random source.
int32_t Predict(int32_t seed, int32_t n) {
    // A separate state keeps the prediction from moving the seed of the state under test.
    MetaStateTesting::MetaState other;
    other.Section<Meta::Managers::SaveData::RandomData>().RandomSeed = seed;
    return other.locator.GetInstance<Meta::Managers::RandomManager>()->Range(0, n);
}

// The saved seed after one draw of Range(0, n) from a seed.
int32_t SeedAfterOneDraw(int32_t seed, int32_t n) {
    MetaStateTesting::MetaState other;
    // This must stay a reference: the draw writes the new seed into the section, and a copy would
    // still hold the old one.
    auto& random = other.Section<Meta::Managers::SaveData::RandomData>();
    random.RandomSeed = seed;
    (void)other.locator.GetInstance<Meta::Managers::RandomManager>()->Range(0, n);
    return random.RandomSeed;
}

// Takes its list by value, so sorting never reorders the save data passed in.
Strings Sorted(Strings s) {
    std::sort(s.begin(), s.end());
    return s;
}

// Keeps the order in which ActiveQuests enumerates. Expectations such as p1, f1, f2 compare that
// order too, so sorting here would break them.
Strings Group(QuestTesting::Quests& q, QuestGroupType type) {
    Strings ids;
    for (auto&& e : q.Manager().ActiveQuests()) {
        if (e.second->QuestGroup == type) ids.push_back(e.first);
    }
    return ids;
}

struct Opened : QuestTesting::Quests {
    explicit Opened(const QuestTesting::Options& options = {}) : Quests(options) {
        Open();
        // Pinned after Open, so the tests start from this seed whatever opening the content did to
        // it.
        Section<Meta::Managers::SaveData::RandomData>().RandomSeed = 12345;
    }
    void NewDay() { Daily().ProcessNewDay(clock->Timestamp()); }
    void NextDay() {
        // Lands one hour past the next midnight, which is when both groups fall due. The step
        // counts from the current clock, so repeated calls advance one day each.
        clock->SetTimestamp(clock->DayStartAt(1) + 3600);
        NewDay();
    }
    // Gives the live save object, not a copy. Tests write through it to force a node or to make a
    // group due.
    Meta::Managers::SaveData::DailyQuests::DailyQuestGroupSaveData& GroupSave(QuestGroupType type) {
        return *Daily().GetGroup(type)->GetSaveData();
    }
    // 1000 is enough progress to make each quest finished in these tests claimable.
    void Finish(const std::string& id) { Manager().IncreaseProgress(id, 1000); }
};

TEST(DailyQuestManagerTest, LockedContentNeverReportsANewDay) {
    QuestTesting::Quests q;
    // The pass is active from here on, which leaves the content lock as the only thing holding the
    // new day back.
    q.Get<Meta::Managers::BattlePassManager>().ActivateFirstTime();
    EXPECT_TRUE(q.Daily().IsLocked());
    EXPECT_FALSE(q.Daily().IsNewDay(q.clock->Timestamp()));
    q.Get<Meta::Managers::ContentManager>().Unlock(*q.config->Alias()->ContentDailyQuestIdRef());
    // Same timestamp as the refused check above: only the unlock changed the answer.
    EXPECT_TRUE(q.Daily().IsNewDay(q.clock->Timestamp()));
}

TEST(DailyQuestManagerTest, TheFirstGenerationRunsBothGroupsFromTheInitialNodeWithoutADraw) {
    Opened q;
    q.bus->messages.clear();
    q.NewDay();
    // The seed is untouched, so neither the starting node nor the special rows cost a random draw.
    EXPECT_EQ(q.Seed(), 12345);
    EXPECT_TRUE(q.DailySave().MigratedToBPQuests);
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).QuestNodeId, "A");
    EXPECT_EQ(Group(q, QuestGroupType::Daily), (Strings{"a1", "a2"}));
    EXPECT_EQ(q.Progress("a1"), 0);
    // One premium row with the lowest Day (p1 and p3 on day 0, p1 first in the pool), then two free.
    EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"p1", "f1", "f2"}));
    // The list stores row keys (r_p1), not quest ids (p1). Claims later add quest ids to the same
    // list.
    EXPECT_EQ(q.GroupSave(QuestGroupType::Special).UniqueQuests, (Strings{"r_p1", "r_f1", "r_f2"}));
    const int64_t midnight = q.clock->DayStartAt(1);
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).TimeOfNextGeneration, midnight);
    EXPECT_EQ(q.GroupSave(QuestGroupType::Special).TimeOfNextGeneration, midnight);
    EXPECT_EQ(q.DailySave().DailyQuests.Count(), 2);
    // Compares addresses: the saved map and the group hold the same object, so a change through
    // either is seen by both.
    EXPECT_EQ(q.DailySave().DailyQuests.Item("Daily").get(), &q.GroupSave(QuestGroupType::Daily));
    // One event covers the whole run, although two groups were regenerated.
    EXPECT_EQ(q.Events<EventDailyQuestRegenerated>().size(), 1U);

    // A group regenerates at its time exactly, not a second earlier.
    EXPECT_FALSE(q.Daily().IsNewDay(midnight - 1));
    EXPECT_TRUE(q.Daily().IsNewDay(midnight));
    q.clock->SetTimestamp(midnight - 1);
    q.bus->messages.clear();
    // ProcessNewDay checks the time by itself. Called one second early it publishes no
    // regeneration and keeps the node, so the caller need not ask IsNewDay first.
    q.NewDay();
    EXPECT_TRUE(q.Events<EventDailyQuestRegenerated>().empty());
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).QuestNodeId, "A");
}

TEST(DailyQuestManagerTest, EachDayOneDrawPicksTheNextNodeAndTheOldDailyQuestsGo) {
    Opened q;
    q.NewDay();
    // a1 is claimed and a2 stays unfinished, so the next day has both a completed and an active
    // quest to remove.
    q.Finish("a1");
    q.Daily().ClaimReward("a1", QuestGroupType::Daily);
    ASSERT_TRUE(q.Manager().CompletedQuests().ContainsKey("a1"));

    // A has one successor: still one draw.
    const int32_t seed = q.Seed();
    q.NextDay();
    // Range(0, 1) can only give 0, yet it moves the seed. Skipping the draw for a single successor
    // would shift all later picks.
    EXPECT_EQ(q.Seed(), SeedAfterOneDraw(seed, 1));
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).QuestNodeId, "B");
    EXPECT_EQ(Group(q, QuestGroupType::Daily), Strings{"b1"});
    EXPECT_FALSE(q.Manager().CompletedQuests().ContainsKey("a1"));
    EXPECT_FALSE(q.Manager().ActiveQuests().ContainsKey("a2"));

    // B has two: the draw picks by table order.
    const int32_t before = q.Seed();
    // Has to be worked out before NextDay, which uses up the seed. The bound is the number of
    // successors: 0 stands for A and 1 for C.
    const int32_t index = Predict(before, 2);
    q.NextDay();
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).QuestNodeId, index == 0 ? "A" : "C");
    // Exactly one draw for the whole day, so the special group took none.
    EXPECT_EQ(q.Seed(), SeedAfterOneDraw(before, 2));
}

TEST(DailyQuestManagerTest, ADailyNodeWithoutSuccessorsIsLoggedAndTheResetGoesOn) {
    Opened q;
    q.NewDay();
    // Written straight into the save, since reaching C by play would depend on the draw.
    q.GroupSave(QuestGroupType::Daily).QuestNodeId = "C";
    const int32_t seed = q.Seed();
    q.NextDay();
    // With no successor there is nothing to choose from, so no number is drawn.
    EXPECT_EQ(q.Seed(), seed);
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).QuestNodeId, "C");
    EXPECT_EQ(Group(q, QuestGroupType::Daily), (Strings{"a1", "a2"}));
    // The time moves on even though no node was found. The group is therefore not due again, and
    // the error not logged again, until the next midnight.
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).TimeOfNextGeneration, q.clock->DayStartAt(1));
    EXPECT_EQ(q.logger->errors, Strings{"There is no next QuestNode for questNode = C"});
    // The special group still ran.
    EXPECT_EQ(q.GroupSave(QuestGroupType::Special).TimeOfNextGeneration, q.clock->DayStartAt(1));

    // An id that matches no node is handled like a dead end: one more error, and the active quests
    // stay.
    q.GroupSave(QuestGroupType::Daily).QuestNodeId = "missing";
    q.NextDay();
    EXPECT_EQ(q.logger->errors.size(), 2U);
    EXPECT_EQ(Group(q, QuestGroupType::Daily), (Strings{"a1", "a2"}));
}

TEST(DailyQuestManagerTest, SpecialQuestsFillPremiumSlotsWithFreeOnesAndNeverRepeatARow) {
    Opened q(QuestTesting::Options{5, ""});
    q.NewDay();
    // On day 0 no premium row is eligible, so its slot goes to a third free quest instead of
    // staying empty.
    EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"f1", "f2", "f3"}));

    // Next day, two claimed, nothing new eligible but f4 (premium rows start on day 5).
    q.Finish("f1");
    q.Finish("f2");
    q.Daily().ClaimReward("f1", QuestGroupType::Special);
    q.Daily().ClaimReward("f2", QuestGroupType::Special);
    q.NextDay();
    // Day 1: f4 (Day 0) sorts before "late" (Day 1), both fill the empty premium slot.
    EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"f3", "f4", "late"}));
    const auto& unique = q.GroupSave(QuestGroupType::Special).UniqueQuests;
    // Five rows were used over the two days and two quests were claimed, which makes seven
    // entries. The rows of f1 and f2 remain listed, and that is what stops them from being picked
    // again. Sorting both sides leaves the order of entries open.
    EXPECT_EQ(Sorted(unique), Sorted({"r_f1", "r_f2", "r_f3", "f1", "f2", "r_late", "r_f4"}));
}

TEST(DailyQuestManagerTest, TheSeasonDayCountsWholeDaysFromTheStart) {
    {
        Opened q;
        // One second short of two full days still counts as day 1, because the part day is
        // dropped.
        q.clock->SetTimestamp(kSeasonStart + 2 * kDaySeconds - 1);
        q.NewDay();
        // Day 1: p2 (Day 1) is eligible but p1 (Day 0) comes first; "late" (Day 1) sorts after f1.
        EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"p1", "f1", "f2"}));
        q.Manager().DeactivateQuest("f1");
        q.Manager().DeactivateQuest("f2");
        // Zero lies before the current clock, so the next call regenerates this group at the same
        // moment. The daily group keeps its time and is not run again.
        q.GroupSave(QuestGroupType::Special).TimeOfNextGeneration = 0;
        q.NewDay();
        // p1 was not deactivated and still holds the premium slot. f1 and f2 are in the used list,
        // so the next free rows follow.
        EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"p1", "f3", "f4"}));
        q.Manager().DeactivateQuest("f3");
        q.Manager().DeactivateQuest("f4");
        q.GroupSave(QuestGroupType::Special).TimeOfNextGeneration = 0;
        q.NewDay();
        // "late" is the last unused free row, so the group ends up with two quests. p2 is eligible
        // on day 1 but does not fill the free slot.
        EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"p1", "late"}));
    }
    {
        // Before the start: day 0, so "late" never comes.
        QuestTesting::Quests q;
        // The clock has to be set before Open, which is why this block uses the plain fixture and
        // not Opened.
        q.clock->SetTimestamp(kSeasonStart - 1);
        q.Open();
        q.Daily().ProcessNewDay(q.clock->Timestamp());
        EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"p1", "f1", "f2"}));
    }
    {
        // Day 10 lies outside every ratio row: logged, the daily group still moves on.
        Opened q;
        q.clock->SetTimestamp(kSeasonStart + 10 * kDaySeconds);
        q.NewDay();
        EXPECT_TRUE(Group(q, QuestGroupType::Special).empty());
        EXPECT_EQ(Group(q, QuestGroupType::Daily), (Strings{"a1", "a2"}));
        EXPECT_EQ(q.logger->errors, Strings{"No quest schedule ratio found for day 10 in schedule ratio"});
        // A day without a ratio row still sets the next time, so the special group waits for
        // midnight and does not fail again on each call.
        EXPECT_EQ(q.GroupSave(QuestGroupType::Special).TimeOfNextGeneration, q.clock->DayStartAt(1));
    }
}

TEST(DailyQuestManagerTest, ClaimChecksInOrderBeforeAnyChange) {
    Opened q;
    q.NewDay();
    q.Finish("p1");
    q.Finish("a1");
    // The written form of the whole section is kept, so a change to any saved field by a refused
    // claim would show up below.
    const std::string before = Meta::Managers::SaveData::SaveDataFile::Write<Meta::Managers::SaveData::Quests::QuestManagerSaveData>(q.QuestSave());
    struct Case {
        std::string key;
        // A plain int, so that a case can pass 7, a value that no saved group has.
        int type;
        std::string message;
    };
    // The setup aims each row at one check: a1 is finished but names a bad group, a2 has a good
    // group but no progress, p1 is finished but needs premium. "nope" is not active either, so its
    // message shows that the lookup of the quest runs before the active check.
    const std::vector<Case> cases = {
        {"nope", 0, "Quest is not found: nope"},
        {"b1", 0, "Active Quest is not presented: b1"},
        {"a1", 7, "Quest Type Group: 7 is not found in save data"},
        {"a2", 0, "Quest criteria is not completed: a2"},
        {"p1", 1, "Reward can't be claimed for the quest p1. The user don't have a premium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        try {
            q.Daily().ClaimReward(c.key, static_cast<QuestGroupType>(c.type));
            // Records the failure without stopping, so the remaining cases still run.
            ADD_FAILURE() << "claimed";
        } catch (const Ember::GameLogicMetaException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    EXPECT_TRUE(q.grants.empty());
    EXPECT_EQ(Meta::Managers::SaveData::SaveDataFile::Write<Meta::Managers::SaveData::Quests::QuestManagerSaveData>(q.QuestSave()), before);
    // a1 and p1 are both finished, but p1 cannot be claimed without premium and is left out of the
    // count until the upgrade.
    EXPECT_EQ(q.Daily().GetUnclaimedRewardsCount(), 1);
    q.Get<Meta::Managers::BattlePassManager>().SetIsUpgraded(true);
    EXPECT_EQ(q.Daily().GetUnclaimedRewardsCount(), 2);
    // The same call was refused above; only the upgrade separates the two.
    EXPECT_NO_THROW(q.Daily().ClaimReward("p1", QuestGroupType::Special));
}

TEST(DailyQuestManagerTest, AGoodClaimPaysAllThreeCreditsTheNamedGroupAndCountsForCompletion) {
    Opened q(QuestTesting::Options{0, ""});
    q.NewDay();
    // This quest counts completions. It has to be active before the claim to receive its one step.
    q.Manager().ActivateQuest("done_a", QuestGroupType::Special, 0);
    q.Finish("a1");
    // Cleared after Finish, so the progress event of a1 itself cannot disturb the order checked at
    // the end.
    q.bus->messages.clear();

    Meta::CommandProcessor::Commands::DailyQuest::DailyQuestClaimRewardCommandProcessor processor;
    processor.Initialize(q.locator);
    // The command names the special group for a daily quest: the special group records it.
    EXPECT_TRUE(processor.Process({std::string("a1"), QuestGroupType::Special}).IsCompleted());

    // The quest pays no gems, yet a credit with amount 0 is still made, so the count is three and
    // not two.
    ASSERT_EQ(q.grants.size(), 3U);
    EXPECT_EQ(q.grants[0].What, "gold");
    EXPECT_EQ(q.grants[0].Amount, 10);
    EXPECT_EQ(q.grants[0].Category, "quest");
    EXPECT_EQ(q.grants[0].ItemId, "a1");
    EXPECT_EQ(q.grants[1].What, "gems");
    EXPECT_EQ(q.grants[1].Amount, 0);
    EXPECT_EQ(q.grants[2].What, "bp:" + q.config->Alias()->BattlepassNormalTypeId().value_or(""));
    EXPECT_EQ(q.grants[2].Amount, 5);
    // One token ties the credits of a claim together, and the reward event carries the same one as
    // its Placement.
    EXPECT_EQ(q.grants[0].Token, q.grants[2].Token);
    EXPECT_EQ(q.Get<Meta::Managers::BattlePassManager>().GetCurrentExperience(), 5);

    EXPECT_TRUE(q.Manager().CompletedQuests().ContainsKey("a1"));
    EXPECT_TRUE(q.GroupSave(QuestGroupType::Special).HasUnique("a1"));
    EXPECT_FALSE(q.GroupSave(QuestGroupType::Daily).HasUnique("a1"));
    const auto rewards = q.Events<EventDailyQuestReward>();
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0]->QuestId, "a1");
    EXPECT_EQ(rewards[0]->QuestType, QuestGroupType::Special);
    EXPECT_EQ(rewards[0]->Placement, q.grants[0].Token);
    EXPECT_EQ(q.Progress("done_a"), 1);
    // The reward event comes after the claim and before the completion criterion counts it
    // (wallet and pass events aside).
    const std::vector<std::type_index> quests = {typeid(Meta::Managers::EventQuestRewardClaimed),
                                                 typeid(EventDailyQuestReward),
                                                 typeid(Meta::Managers::EventQuestProgressChanged)};
    std::vector<std::type_index> seen;
    for (const auto& type : q.bus->Types()) {
        if (std::find(quests.begin(), quests.end(), type) != quests.end()) seen.push_back(type);
    }
    // Comparing the full list also proves that each of the three events came exactly once.
    EXPECT_EQ(seen, (std::vector<std::type_index>{typeid(Meta::Managers::EventQuestRewardClaimed),
                                                            typeid(EventDailyQuestReward),
                                                            typeid(Meta::Managers::EventQuestProgressChanged)}));
}

TEST(DailyQuestManagerTest, ResetEmptiesBothGroupsButKeepsClaimedQuestsUntilTheNextRegeneration) {
    Opened q;
    q.NewDay();
    q.Finish("f1");
    q.Daily().ClaimReward("f1", QuestGroupType::Special);
    q.Daily().Reset();
    EXPECT_TRUE(q.Manager().ActiveQuests().Count() == 0);
    EXPECT_TRUE(q.Manager().CompletedQuests().ContainsKey("f1"));
    for (auto type : {QuestGroupType::Daily, QuestGroupType::Special}) {
        // -1 makes the group due at once, whatever the clock says, as the IsNewDay check below
        // shows.
        EXPECT_EQ(q.GroupSave(type).TimeOfNextGeneration, -1);
        EXPECT_FALSE(q.GroupSave(type).QuestNodeId.has_value());
        EXPECT_TRUE(q.GroupSave(type).UniqueQuests.empty());
    }
    EXPECT_TRUE(q.Daily().IsNewDay(q.clock->Timestamp()));
    const int32_t seed = q.Seed();
    q.NewDay();
    // The node was cleared, so generation starts again from the initial node and needs no draw.
    EXPECT_EQ(q.Seed(), seed);
    EXPECT_FALSE(q.Manager().CompletedQuests().ContainsKey("f1"));
    EXPECT_EQ(Group(q, QuestGroupType::Daily), (Strings{"a1", "a2"}));
    // f1 can return although it was claimed, because Reset emptied the used list.
    EXPECT_EQ(Group(q, QuestGroupType::Special), (Strings{"p1", "f1", "f2"}));
}

TEST(DailyQuestManagerTest, ANewBattlePassSeasonResetsAndRegeneratesTheGroups) {
    Opened q;
    q.NewDay();
    auto& pass = q.Get<Meta::Managers::BattlePassManager>();
    // One minute past the expiry, so the pass itself reports a new day.
    q.clock->SetTimestamp(pass.ExpireAt() + 60);
    ASSERT_TRUE(pass.IsNewDay(q.clock->Timestamp()));
    // The pass only resets the groups here. The quests come with the separate call below, so the
    // pass has to be processed first.
    pass.ProcessNewDay(q.clock->Timestamp());
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).TimeOfNextGeneration, -1);
    ASSERT_TRUE(q.Daily().IsNewDay(q.clock->Timestamp()));
    q.NewDay();
    // A and not its successor B: a new season restarts the walk over the nodes.
    EXPECT_EQ(q.GroupSave(QuestGroupType::Daily).QuestNodeId, "A");
}

}  // namespace
