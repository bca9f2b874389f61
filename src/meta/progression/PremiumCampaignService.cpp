/*
 * Runs a chain of task sets whose rewards unlock with campaign progress and can be gathered once
 * the set is bought. The save data holds the current set's key, the bought flag and the gathered
 * levels, while currentSet_ and tasks_ cache that set's config rows, filled by ActivateNewTaskSet
 * or on demand by CheckSet. A reward level is a zero-based position in the tasks sorted by target
 * campaign level. Gathering the last reward adds the offer that leads to the next set.
 */
#include "meta/progression/PremiumCampaignService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignConfig.h"
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/PremiumCampaignTaskConfig.h"
#include "config/economy/PremiumCampaignTaskSetConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/PremiumCampaignEvents.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/OfferData.h"
#include "records/progression/PremiumCampaignRewardsServiceSaveData.h"
#include "services/IBusPublisher.h"
#include "services/ICommandTimeManager.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/IOfferService.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Model::Configs::OfferPremiumCampaignConfig;
using Model::Configs::PremiumCampaignTaskSetConfig;

void PremiumCampaignService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::PremiumCampaignRewardsServiceSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    playerManager_ = Detail::Require<IPlayerManager>(serviceLocator);
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    offers_ = Detail::Require<IOfferService>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    locator_ = &serviceLocator;
    // Highest level in the campaign table, by which GetCurrentExperience recognises the final
    // level; it stays 0 without a table.
    maxCampaignLevel_ = 0;
    if (const auto* table = configManager_->CampaignTable()) {
        for (auto&& entry : *table) maxCampaignLevel_ = std::max(maxCampaignLevel_, entry.second->Level());
    }
}

void PremiumCampaignService::InitializeSystem() {
    const std::string key = saveData_->CurrentTaskSetKey.value_or(std::string());
    // A player with no set yet has nothing to load, and the lookups below throw on an unknown key.
    if (key.empty())
        return;
    // The follow-up offer is added again on each start while the finished set is still current, so
    // a set completed before its next offer was put in the data still moves on.
    if (IsAllRewardsGathered(key))
        AddNextOffer(NextOfferOf(key));
    else
        CheckSet();
}

const PremiumCampaignTaskSetConfig& PremiumCampaignService::RequireSet(const std::string& key) const {
    const auto* table = configManager_->PremiumCampaignTaskSetTable();
    if (table == nullptr || key.empty() || !table->ContainsKey(key))
        throw Ember::ArgumentException("No task set with id: " + key + " found");
    return *table->Item(key);
}

// The sort decides the reward levels: targets 5, 2, 9 in the table become 2, 5, 9 at levels 0, 1,
// 2. Gathered levels are saved as these positions, so reordering the targets of a running set
// changes which tasks they stand for.
PremiumCampaignService::TaskList PremiumCampaignService::TasksOf(const std::string& setKey) const {
    TaskList tasks;
    if (const auto* table = configManager_->PremiumCampaignTaskTable()) {
        for (auto&& entry : *table) {
            if (entry.second->PremiumCampaignTaskSetId().value_or(std::string()) == setKey)
                tasks.push_back(entry.second);
        }
    }
    // Ties keep table order.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](Task a, Task b) { return a->TargetCampaignLevel() < b->TargetCampaignLevel(); });
    return tasks;
}

void PremiumCampaignService::CheckSet() {
    if (currentSet_ != nullptr)
        return;
    const PremiumCampaignTaskSetConfig& set = RequireSet(saveData_->CurrentTaskSetKey.value_or(std::string()));
    tasks_ = TasksOf(set.Key());
    // Set last, because a non-null pointer means the cache is filled; if a lookup above throws,
    // the next call tries again.
    currentSet_ = &set;
}

// Null means the chain ends with this set; an id that matches no offer throws instead.
const OfferPremiumCampaignConfig* PremiumCampaignService::NextOfferOf(const std::string& setKey) const {
    const PremiumCampaignTaskSetConfig& set = RequireSet(setKey);
    const std::string offerId = set.NextOfferId().value_or(std::string());
    if (offerId.empty())
        return nullptr;
    const auto* table = configManager_->OfferPremiumCampaignTable();
    if (table == nullptr || !table->ContainsKey(offerId))
        throw Ember::ArgumentException("No offer set with id: " + offerId + " found");
    return table->Item(offerId);
}

