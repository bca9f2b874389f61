/*
 * Keeps active and claimed quests in the save data and gives each usable entry a checker built
 * from its config row. A checker reports progress through a callback that finds the entry again by
 * quest id and turns the change into bus events. Reaching the target only stops the counting; the
 * entry stays active until ClaimReward moves it to the claimed map. Initialize must run first,
 * since the other methods use the pointers it sets and the checkers it rebuilds.
 */
#include "meta/progression/QuestManager.h"

#include <tuple>
#include <vector>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/QuestConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/QuestEvents.h"
#include "meta/state/ISaveDataProvider.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/LazyService.h"
#include "services/progression/ICriteriaChecker.h"

namespace Meta::Managers {

using Progression::QuestGroupType;
using SaveData::Quests::QuestEntryPtr;
using SaveData::Quests::QuestManagerEntry;
using SaveData::Quests::QuestManagerSaveData;

namespace {

// Logging never fails the caller, also on a host without a logger.
template <class Write>
void SafeLog(const std::shared_ptr<ILogger>& log, Write write) {
    // Exceptions thrown while the message is put together inside the callback are swallowed here
    // as well, not just those of the logger.
    if (log == nullptr) return;
    try {
        write(*log);
    } catch (...) {
    }
}

}  // namespace

void QuestManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<QuestManagerSaveData>();
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    // The logger is optional: a failed lookup leaves log_ null, which SafeLog accepts, so quests
    // load without one.
    try {
        log_ = serviceLocator.GetInstance<ILogger>();
    } catch (const Ember::Exception&) {
        log_ = nullptr;
    }

    // Active quests are added again in map order, each with a registered checker (torn down at
    // once when already at its target). A quest the table lacks keeps its entry untouched and
    // gets no checker: loading may run outside a command, so it changes nothing.
    // The same entry objects stay in the same order: only their checkers are new.
    std::vector<std::tuple<std::string, QuestEntryPtr>> active;
    // The copied shared pointers keep the entries alive through Clear, which would otherwise drop
    // them before they are added back.
    for (auto&& [id, entry] : saveData_->ActiveQuests) active.emplace_back(id, entry);
    saveData_->ActiveQuests.Clear();
    for (auto&& [id, entry] : active) {
        const Model::Configs::QuestConfig* row = GetConfig(id);
        if (row == nullptr) {
            entry->Criteria = nullptr;
            // Built outside the callback because a lambda cannot capture a structured binding such
            // as id before C++20.
            const std::string message = "QuestManager: no QuestConfig for saved questId " + id;
            SafeLog(log_, [&](ILogger& l) { l.LogWarning(message); });
        } else {
            // CreateCriteria throws for a row without criteria. Catching it per quest lets the
            // rest load, and the entry still goes back into the map below, with its saved progress
            // but no checker.
            try {
                AttachChecker(*entry, *row, entry->SavedProgress);
            } catch (const Ember::GameDesignException& e) {
                entry->Criteria = nullptr;
                SafeLog(log_, [&](ILogger& l) { l.LogWarning(e.Message()); });
            }
        }
        saveData_->ActiveQuests.Add(id, entry);
    }
    // Claimed quests get an unregistered checker for display only.
    for (auto&& [id, entry] : saveData_->CompletedQuests) {
        const Model::Configs::QuestConfig* row = GetConfig(id);
        if (row == nullptr) {
            entry->Criteria = nullptr;
            const std::string message = "QuestManager: no QuestConfig for saved questId " + id;
            SafeLog(log_, [&](ILogger& l) { l.LogWarning(message); });
            continue;
        }
        try {
            // Neither Initialize nor SubscribeProgressChanged is called on this checker, so a
            // claimed quest publishes no progress through this manager.
            entry->Criteria = CreateCriteria(id, entry->SavedProgress, *row);
        } catch (const Ember::GameDesignException& e) {
            entry->Criteria = nullptr;
            SafeLog(log_, [&](ILogger& l) { l.LogWarning(e.Message()); });
        }
        entry->IsPremium = row->IsPremium();
    }
}

const QuestManager::EntryMap& QuestManager::ActiveQuests() const { return saveData_->ActiveQuests; }

