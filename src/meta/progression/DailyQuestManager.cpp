/*
 * Runs the daily and special quest groups: it decides when they are due, picks and activates their
 * quests, and pays out finished ones. RegenerateGroups calls Regenerate on each due group, which
 * first builds a plan in Prepare and changes quests only if that succeeds. The daily group walks a
 * graph of quest nodes, while the special group fills slots from a pool by season day. The groups
 * work on their own save records, which the manager puts back into the save data after a
 * regeneration. Initialize must come before any other call, as it fetches the services and creates
 * the groups.
 */
#include "meta/progression/DailyQuestManager.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassScheduleConfig.h"
#include "config/economy/BattlepassSettingsConfig.h"
#include "config/economy/QuestConfig.h"
#include "config/economy/QuestNodeConfig.h"
#include "config/economy/QuestRatioScheduleConfig.h"
#include "config/economy/QuestRatioScheduleNestedConfig.h"
#include "config/economy/QuestSetConfig.h"
#include "config/economy/QuestSetSpecialConfig.h"
#include "config/economy/QuestSetSpecialNestedConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/RandomManager.h"
#include "records/progression/EventDailyQuestReward.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/economy/IRewardManager.h"
#include "services/progression/ICriteriaChecker.h"

namespace Meta::Managers {

using Progression::QuestGroupType;
using SaveData::DailyQuests::DailyQuestGroupSaveData;
using SaveData::DailyQuests::DailyQuestManagerSaveData;
using SaveData::DailyQuests::GroupSavePtr;
using SaveData::Quests::QuestEntryPtr;

namespace {

constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

// ---- groups ----

std::vector<QuestEntryPtr> AbstractQuestGroup::GetCurrentQuests() const {
    std::vector<QuestEntryPtr> quests;
    // Quests still active come first, followed by the completed ones of the same group.
    for (auto&& entry : services_.Quests->ActiveQuests()) {
        if (entry.second != nullptr && entry.second->QuestGroup == QuestGroup()) quests.push_back(entry.second);
    }
    for (auto&& entry : services_.Quests->CompletedQuests()) {
        if (entry.second != nullptr && entry.second->QuestGroup == QuestGroup()) quests.push_back(entry.second);
    }
    return quests;
}

// Logging is best effort: without a logger nothing happens, and an exception from the logger is
// swallowed so that it can't interrupt a regeneration.
void AbstractQuestGroup::LogDataError(const std::string& message) const {
    if (services_.Log == nullptr) return;
    try {
        services_.Log->LogError(message);
    } catch (...) {
    }
}

// Goes from the running season's link to the first settings row that names that link. Each failure
// is logged here, so callers just return on null.
const Model::Configs::BattlepassSettingsConfig* AbstractQuestGroup::CurrentSettings() const {
    const Model::Configs::BattlepassLinkConfig* link = services_.BattlePass->CurrentBattlepassLink();
    if (link == nullptr) {
        LogDataError("DailyQuestManager: the regular battle pass runs no season");
        return nullptr;
    }
    if (const auto* table = services_.Config->BattlepassSettingsTable()) {
        for (auto&& entry : *table) {
            if (entry.second != nullptr && entry.second->BattlepassLinkId() == link->Key()) return entry.second;
        }
    }
    LogDataError("DailyQuestManager: no BattlepassSettingsConfig for battle pass link " + link->Key());
    return nullptr;
}

// Prepare does the checking before anything is touched, so bad game data leaves the group's
// present quests as they are.
void AbstractQuestGroup::Regenerate() {
    const std::optional<Plan> plan = Prepare();
    if (plan) {
        // Must come before Activate: the daily group stores its new node here and Activate reads
        // it back from the save data.
        ProceedToNextDay(*plan);
        ClearCompleted();
        Deactivate();
        Activate(*plan);
    }
    // Set even when there was no plan, so a group with bad data keeps its old quests and waits for
    // the new time instead of staying due.
    saveData_->TimeOfNextGeneration = services_.CommandTime->DayStartAt(DurationDays);
}

void AbstractQuestGroup::Reset() {
    // Without a node the next daily Prepare starts from the season's initial node again, and
    // clearing the unique list lets special rows be handed out once more.
    saveData_->QuestNodeId.reset();
    saveData_->TimeOfNextGeneration = DailyQuestGroupSaveData::AfterReset;
    saveData_->UniqueQuests.clear();
}

void AbstractQuestGroup::ClearCompleted() {
    // The ids are gathered first because removing a quest changes the collection being walked;
    // DeactivateAll does the same.
    std::vector<std::string> ids;
    for (auto&& entry : services_.Quests->CompletedQuests()) {
        if (entry.second != nullptr && entry.second->QuestGroup == QuestGroup()) ids.push_back(entry.first);
    }
    for (const std::string& id : ids) services_.Quests->RemoveCompletedQuest(id);
}

void AbstractQuestGroup::DeactivateAll() {
    std::vector<std::string> ids;
    for (auto&& entry : services_.Quests->ActiveQuests()) {
        if (entry.second != nullptr && entry.second->QuestGroup == QuestGroup()) ids.push_back(entry.first);
    }
    for (const std::string& id : ids) services_.Quests->DeactivateQuest(id);
}

// Leaves the plan's NextNode null when the save already holds a node, which tells ProceedToNextDay
// to draw a successor. Without a saved node the plan carries the initial node from the season
// settings.
std::optional<AbstractQuestGroup::Plan> QuestGroupDaily::Prepare() {
    Plan plan;
    if (saveData_->QuestNodeId) {
        const std::string& id = *saveData_->QuestNodeId;
        Model::Configs::QuestNodeConfig* node = nullptr;
        const auto* table = services_.Config->QuestNodeTable();
        if (table == nullptr || !table->TryGetValue(id, node) || node == nullptr) {
            LogDataError("DailyQuestManager: no QuestNodeConfig for questNode = " + id);
            return std::nullopt;
        }
        const auto& next = node->NextPossibleQuestNodes();
        if (next.empty()) {
            LogDataError("There is no next QuestNode for questNode = " + id);
            return std::nullopt;
        }
        // Any successor may be drawn later, so a single one without a quest set rejects the whole
        // plan. Activate relies on this when it uses the set without a check.
        for (const Model::Configs::QuestNodeConfig* candidate : next) {
            if (candidate == nullptr || candidate->QuestSetIdRef() == nullptr) {
                LogDataError("DailyQuestManager: questNode = " + id + " leads to a node without a quest set");
                return std::nullopt;
            }
        }
        return plan;
    }
    const Model::Configs::BattlepassSettingsConfig* settings = CurrentSettings();
    if (settings == nullptr) return std::nullopt;
    plan.NextNode = settings->InitialDailyQuestNodeIdRef();
    if (plan.NextNode == nullptr || plan.NextNode->QuestSetIdRef() == nullptr) {
        LogDataError("DailyQuestManager: settings " + settings->Key() + " name no initial quest node with a set");
        return std::nullopt;
    }
    return plan;
}

void QuestGroupDaily::ProceedToNextDay(const Plan& plan) {
    const Model::Configs::QuestNodeConfig* node = plan.NextNode;
    if (node == nullptr) {
        // Prepare checked the current node and every successor.
        Model::Configs::QuestNodeConfig* current = services_.Config->QuestNodeTable()->Item(*saveData_->QuestNodeId);
        const auto& next = current->NextPossibleQuestNodes();
        // The draw happens only after all checks have passed, so a failed Prepare uses up no
        // random number. With three successors the call is Range(0, 3), and the result indexes the
        // list from 0 to 2.
        const int32_t index = services_.Random->Range(0, static_cast<int32_t>(next.size()));
        node = next[static_cast<size_t>(index)];
    }
    saveData_->QuestNodeId = node->Key();
}

void QuestGroupDaily::Activate(const Plan&) {
    // Reads the node that ProceedToNextDay has just saved, so the set belongs to the new day.
    Model::Configs::QuestNodeConfig* node = services_.Config->QuestNodeTable()->Item(*saveData_->QuestNodeId);
    for (auto&& quest : node->QuestSetIdRef()->Quests()) {
        services_.Quests->ActivateQuest(quest.first, QuestGroupType::Daily, 0);
    }
}

// Collects the quest pool, the season day and the ratio row for that day; Activate and Candidates
// use all three without checking them again.
std::optional<AbstractQuestGroup::Plan> QuestGroupSpecial::Prepare() {
    const Model::Configs::BattlepassScheduleConfig* schedule = services_.BattlePass->CurrentBattlepassScheduleConfig();
    const Model::Configs::BattlepassSettingsConfig* settings = CurrentSettings();
    if (settings == nullptr) return std::nullopt;
    if (schedule == nullptr) {
        LogDataError("DailyQuestManager: the regular battle pass has no schedule row");
        return std::nullopt;
    }
    Plan plan;
    plan.Pool = settings->QuestSetSpecialIdRef();
    const Model::Configs::QuestRatioScheduleConfig* ratios = settings->ScheduleRatioIdRef();
    if (plan.Pool == nullptr || ratios == nullptr) {
        LogDataError("DailyQuestManager: settings " + settings->Key() + " name no special set or ratio schedule");
        return std::nullopt;
    }
    // A time before the season's start is raised to zero and so counts as day 0.
    const int64_t since = std::max<int64_t>(services_.CommandTime->Timestamp() - int64_t{schedule->StartAt()}, 0);
    // Days count from 0 in full 86400-second steps from StartAt, not from midnight: 200000 seconds
    // give 2.31 and so day 2.
    plan.Day = static_cast<int32_t>(std::floor(static_cast<double>(since) / static_cast<double>(kSecondsPerDay)));
    std::vector<const Model::Configs::QuestRatioScheduleNestedConfig*> rows;
    for (auto&& entry : ratios->Ratios()) {
        if (entry.second != nullptr) rows.push_back(entry.second);
    }
    // Sorted by first day, so where ranges overlap the row that starts earlier wins; equal starts
    // keep the table's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->DayStart() < b->DayStart(); });
    for (const auto* row : rows) {
        // Both ends are included: a row from 3 to 5 covers days 3, 4 and 5.
        if (row->DayStart() <= plan.Day && plan.Day <= row->DayEnd()) {
            plan.Ratio = row;
            return plan;
        }
    }
    LogDataError(Ember::Format("No quest schedule ratio found for day {0} in schedule {1}", plan.Day, ratios->Key()));
    return std::nullopt;
}

// Lists the pool rows that may be activated now, either premium or free, with the lowest Day first
// so that the quests available longest are handed out first.
std::vector<const Model::Configs::QuestSetSpecialNestedConfig*> QuestGroupSpecial::Candidates(const Plan& plan,
                                                                                              bool premium) const {
    std::vector<const Model::Configs::QuestSetSpecialNestedConfig*> rows;
    for (auto&& entry : plan.Pool->Quests()) {
        const Model::Configs::QuestSetSpecialNestedConfig* row = entry.second;
        if (row == nullptr || row->QuestIdRef() == nullptr) continue;
        // Checked against all active quests, whatever their group, so a quest already running is
        // not activated a second time.
        if (services_.Quests->ActiveQuests().ContainsKey(row->QuestId().value_or(""))) continue;
        // A row handed out earlier stays excluded until Reset clears the unique list. Rows open on
        // their Day and don't close: on day 3, rows with Day 0 to 3 qualify.
        if (saveData_->HasUnique(row->Key()) || row->Day() > plan.Day) continue;
        if (row->QuestIdRef()->IsPremium() != premium) continue;
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Day() < b->Day(); });
    return rows;
}

void QuestGroupSpecial::ActivateRow(const Model::Configs::QuestSetSpecialNestedConfig& row) {
    services_.Quests->ActivateQuest(row.QuestId().value_or(""), QuestGroupType::Special, 0);
    // Remembers the pool row's key, not the quest id, which is the key Candidates looks up.
    saveData_->AddUnique(row.Key());
}

// Tops the active pool quests up to the day's total. Premium quests get their share first, and
// free quests then take the slots that remain, including those for which no premium candidate was
// found.
void QuestGroupSpecial::Activate(const Plan& plan) {
    int32_t premiumActive = 0;
    int32_t freeActive = 0;
    // Counts the active quests that appear in the pool, whatever group they were activated for.
    for (auto&& entry : services_.Quests->ActiveQuests()) {
        for (auto&& poolEntry : plan.Pool->Quests()) {
            const Model::Configs::QuestSetSpecialNestedConfig* row = poolEntry.second;
            if (row == nullptr || row->QuestId() != entry.first) continue;
            const Model::Configs::QuestConfig* quest = services_.Quests->GetConfig(entry.first);
            // A quest without a config row counts as free, so it still takes up a slot.
            if (quest != nullptr && quest->IsPremium()) {
                ++premiumActive;
            } else {
                ++freeActive;
            }
            // Stops at the first matching row, so an active quest listed twice in the pool counts
            // once.
            break;
        }
    }
    const int32_t total = plan.Ratio->Free() + plan.Ratio->Premium();
    // With 3 free and 2 premium in the ratio and one of each active, the total is 5 and 3 slots
    // are open. More active quests than the total gives 0, and nothing is removed.
    int32_t slots = std::max(total - premiumActive - freeActive, 0);
    if (slots == 0) return;

    // In that example min(2 - 1, 3) = 1 premium quest is wanted. The value is negative when more
    // premium quests are active than the ratio asks for, and the loop is then skipped.
    int32_t premiumWanted = std::min(plan.Ratio->Premium() - premiumActive, slots);
    if (premiumWanted >= 1) {
        while (premiumWanted > 0) {
            // The list is built again on each pass because ActivateRow has changed both the active
            // quests and the unique list.
            const auto candidates = Candidates(plan, true);
            if (candidates.empty()) break;
            ActivateRow(*candidates.front());
            --premiumWanted;
            --slots;
        }
    }
    const int32_t premiumLeft = premiumWanted;

    // If the one premium quest was found, 2 slots remain and min(5 - 1 + 0, 2) = 2 free quests
    // follow. If not, min(5 - 1 + 1, 3) = 3 free quests fill every slot.
    int32_t freeWanted = std::min(total - freeActive + premiumLeft, slots);
    if (freeWanted >= 1) {
        while (freeWanted > 0) {
            const auto candidates = Candidates(plan, false);
            if (candidates.empty()) break;
            ActivateRow(*candidates.front());
            --freeWanted;
        }
    }
}

// ---- reward ----

DailyQuestRewardProcessor::DailyQuestRewardProcessor(Core::PlacementTokenPtr placement,
                                                     const Model::Configs::QuestConfig& questConfig,
                                                     Core::ServiceLocation::IServiceLocator& serviceLocator)
    : placement_(std::move(placement)), questConfig_(questConfig) {
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    const auto alias = Detail::Require<CurrencyAlias>(serviceLocator);
    soft_ = alias->Soft();
    hard_ = alias->Hard();
    const Model::Configs::AliasConfig* aliases = Detail::Require<Model::Configs::IConfigManager>(serviceLocator)->Alias();
    // Checked in the constructor, which ClaimReward runs before it claims the quest, so missing
    // currencies stop the claim while the quest is still unclaimed.
    if (soft_ == nullptr || hard_ == nullptr || aliases == nullptr) {
        throw Ember::GameDesignException("DailyQuestRewardProcessor: the aliases name no soft or hard currency");
    }
    battlePassType_ = aliases->BattlepassNormalTypeId().value_or("");
}

void DailyQuestRewardProcessor::Reward() {
    const Economy::CurrencyChangeInfo info("quest", questConfig_.Key());
    // All three rewards carry the same placement token that ClaimReward puts in its event, so a
    // receiver can match the delayed rewards to the quest.
    rewardManager_->AddCurrencyDelayed(*soft_, questConfig_.RewardSoft(), placement_, info);
    rewardManager_->AddCurrencyDelayed(*hard_, questConfig_.RewardHard(), placement_, info);
    rewardManager_->AddBattlePassPointsDelayed(battlePassType_, questConfig_.RewardBattlepass(), placement_);
}

// ---- manager ----

void DailyQuestManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept because ClaimReward builds a reward processor from it later, so the locator must
    // outlive this manager.
    serviceLocator_ = &serviceLocator;
    saveData_ =
        &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<DailyQuestManagerSaveData>();
    services_.Quests = Detail::Require<QuestManager>(serviceLocator);
    services_.CommandTime = Detail::Require<ICommandTimeManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    services_.Config = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    contentManager_ = Detail::Require<ContentManager>(serviceLocator);
    services_.Random = Detail::Require<RandomManager>(serviceLocator);
    services_.BattlePass = Detail::Require<BattlePassManager>(serviceLocator);
    criteriaCompleteQuest_ =
        Detail::Require<EventCriteriaProcessor<CriteriaCompleteQuest, EventDailyQuestReward>>(serviceLocator);
    try {
        // The logger is optional: if the locator throws an Ember exception, the groups work
        // without one.
        services_.Log = serviceLocator.GetInstance<ILogger>();
    } catch (const Ember::Exception&) {
        services_.Log = nullptr;
    }
    dailyQuestGroups_.Add(QuestGroupType::Daily,
                          std::make_shared<QuestGroupDaily>(services_, GetSaveData(QuestGroupType::Daily)));
    dailyQuestGroups_.Add(QuestGroupType::Special,
                          std::make_shared<QuestGroupSpecial>(services_, GetSaveData(QuestGroupType::Special)));
    const Model::Configs::AliasConfig* alias = services_.Config->Alias();
    // With no alias row or no content row named there, this stays null and IsLocked reports the
    // quests as locked.
    lockContent_ = alias != nullptr ? alias->ContentDailyQuestIdRef() : nullptr;
}