void PremiumCampaignService::AddNextOffer(const OfferPremiumCampaignConfig* offer) {
    if (offer == nullptr)
        return;
    auto record = std::make_shared<SaveData::OfferData>(offer->Key(), commandTime_->Timestamp());
    std::shared_ptr<IShopOffer> shopOffer = offer->CreateOffer(*locator_, std::move(record));
    if (shopOffer == nullptr)
        throw Ember::GameDesignException("Can't create offer [" + offer->Key() + "]");
    // The offer's on-add action starts its set; an offer already held is not added again.
    offers_->Add(std::move(shopOffer), -1);
}

bool PremiumCampaignService::IsAllRewardsGathered(const std::string& taskSetKey) const {
    const auto* table = configManager_->PremiumCampaignTaskSetTable();
    if (table == nullptr || !table->ContainsKey(taskSetKey))
        throw Ember::GameLogicMetaException("No task set " + taskSetKey + " found");
    // Only counts are compared, so the key must be that of the current set, whose gathered levels
    // are the ones saved. A set without tasks counts as finished, since 0 equals 0.
    return saveData_->GetGatheredRewardsCount() == static_cast<int32_t>(TasksOf(taskSetKey).size());
}

void PremiumCampaignService::ActivateNewTaskSet(const std::string& taskSetKey) {
    // Both lookups come before the reset, so an unknown key throws while the old set's progress is
    // still intact.
    const PremiumCampaignTaskSetConfig& set = RequireSet(taskSetKey);
    TaskList tasks = TasksOf(taskSetKey);
    saveData_->ResetSaveData();
    saveData_->CurrentTaskSetKey = taskSetKey;
    currentSet_ = &set;
    tasks_ = std::move(tasks);
    // Published last, so handlers that query the service already see the new set and its tasks.
    bus_->Publish(BusEvents::PremiumCampaign::EventPremiumCampaignNewTaskSetActivated(&set));
}

void PremiumCampaignService::BuyCurrentTaskSet() {
    saveData_->IsCurrentTaskSetBought = true;
    bus_->Publish(BusEvents::PremiumCampaign::EventPremiumCampaignSetBought());
}

void PremiumCampaignService::GatherReward(int32_t level) {
    if (!saveData_->IsCurrentTaskSetBought)
        throw Ember::GameLogicMetaException("Premium Campaign not bought!");
    // Fills currentSet_ and tasks_, which the messages and the range check below read.
    CheckSet();
    if (saveData_->IsGathered(level)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Premium Campaign reward is already gathered, key {0}, level {1}", currentSet_->Key(), level));
    }
    // A replayed journal must not take levels the campaign has not reached.
    if (level < 0 || static_cast<size_t>(level) >= tasks_.size()) {
        throw Ember::ArgumentOutOfRangeException("level", std::to_string(level),
                                                 "The premium campaign set has no such level");
    }
    if (!IsRewardAvailable(level)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Premium Campaign reward is not available, key {0}, level {1}", currentSet_->Key(), level));
    }
    // Counted before this reward is marked, hence the + 1: with 10 tasks and 9 gathered, this one
    // is the last.
    const bool all = saveData_->GetGatheredRewardsCount() + 1 == static_cast<int32_t>(tasks_.size());
    // The follow-up offer is looked up before anything is paid.
    const OfferPremiumCampaignConfig* next = all ? NextOfferOf(currentSet_->Key()) : nullptr;
    Model::Configs::CurrencyConfig* hard = currencyAlias_->Hard();
    if (hard == nullptr)
        throw Ember::GameDesignException("No hard currency for the premium campaign");
    rewardManager_->AddCurrencyDelayed(*hard, tasks_[static_cast<size_t>(level)]->GemsAmount(), placement_,
                                       Economy::CurrencyChangeInfo::NotRequired());
    // Marked before the event, so handlers see the reward as gathered. The next offer must come
    // after both, because adding it can start a new set, which resets the saved progress and
    // replaces currentSet_ and tasks_.
    saveData_->MarkRewardGathered(level);
    bus_->Publish(BusEvents::PremiumCampaign::EventPremiumCampaignRewardGathered(level, all));
    if (all)
        AddNextOffer(next);
}

bool PremiumCampaignService::IsBought() const { return saveData_->IsCurrentTaskSetBought; }

bool PremiumCampaignService::IsRewardGathered(int32_t level) const { return saveData_->IsGathered(level); }

// The reference is to the cache itself, so its contents change when ActivateNewTaskSet runs; copy
// the list to keep it longer.
const PremiumCampaignService::TaskList& PremiumCampaignService::GetTasks() {
    CheckSet();
    return tasks_;
}