const QuestManager::EntryMap& QuestManager::CompletedQuests() const { return saveData_->CompletedQuests; }

ICriteriaChecker* QuestManager::Checker(const Entry& entry) {
    // Only checkers are stored there.
    return static_cast<ICriteriaChecker*>(entry.Criteria.get());
}

// A missing table and a missing key both give null, so callers need one test only. The row belongs
// to the config table.
const Model::Configs::QuestConfig* QuestManager::GetConfig(const std::string& questId) const {
    const auto* table = configManager_->QuestTable();
    Model::Configs::QuestConfig* row = nullptr;
    if (table == nullptr || !table->TryGetValue(questId, row)) return nullptr;
    return row;
}

std::shared_ptr<ICriteriaChecker> QuestManager::CreateCriteria(const std::string& questId, int32_t progress,
                                                               const Model::Configs::QuestConfig& questConfig) {
    const Model::Configs::IQuestCriteria* criteria = questConfig.Criteria();
    if (criteria == nullptr) {
        throw Ember::GameDesignException("QuestConfig " + questId + " has no criteria");
    }
    // The group and quest id given here come back as arguments of the progress callback, where
    // OnProgressChanged uses them to find the entry. A missing description becomes an empty
    // string.
    return criteria->CreateChecker(CriteriaGroup, questId, *serviceLocator_, progress, questConfig.Count(),
                                   questConfig.Desctiption_Localized().value_or(""));
}

// The add comes first, so listeners already find the quest among the active ones, and an add that
// throws publishes nothing.
void QuestManager::ActivateQuest(const std::string& questId, QuestGroupType questGroup, int32_t progress) {
    AddActiveQuest(questId, questGroup, progress);
    bus_->Publish(EventQuestActivated(GetConfig(questId)));
}

// Does the same work as ActivateQuest without publishing an event. An unknown row or a duplicate
// id throws and leaves the map as it was.
void QuestManager::AddActiveQuest(const std::string& questId, QuestGroupType questGroup, int32_t progress) {
    // Refused before a checker registers, so a failed add leaves nothing behind.
    if (saveData_->ActiveQuests.ContainsKey(questId)) {
        throw Ember::ArgumentException("An item with the same key has already been added. Key: " + questId);
    }
    const Model::Configs::QuestConfig* row = GetConfig(questId);
    if (row == nullptr) {
        throw Ember::GameDesignException("QuestManager: Can't find QuestConfig for questId " + questId);
    }
    auto entry = std::make_shared<QuestManagerEntry>();
    entry->QuestId = questId;
    entry->QuestGroup = questGroup;
    // The entry joins the map only after its checker is attached. Until then OnProgressChanged
    // finds no entry for this id and ignores the call, and an exception here leaves no half-built
    // quest behind.
    AttachChecker(*entry, *row, progress);
    saveData_->ActiveQuests.Add(questId, entry);
}

// Creating the checker is the first step, so a row without criteria throws before the entry is
// touched.
void QuestManager::AttachChecker(Entry& entry, const Model::Configs::QuestConfig& row, int32_t progress) {
    std::shared_ptr<ICriteriaChecker> checker = CreateCriteria(row.Key(), progress, row);
    entry.Criteria = checker;
    entry.SavedProgress = progress;
    entry.IsPremium = row.IsPremium();
    checker->Initialize();
    // The callback captures this, so the manager must outlive the subscription. The new value, its
    // fourth argument, is ignored because OnProgressChanged reads the progress from the checker
    // itself.
    checker->SubscribeProgressChanged(
        [this](const std::string& group, const std::string& key, int32_t previous, int32_t) {
            OnProgressChanged(group, key, previous);
        });
    // A quest at its target counts no more.
    if (checker->IsCompleted()) checker->TearDown();
}