GroupSavePtr DailyQuestManager::GetSaveData(QuestGroupType questType) const {
    GroupSavePtr saved;
    if (saveData_->DailyQuests.TryGetValue(Progression::QuestGroupTypeText(questType), saved) && saved != nullptr) {
        return saved;
    }
    // The fresh record is not in the save data yet; the group holds it until RegenerateGroups
    // writes all the group records back.
    return std::make_shared<DailyQuestGroupSaveData>(DailyQuestGroupSaveData::NeverGenerated, std::nullopt, questType,
                                                     std::vector<std::string>{});
}

bool DailyQuestManager::IsLocked() const {
    // Without a lock row there is nothing to unlock: no quests.
    return lockContent_ == nullptr || !contentManager_->IsUnlocked(*lockContent_);
}

// The lock is tested first, so locked quests never report a new day, even when a group is due.
bool DailyQuestManager::IsNewDay(int64_t timestamp) { return !IsLocked() && IsNeedRegenerate(timestamp); }

bool DailyQuestManager::IsNeedRegenerate(int64_t timestamp) const {
    // Until the save is marked as migrated, regeneration is due whatever the groups' times say.
    // After that, one group that has reached its time is enough.
    if (!saveData_->MigratedToBPQuests) return true;
    for (auto&& group : dailyQuestGroups_) {
        if (timestamp >= group.second->GetTimeOfNextGeneration()) return true;
    }
    return false;
}