// Experience is the number of completed campaign levels: with a last level of 50, standing on
// level 8 gives 7 and on level 50 gives 50. Otherwise a task targeting level 50 would stay locked
// for a player standing there.
int32_t PremiumCampaignService::GetCurrentExperience() {
    const int32_t level = playerManager_->CurrentLevel();
    // Standing on the last level counts as having completed it.
    return level == maxCampaignLevel_ ? level : level - 1;
}

// Gives -1 before the first target is reached. The check is needed here because
// GetLevelByExperience answers 0 both then and at the first target.
int32_t PremiumCampaignService::GetCurrentLevel() {
    const TaskList& tasks = GetTasks();
    const int32_t experience = GetCurrentExperience();
    if (tasks.empty() || experience < tasks.front()->TargetCampaignLevel())
        return -1;
    return GetLevelByExperience(experience);
}

// Stops at the first target not reached, which relies on the sorted tasks: with targets 2, 5, 9,
// experience 6 gives level 1.
int32_t PremiumCampaignService::GetLevelByExperience(int32_t experience) {
    const TaskList& tasks = GetTasks();
    int32_t level = 0;
    for (size_t i = 0; i < tasks.size() && experience >= tasks[i]->TargetCampaignLevel(); ++i)
        level = static_cast<int32_t>(i);
    return level;
}

int32_t PremiumCampaignService::GetExperienceForLevel(int32_t contentLevel) {
    const TaskList& tasks = GetTasks();
    if (contentLevel < 0 || static_cast<size_t>(contentLevel) >= tasks.size())
        return -1;
    return tasks[static_cast<size_t>(contentLevel)]->TargetCampaignLevel();
}

// Progress since the target of the level reached: with targets 2, 5, 9, experience 6 gives 6 - 5 =
// 1. Below the first target it is negative, so experience 1 gives -1.
int32_t PremiumCampaignService::GetCurrentLevelExperience() {
    const int32_t experience = GetCurrentExperience();
    return experience - GetExperienceForLevel(GetLevelByExperience(experience));
}

// Level -1, as GetCurrentLevel returns it, leads to the first target, and from the last level on
// the last target is repeated.
int32_t PremiumCampaignService::GetExperienceForNextLevel(int32_t contentLevel) {
    const TaskList& tasks = GetTasks();
    if (tasks.empty())
        return -1;
    const size_t next = static_cast<size_t>(std::max(contentLevel + 1, 0));
    return (next < tasks.size() ? tasks[next] : tasks.back())->TargetCampaignLevel();
}

// Looks at progress only; whether the set is bought is checked separately in GatherReward.
bool PremiumCampaignService::IsRewardAvailable(int32_t level) {
    return GetCurrentLevel() >= level && !saveData_->IsGathered(level);
}

int32_t PremiumCampaignService::CountEligibleRewards() {
    int32_t count = 0;
    for (int32_t level = 0; level < TotalRewardsCount; ++level) count += IsRewardAvailable(level) ? 1 : 0;
    return count;
}

// Gathered rewards are not eligible, so this is false as soon as one of the counted levels has
// been gathered.
bool PremiumCampaignService::IsAllRewardsAvailable() { return CountEligibleRewards() == TotalRewardsCount; }

bool PremiumCampaignService::IsAnyRewardAvailable() { return CountEligibleRewards() > 0; }

// A preview that returns null where the chain ends or the data names no such offer or set, while
// NextOfferOf throws on an unknown offer. A set that exists but has no tasks gives an empty list,
// not null.
std::unique_ptr<PremiumCampaignService::TaskList> PremiumCampaignService::GetNextTasks() {
    CheckSet();
    const auto& offerId = currentSet_->NextOfferId();
    const auto* offers = configManager_->OfferPremiumCampaignTable();
    if (!offerId.has_value() || offerId->empty() || offers == nullptr || !offers->ContainsKey(*offerId))
        return nullptr;
    const std::string nextSet = offers->Item(*offerId)->PremiumCampaignTaskSetId().value_or(std::string());
    const auto* sets = configManager_->PremiumCampaignTaskSetTable();
    if (nextSet.empty() || sets == nullptr || !sets->ContainsKey(nextSet))
        return nullptr;
    TaskList tasks;
    if (const auto* table = configManager_->PremiumCampaignTaskTable()) {
        for (auto&& entry : *table) {
            if (entry.second->PremiumCampaignTaskSetId().value_or(std::string()) == nextSet)
                tasks.push_back(entry.second);
        }
    }
    return std::make_unique<TaskList>(std::move(tasks));
}

}  // namespace Meta::Managers
