/*
 * Follows quests through QuestManager from activation over counting to the claim, and through
 * saving and loading. Tests drive the manager directly or through simulated campaign wins, then
 * look at the bus events, the save section and the number of registered checkers. An active quest
 * below its target has a registered checker; reaching the target removes that registration, and
 * claiming moves the entry to the completed quests. Most tests clear the bus after their setup so
 * that just the events of the step in question remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "QuestFixture.h"
#include "base/Exceptions.h"
#include "config/economy/QuestConfig.h"
#include "records/serialization/HashEncoder.h"
#include "services/progression/ICriteriaChecker.h"

namespace {

using Meta::Managers::EventQuestActivated;
using Meta::Managers::EventQuestCriteriaMet;
using Meta::Managers::EventQuestDeactivated;
using Meta::Managers::EventQuestProgressChanged;
using Meta::Managers::EventQuestRewardClaimed;
using Meta::Managers::QuestManager;
using Meta::Progression::QuestGroupType;
using QuestSave = Meta::Managers::SaveData::Quests::QuestManagerSaveData;
namespace File = Meta::Managers::SaveData::SaveDataFile;

// Number of win-campaign quests still counting. It shows leaked or missing registrations that
// progress values alone would not reveal.
int32_t WinCheckers(QuestTesting::Quests& q) {
    return q.Get<Meta::Managers::BasicCriteriaProcessor<Meta::Managers::CriteriaWinCampaign>>().RegisteredCheckersCount();
}

TEST(QuestManagerTest, AQuestActivatedAtItsTargetIsClaimableAtOnceAndNeverCounts) {
    QuestTesting::Quests q;
    q.Manager().ActivateQuest("six", QuestGroupType::Daily, 6);
    // Starting at 6 of 6 publishes the activation and no criteria-met event, so a listener can't
    // rely on that event for quests that begin complete.
    EXPECT_EQ(q.bus->Types(), std::vector<std::type_index>{typeid(EventQuestActivated)});
    EXPECT_EQ(q.Events<EventQuestActivated>()[0]->QuestConfig->Key(), "six");
    EXPECT_TRUE(q.Manager().IsQuestCompleted("six"));
    EXPECT_EQ(WinCheckers(q), 0);

    QuestTesting::NoReward reward;
    q.Manager().ClaimReward("six", reward);
    EXPECT_EQ(reward.calls, 1);
    EXPECT_FALSE(q.Manager().ActiveQuests().ContainsKey("six"));
    ASSERT_TRUE(q.Manager().CompletedQuests().ContainsKey("six"));
    EXPECT_EQ(q.Events<EventQuestRewardClaimed>().size(), 1U);
    // Completed here means active and ready to claim; once claimed, the quest is no longer
    // reported as such.
    EXPECT_FALSE(q.Manager().IsQuestCompleted("six"));
}

TEST(QuestManagerTest, OneFeedingPastTheTargetPublishesOneChangeThenCriteriaMetThenNothing) {
    QuestTesting::Quests q;
    q.Manager().ActivateQuest("six", QuestGroupType::Daily, 2);
    q.Manager().ActivateQuest("a1", QuestGroupType::Daily, 0);
    q.bus->messages.clear();
    // 2 + 10 would be 12, but progress stops at the target of 6. The single change event therefore
    // runs from 2 to 6.
    q.Manager().IncreaseProgress("six", 10);
    ASSERT_EQ(q.bus->Types(),
              (std::vector<std::type_index>{typeid(EventQuestProgressChanged), typeid(EventQuestCriteriaMet)}));
    const auto* change = q.Events<EventQuestProgressChanged>()[0];
    EXPECT_EQ(change->QuestId, "six");
    EXPECT_EQ(change->NewProgress, 6);
    EXPECT_EQ(change->PreviousProgress, 2);
    EXPECT_EQ(q.Events<EventQuestCriteriaMet>()[0]->Config->Key(), "six");

    q.bus->messages.clear();
    q.WinCampaign();
    // Only a1 still counts.
    ASSERT_EQ(q.Events<EventQuestProgressChanged>().size(), 1U);
    EXPECT_EQ(q.Events<EventQuestProgressChanged>()[0]->QuestId, "a1");
    EXPECT_EQ(q.Progress("six"), 6);
    EXPECT_EQ(WinCheckers(q), 1);
}

TEST(QuestManagerTest, SaveAndReloadKeepsActiveProgressCountingAndClaimedProgressStill) {
    std::string text;
    {
        // The inner scope destroys the first environment before the second is built, so the text
        // is all that passes between them.
        QuestTesting::Quests q;
        q.Manager().ActivateQuest("a1", QuestGroupType::Daily, 0);
        q.Manager().ActivateQuest("six", QuestGroupType::Special, 3);
        q.Manager().IncreaseProgress("a1", 4);
        q.Manager().IncreaseProgress("six", 3);
        QuestTesting::NoReward reward;
        q.Manager().ClaimReward("six", reward);
        // Writing takes the live progress, without any explicit save step.
        text = File::Write<QuestSave>(q.QuestSave());
        // IncreaseProgress raised the checker from 0 to 4; the write itself copied that value into
        // the entry.
        EXPECT_EQ(q.QuestSave().ActiveQuests.Item("a1")->SavedProgress, 4);
    }
    // The text stores the group as a number, Daily as 0 and Special as 1. Renumbering the enum
    // would change the meaning of existing saves.
    EXPECT_EQ(text,
              R"({"ActiveQuests":{"a1":{"QuestId":"a1","QuestGroup":0,"SavedProgress":4}},)"
              R"("CompletedQuests":{"six":{"QuestId":"six","QuestGroup":1,"SavedProgress":6}}})");

    QuestTesting::Quests q;
    auto read = File::Read<QuestSave>(text);
    // The dictionaries are assigned into the existing section instead of replacing the section,
    // since the manager reads the one held by the provider.
    q.QuestSave().ActiveQuests = static_cast<QuestSave&>(*read).ActiveQuests;
    q.QuestSave().CompletedQuests = static_cast<QuestSave&>(*read).CompletedQuests;
    EXPECT_EQ(q.Progress("a1"), 4);
    q.WinCampaign();
    EXPECT_EQ(q.Progress("a1"), 5);
    const auto& claimed = *q.Manager().CompletedQuests().Item("six");
    EXPECT_EQ(claimed.QuestGroup, QuestGroupType::Special);
    ASSERT_NE(QuestManager::Checker(claimed), nullptr);
    EXPECT_EQ(QuestManager::Checker(claimed)->Progress(), 6);
    // Just a1 is registered. The claimed quest has a checker for showing its progress of 6, but
    // wins no longer reach it.
    EXPECT_EQ(WinCheckers(q), 1);
    // Hashing takes the live progress too.
    q.WinCampaign();
    Meta::Utils::Serialization::HashEncoder encoder;
    (void)encoder.CalcHash(q.QuestSave());
    // Two wins after loading 4 make 6. The hash value itself is discarded above; what counts is
    // that hashing refreshed SavedProgress.
    EXPECT_EQ(q.QuestSave().ActiveQuests.Item("a1")->SavedProgress, 6);
}

TEST(QuestManagerTest, LoadingAQuestAtItsTargetLeavesItUnregistered) {
    QuestTesting::Quests q;
    auto entry = std::make_shared<Meta::Managers::SaveData::Quests::QuestManagerEntry>();
    entry->QuestId = "six";
    entry->SavedProgress = 6;
    // Added before the manager is first used, so the entry goes through loading and not through
    // ActivateQuest.
    q.QuestSave().ActiveQuests.Add("six", entry);
    EXPECT_TRUE(q.Manager().IsQuestCompleted("six"));
    EXPECT_EQ(WinCheckers(q), 0);
    q.WinCampaign();
    // Neither loading a finished quest nor a later win publishes anything, so it isn't announced
    // again after a restart.
    EXPECT_TRUE(q.bus->messages.empty());
}

TEST(QuestManagerTest, ASavedQuestTheTableLacksIsKeptUntouchedWithoutAChecker) {
    QuestTesting::Quests q;
    auto entry = std::make_shared<Meta::Managers::SaveData::Quests::QuestManagerEntry>();
    entry->QuestId = "gone";
    entry->QuestGroup = QuestGroupType::Special;
    entry->SavedProgress = 3;
    q.QuestSave().ActiveQuests.Add("gone", entry);
    // Taken before the manager first sees the entry, as the reference for showing that loading and
    // a refused claim leave the saved text as it was.
    const std::string before = File::Write<QuestSave>(q.QuestSave());

    EXPECT_EQ(q.Manager().ActiveQuests().Count(), 1);
    EXPECT_EQ(File::Write<QuestSave>(q.QuestSave()), before);
    EXPECT_EQ(q.logger->warnings.size(), 1U);
    EXPECT_EQ(QuestManager::Checker(*q.Manager().ActiveQuests().Item("gone")), nullptr);
    EXPECT_FALSE(q.Manager().IsQuestCompleted("gone"));

    QuestTesting::NoReward reward;
    q.Manager().ClaimReward("gone", reward);
    // With no checker the quest can't count as complete, so the claim is refused and the entry
    // stays active.
    EXPECT_EQ(reward.calls, 0);
    EXPECT_EQ(File::Write<QuestSave>(q.QuestSave()), before);

    // Deactivation works by id and needs no table row, which makes it the way to get rid of such
    // an entry.
    q.Manager().DeactivateQuest("gone");
    EXPECT_EQ(q.Manager().ActiveQuests().Count(), 0);
    EXPECT_EQ(q.Events<EventQuestDeactivated>().size(), 1U);
}

TEST(QuestManagerTest, DeveloperHooksDeactivationAndDuplicates) {
    QuestTesting::Quests q;
    q.Manager().ActivateQuest("big", QuestGroupType::Daily, 10);
    q.Manager().ActivateQuest("a1", QuestGroupType::Daily, 0);
    q.Manager().CompleteAllQuests();
    // CompleteAllQuests adds 200000 instead of jumping to the target: 10 becomes 200010, still
    // below 300000, while a1 stops at its target of 10.
    EXPECT_EQ(q.Progress("big"), 200010);
    EXPECT_FALSE(q.Manager().IsQuestCompleted("big"));
    EXPECT_TRUE(q.Manager().IsQuestCompleted("a1"));

    try {
        q.Manager().IncreaseProgress("nope", 1);
        FAIL() << "no such quest";
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_EQ(e.Message(), "No quest with id: nope found");
    }

    QuestTesting::NoReward reward;
    q.Manager().ClaimReward("a1", reward);
    q.bus->messages.clear();
    // The claimed quest is no longer active, so there is nothing to deactivate: no event is
    // published and the claim is kept.
    q.Manager().DeactivateQuest("a1");
    EXPECT_TRUE(q.Manager().CompletedQuests().ContainsKey("a1"));
    EXPECT_TRUE(q.bus->messages.empty());

    const int32_t checkers = WinCheckers(q);
    // A second activation throws even with another group and a lower start value. The checks after
    // it show that no extra checker is left behind and the old progress isn't reset to 0.
    EXPECT_THROW(q.Manager().ActivateQuest("big", QuestGroupType::Special, 0), Ember::Exception);
    EXPECT_EQ(WinCheckers(q), checkers);
    EXPECT_EQ(q.Progress("big"), 200010);
}

TEST(QuestManagerTest, ClaimingAnUnknownOrIncompleteQuestLogsAndChangesNothing) {
    QuestTesting::Quests q;
    q.Manager().ActivateQuest("a1", QuestGroupType::Daily, 1);
    q.bus->messages.clear();
    QuestTesting::NoReward reward;
    q.Manager().ClaimReward("nope", reward);
    q.Manager().ClaimReward("a1", reward);
    EXPECT_EQ(reward.calls, 0);
    // Both refused claims are logged and don't throw, unlike IncreaseProgress with an unknown id.
    ASSERT_EQ(q.logger->errors.size(), 2U);
    EXPECT_EQ(q.logger->errors[0], "QuestManager.ClaimReward: Can't find questEntry for questId nope");
    EXPECT_NE(q.logger->errors[1].find("a1"), std::string::npos);
    EXPECT_TRUE(q.Manager().ActiveQuests().ContainsKey("a1"));
    EXPECT_EQ(q.Manager().CompletedQuests().Count(), 0);
    EXPECT_TRUE(q.bus->messages.empty());
}

}  // namespace