void DailyQuestManager::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    // The groups are judged by the command time read inside, not by the timestamp passed in.
    RegenerateGroups();
}

void DailyQuestManager::RegenerateGroups() {
    const int64_t now = services_.CommandTime->Timestamp();
    // Read once before the loop, so an unmigrated save regenerates every group, including those
    // not yet due.
    const bool migrated = saveData_->MigratedToBPQuests;
    bool changed = false;
    for (auto&& group : dailyQuestGroups_) {
        if (!migrated || now >= group.second->GetTimeOfNextGeneration()) {
            group.second->Regenerate();
            changed = true;
        }
    }
    // Marked only after the loop, so an exception from a group leaves the flag unset and the next
    // call regenerates all groups again.
    if (!migrated) saveData_->MigratedToBPQuests = true;
    if (changed) {
        // Rebuilt from the groups in memory, which stores records that GetSaveData created and
        // drops entries under any other name.
        saveData_->DailyQuests.Clear();
        for (auto&& group : dailyQuestGroups_) {
            saveData_->DailyQuests.Add(Progression::QuestGroupTypeText(group.first), group.second->GetSaveData());
        }
        // Published once per call, however many groups were regenerated, and after the save data
        // is complete.
        bus_->Publish(EventDailyQuestRegenerated());
    }
}