void QuestManager::OnProgressChanged(const std::string& group, const std::string& key, int32_t previous) {
    if (group != CriteriaGroup) return;
    // This shared pointer keeps the entry, and with it the checker, alive if a listener removes
    // the quest while an event below is being published.
    QuestEntryPtr entry;
    if (!saveData_->ActiveQuests.TryGetValue(key, entry) || entry == nullptr) return;
    ICriteriaChecker* checker = Checker(*entry);
    if (checker == nullptr) return;
    // Progress is announced before completion, so a listener sees the final value first. The
    // teardown comes last and ends the counting, while the quest remains active and waits for its
    // claim.
    bus_->Publish(EventQuestProgressChanged(key, checker->Progress(), previous));
    if (checker->IsCompleted()) {
        bus_->Publish(EventQuestCriteriaMet(GetConfig(key)));
        checker->TearDown();
    }
}

// An unknown id is ignored without an event. The checker is torn down before the entry goes, so it
// does not keep counting for a quest that has left the map.
void QuestManager::DeactivateQuest(const std::string& questId) {
    QuestEntryPtr entry;
    if (!saveData_->ActiveQuests.TryGetValue(questId, entry)) return;
    if (entry != nullptr) {
        if (ICriteriaChecker* checker = Checker(*entry)) checker->TearDown();
    }
    saveData_->ActiveQuests.Remove(questId);
    bus_->Publish(EventQuestDeactivated(questId));
}

// Every check comes before the reward, so a refused claim grants nothing and leaves both maps
// unchanged.
void QuestManager::ClaimReward(const std::string& questId, IQuestRewardProcessor& rewardProcessor) {
    QuestEntryPtr entry;
    if (!saveData_->ActiveQuests.TryGetValue(questId, entry) || entry == nullptr) {
        SafeLog(log_, [&](ILogger& l) {
            l.LogError("QuestManager.ClaimReward: Can't find questEntry for questId " + questId);
        });
        return;
    }
    const ICriteriaChecker* checker = Checker(*entry);
    if (checker == nullptr || !checker->IsCompleted()) {
        SafeLog(log_, [&](ILogger& l) {
            l.LogError("QuestManager.ClaimReward: Quest criteria is not completed for questId " + questId);
        });
        return;
    }
    const Model::Configs::QuestConfig* row = GetConfig(questId);
    if (row == nullptr) {
        SafeLog(log_, [&](ILogger& l) {
            l.LogError("QuestManager.ClaimReward: Can't find QuestConfig for questId " + questId);
        });
        return;
    }
    // The reward is granted before the entry moves. If Reward throws, the quest stays active and
    // complete, and no claim is announced.
    rewardProcessor.Reward();
    saveData_->CompletedQuests.SetItem(questId, entry);
    saveData_->ActiveQuests.Remove(questId);
    bus_->Publish(EventQuestRewardClaimed(row));
}

// Looks at active quests only: true means the target is reached and the reward is still unclaimed,
// and a quest that has been claimed gives false.
bool QuestManager::IsQuestCompleted(const std::string& questId) const {
    QuestEntryPtr entry;
    if (!saveData_->ActiveQuests.TryGetValue(questId, entry) || entry == nullptr) return false;
    const ICriteriaChecker* checker = Checker(*entry);
    return checker != nullptr && checker->IsCompleted();
}

// Throws for an unknown quest, unlike DeactivateQuest. An entry that was loaded without a checker
// is skipped silently.
void QuestManager::IncreaseProgress(const std::string& questId, int32_t progressAmount) {
    QuestEntryPtr entry;
    if (!saveData_->ActiveQuests.TryGetValue(questId, entry) || entry == nullptr) {
        throw Ember::GameLogicMetaException("No quest with id: " + questId + " found");
    }
    if (ICriteriaChecker* checker = Checker(*entry)) checker->IncreaseProgress(progressAmount);
}

// Raising progress can publish events whose listeners add or remove quests. Working on a copied
// list keeps such changes from disturbing the loop.
void QuestManager::CompleteAllQuests() {
    std::vector<QuestEntryPtr> entries;
    for (auto&& entry : saveData_->ActiveQuests) entries.push_back(entry.second);
    for (const QuestEntryPtr& entry : entries) {
        if (entry == nullptr) continue;
        if (ICriteriaChecker* checker = Checker(*entry)) checker->IncreaseProgress(CompleteAllAmount);
    }
}

void QuestManager::RemoveCompletedQuest(const std::string& questId) { saveData_->CompletedQuests.Remove(questId); }

}  // namespace Meta::Managers