AbstractQuestGroup* DailyQuestManager::GetGroup(QuestGroupType questType) const {
    std::shared_ptr<AbstractQuestGroup> group;
    return dailyQuestGroups_.TryGetValue(questType, group) ? group.get() : nullptr;
}

// Every condition is checked before the quest is claimed, so a refused claim throws with the quest
// and its rewards unchanged.
void DailyQuestManager::ClaimReward(const std::string& questKey, QuestGroupType questType) {
    const Model::Configs::QuestConfig* row = services_.Quests->GetConfig(questKey);
    if (row == nullptr) throw Ember::GameLogicMetaException("Quest is not found: " + questKey);
    if (!services_.Quests->ActiveQuests().ContainsKey(row->Key())) {
        throw Ember::GameLogicMetaException("Active Quest is not presented: " + questKey);
    }
    AbstractQuestGroup* group = GetGroup(questType);
    if (group == nullptr) {
        throw Ember::GameLogicMetaException(Ember::Format("Quest Type Group: {0} is not found in save data",
                                                          Progression::QuestGroupTypeText(questType)));
    }
    if (!services_.Quests->IsQuestCompleted(questKey)) {
        throw Ember::GameLogicMetaException("Quest criteria is not completed: " + questKey);
    }
    // A finished premium quest stays active and can be claimed once the pass is upgraded;
    // GetUnclaimedRewardsCount leaves it out until then.
    if (row->IsPremium() && !services_.BattlePass->IsUpgraded()) {
        throw Ember::GameLogicMetaException("Reward can't be claimed for the quest " + questKey +
                                            ". The user don't have a premium");
    }
    // One token per claim, shared by the rewards and the event.
    auto placement = std::make_shared<const Core::PlacementToken>();
    DailyQuestRewardProcessor processor(placement, *row, *serviceLocator_);
    services_.Quests->ClaimReward(questKey, processor);
    group->SetCompletedQuest(questKey);
    // Built after the claim has gone through; the same event goes to the bus and then to the
    // criteria that count completed quests.
    const EventDailyQuestReward event(questKey, questType, placement);
    bus_->Publish(event);
    criteriaCompleteQuest_->ProcessEvent(event);
}

void DailyQuestManager::Reset() {
    for (auto&& group : dailyQuestGroups_) {
        // Only active quests are dropped here; completed ones stay until the group's next
        // successful Regenerate clears them.
        group.second->DeactivateAll();
        group.second->Reset();
    }
}

int32_t DailyQuestManager::GetUnclaimedRewardsCount() const {
    const bool upgraded = services_.BattlePass->IsUpgraded();
    int32_t count = 0;
    for (auto&& entry : services_.Quests->ActiveQuests()) {
        if (entry.second == nullptr) continue;
        const ICriteriaChecker* checker = QuestManager::Checker(*entry.second);
        // Counts what ClaimReward would accept: finished criteria and, for premium quests, an
        // upgraded pass. A quest without a checker is not counted.
        if (checker != nullptr && checker->IsCompleted() && (!entry.second->IsPremium || upgraded)) ++count;
    }
    return count;
}

}  // namespace Meta::Managers
