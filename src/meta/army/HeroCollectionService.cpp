/*
 * Works out hero collection progress, rewards and bonuses from the config tables and the current
 * hero levels. Completion is computed at each query; what is saved per collection is the index of
 * the last claimed task. That index counts along the ladder, the collection's tasks sorted by
 * target level. Tasks of one collection look at the same heroes, so the completed ones form an
 * unbroken run from the start of the ladder, and the index arithmetic relies on it.
 * ClaimRewardsAll moves the index forward, and CreatePlayerModifiers turns the bonuses claimed so
 * far into attack and health multipliers.
 */
#include "meta/army/HeroCollectionService.h"

#include <algorithm>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/HeroCollectionConfig.h"
#include "config/economy/HeroCollectionTaskConfig.h"
#include "meta/army/HeroCollectionEvents.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IBusPublisher.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Army::HeroCollectionBonusStruct;
using Model::Configs::HeroCollectionConfig;
using Model::Configs::HeroCollectionTaskConfig;
using Model::Configs::HeroConfig;

const Core::PlacementTokenPtr& HeroCollectionService::Placement() {
    // One token, made at the first call. Each claim passes this same pointer, so the rewards of
    // different claims carry an identical placement.
    static const Core::PlacementTokenPtr placement = std::make_shared<const Core::PlacementToken>();
    return placement;
}

void HeroCollectionService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    data_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                 ->GetRequired<SaveData::HeroCollection::HeroCollectionSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    // These two are wrapped for a later lookup, while the services around them must be available
    // now.
    heroes_.emplace(serviceLocator);
    rewards_.emplace(serviceLocator);
    content_ = Detail::Require<ContentManager>(serviceLocator);
}

bool HeroCollectionService::IsAvailable() const {
    const Model::Configs::ContentConfig* content = configManager_->Alias()->ContentHeroCollectionIdRef();
    // Throwing here also covers UpdateHeroCollectionTaskProgress, which dereferences the same
    // reference after this check has passed.
    if (content == nullptr) {
        throw Ember::GameDesignException("The alias row names no hero collection content");
    }
    return content_->IsUnlocked(*content);
}

// One completed task in one valid collection is enough to unlock the content, and once it is
// unlocked the scan is skipped.
void HeroCollectionService::UpdateHeroCollectionTaskProgress() {
    if (IsAvailable()) {
        return;
    }
    for (const auto& [key, task] : *configManager_->HeroCollectionTaskTable()) {
        // A task of a collection that can't be shown as available opens nothing.
        const HeroCollectionConfig* collection = task != nullptr ? task->HeroCollectionIdRef() : nullptr;
        // Validity is tested first because a set without heroes makes its tasks count as
        // completed, 0 of 0, and would unlock the content for nothing.
        if (collection != nullptr && IsValid(*collection) && IsCompleted(*task)) {
            content_->Unlock(*configManager_->Alias()->ContentHeroCollectionIdRef());
            return;
        }
    }
}

HeroCollectionConfig* HeroCollectionService::FindCollection(const std::string& collectionKey) const {
    HeroCollectionConfig* collection = nullptr;
    // A key that is missing and a key whose row is null look alike to callers: both give null.
    if (!configManager_->HeroCollectionTable()->TryGetValue(collectionKey, collection)) {
        return nullptr;
    }
    return collection;
}

// Where FindCollection returns null, an unknown key is an error here, so the task queries by key
// can dereference the result.
HeroCollectionTaskConfig* HeroCollectionService::RequireTask(const std::string& taskKey) const {
    HeroCollectionTaskConfig* task = nullptr;
    if (!configManager_->HeroCollectionTaskTable()->TryGetValue(taskKey, task) || task == nullptr) {
        throw Ember::GameLogicMetaException("Hero collection task " + taskKey + " doesn't exists!");
    }
    return task;
}

bool HeroCollectionService::IsValid(const HeroCollectionConfig& collection) {
    const Model::Configs::HeroSetConfig* set = collection.HeroSetIdRef();
    return set != nullptr && !set->Heroes().empty();
}

// Equal target levels keep table order. The saved claim index is a position in this list, so
// inserting a task below the claimed ones, or changing the sort, shifts what a saved index refers
// to.
HeroCollectionService::Tasks HeroCollectionService::Ladder(const HeroCollectionConfig& collection) const {
    Tasks tasks;
    for (const auto& [key, task] : *configManager_->HeroCollectionTaskTable()) {
        if (task != nullptr && task->HeroCollectionId() == collection.Key()) {
            tasks.push_back(task);
        }
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const HeroCollectionTaskConfig* a, const HeroCollectionTaskConfig* b) {
        return a->TargetLevel() < b->TargetLevel();
    });
    return tasks;
}

HeroCollectionService::Tasks HeroCollectionService::GetCollectionTasks(const std::string& collectionKey) const {
    const HeroCollectionConfig* collection = FindCollection(collectionKey);
    return collection == nullptr ? Tasks() : Ladder(*collection);
}

HeroCollectionService::Tasks HeroCollectionService::GetCollectionTasksCompleted(const std::string& collectionKey) const {
    Tasks completed;
    for (HeroCollectionTaskConfig* task : GetCollectionTasks(collectionKey)) {
        if (IsCompleted(*task)) {
            completed.push_back(task);
        }
    }
    return completed;
}

std::vector<HeroConfig*> HeroCollectionService::GetRequiredHeroes(const std::string& collectionKey) const {
    std::vector<HeroConfig*> heroes;
    const HeroCollectionConfig* collection = FindCollection(collectionKey);
    const Model::Configs::HeroSetConfig* set = collection != nullptr ? collection->HeroSetIdRef() : nullptr;
    if (set == nullptr) {
        return heroes;
    }
    for (HeroConfig* hero : set->Heroes()) {
        // A hero listed twice counts once and null entries drop out: a set of A, A and B asks for
        // two heroes. Progress and Target both count over this list, so a repeated hero can't make
        // a task unreachable.
        if (hero != nullptr && std::find(heroes.begin(), heroes.end(), hero) == heroes.end()) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

int32_t HeroCollectionService::Progress(const HeroCollectionTaskConfig& task) const {
    int32_t reached = 0;
    const auto heroes = heroes_->Instance();
    for (const HeroConfig* hero : GetRequiredHeroes(task.HeroCollectionId().value_or(std::string()))) {
        // Heroes at levels 4, 7 and 9 with a target of 7 give 2 of 3, so the task is not completed
        // until the lowest one catches up.
        if (heroes->GetLevel(*hero) >= task.TargetLevel()) {
            ++reached;
        }
    }
    return reached;
}

int32_t HeroCollectionService::Target(const HeroCollectionTaskConfig& task) const {
    return static_cast<int32_t>(GetRequiredHeroes(task.HeroCollectionId().value_or(std::string())).size());
}

bool HeroCollectionService::IsCompleted(const HeroCollectionTaskConfig& task) const {
    return Progress(task) >= Target(task);
}

int32_t HeroCollectionService::GetTaskProgress(const std::string& taskKey) const {
    return Progress(*RequireTask(taskKey));
}

int32_t HeroCollectionService::GetTaskProgressTarget(const std::string& taskKey) const {
    return Target(*RequireTask(taskKey));
}

bool HeroCollectionService::IsTaskCompleted(const std::string& taskKey) const {
    return IsCompleted(*RequireTask(taskKey));
}

bool HeroCollectionService::IsClaimed(const HeroCollectionTaskConfig& task) const {
    const HeroCollectionConfig* collection = task.HeroCollectionIdRef();
    if (collection == nullptr) {
        return false;
    }
    const Tasks ladder = Ladder(*collection);
    // Compares addresses, so the task must be the table's own row and not a copy of it.
    const auto it = std::find(ladder.begin(), ladder.end(), &task);
    if (it == ladder.end()) {
        return false;
    }
    // A saved index of 1 means that ladder positions 0 and 1 are claimed; -1 means that none is.
    return data_->GetLastClaimedId(collection->Key()) >= static_cast<int32_t>(it - ladder.begin());
}

int32_t HeroCollectionService::GetLastClaimedIndex(const std::string& collectionKey) const {
    return data_->GetLastClaimedId(collectionKey);
}

HeroCollectionService::Collections HeroCollectionService::GetValidCollections() const {
    Collections collections;
    for (const auto& [key, collection] : *configManager_->HeroCollectionTable()) {
        if (collection != nullptr && IsValid(*collection)) {
            collections.push_back(collection);
        }
    }
    // Equal orders keep table order. GetLastCollectionIndexWithAnyCompletedTask returns a position
    // in this list, so a change of the sort changes what its result points at.
    std::stable_sort(collections.begin(), collections.end(),
                     [](const HeroCollectionConfig* a, const HeroCollectionConfig* b) { return a->Order() < b->Order(); });
    return collections;
}

int32_t HeroCollectionService::WaitingClaims(const HeroCollectionConfig& collection) const {
    // A task is completed when its lowest hero reached the target: one pass over the set for
    // the whole ladder. No hero at all completes every task, as the per-task count does.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    const auto heroes = heroes_->Instance();
    for (const HeroConfig* hero : GetRequiredHeroes(collection.Key())) {
        lowest = std::min(lowest, heroes->GetLevel(*hero));
    }
    int32_t completed = 0;
    for (const HeroCollectionTaskConfig* task : Ladder(collection)) {
        // With a lowest level of 12 and targets 5, 10 and 15, two tasks are completed; if the
        // saved index is 0, one of them is claimed and one waits.
        if (lowest >= task->TargetLevel()) {
            ++completed;
        }
    }
    const int32_t claimed = data_->GetLastClaimedId(collection.Key()) + 1;
    // The saved index can run ahead of the completed tasks, for instance when the set has gained a
    // hero of low level. The floor at 0 keeps such a collection from cancelling the claims of
    // others in GetAvailableClaims.
    return std::max(0, completed - claimed);
}

int32_t HeroCollectionService::GetAvailableClaims() const {
    int32_t claims = 0;
    for (const HeroCollectionConfig* collection : GetValidCollections()) {
        claims += WaitingClaims(*collection);
    }
    return claims;
}

int32_t HeroCollectionService::GetLastCollectionIndexWithAnyCompletedTask() const {
    const Collections collections = GetValidCollections();
    // Counts down with an unsigned index: the test sees the value before the decrement, so
    // position 0 is still visited and an empty list ends at once.
    for (size_t i = collections.size(); i-- > 0;) {
        // Tasks that are completed but already claimed do not count, so a fully claimed collection
        // is passed over.
        if (WaitingClaims(*collections[i]) > 0) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void HeroCollectionService::ClaimRewardsAll(const std::string& collectionKey) {
    const HeroCollectionConfig* collection = FindCollection(collectionKey);
    if (collection == nullptr) {
        throw Ember::GameLogicMetaException("Collection " + collectionKey + " doesn't exists!");
    }
    int32_t last = data_->GetLastClaimedId(collectionKey);
    Tasks toClaim;
    int32_t index = 0;
    for (HeroCollectionTaskConfig* task : Ladder(*collection)) {
        // The index advances only on completed tasks, because the && stops before it otherwise.
        // With last at 0 and three of four tasks completed, position 0 is passed over and
        // positions 1 and 2 are claimed.
        if (IsCompleted(*task) && index++ > last) {
            toClaim.push_back(task);
        }
    }
    // Checked before the first payment, so that a broken row leaves nothing half paid.
    for (const HeroCollectionTaskConfig* task : toClaim) {
        if (task->RewardCurrencyIdRef() == nullptr) {
            throw Ember::GameDesignException("Hero collection task " + task->Key() + " has no reward currency");
        }
    }
    std::vector<std::string> claimed;
    for (const HeroCollectionTaskConfig* task : toClaim) {
        const Economy::CurrencyChangeInfo info(std::string("hero_collection"), collectionKey);
        rewards_->Instance()->AddCurrencyDelayed(*task->RewardCurrencyIdRef(), task->RewardAmount(), Placement(), info);
        claimed.push_back(task->Key());
        // Moves along with the payments and ends at the position of the last task paid: starting
        // from 0, two payments give 2.
        ++last;
    }
    // Saved before the event goes out, so a listener already reads the new index. When nothing was
    // due, the same index is written back.
    data_->SetLastClaimedId(collectionKey, last);
    bus_->Publish(EventHeroCollectionRewardClaimed(collectionKey, std::move(claimed)));
}

// The tasks come by value because they are sorted here, so the caller's list keeps its order and
// need not be a ladder already.
HeroCollectionBonusStruct HeroCollectionService::CalculateBonus(Tasks tasks, int32_t lastClaimedIndex) const {
    std::stable_sort(tasks.begin(), tasks.end(), [](const HeroCollectionTaskConfig* a, const HeroCollectionTaskConfig* b) {
        return a->TargetLevel() < b->TargetLevel();
    });
    HeroCollectionBonusStruct bonus;
    int32_t taken = 0;
    for (const HeroCollectionTaskConfig* task : tasks) {
        // The limit lets in lastClaimedIndex + 1 tasks: an index of 1 adds two bonuses, and -1
        // stops before the first.
        if (taken > lastClaimedIndex) {
            break;
        }
        // A claim alone is not enough: a task adds its bonus only while it is still completed at
        // the current hero levels and set.
        if (IsCompleted(*task)) {
            bonus = bonus + HeroCollectionBonusStruct{task->HealthBonus(), task->DamageBonus()};
            ++taken;
        }
    }
    return bonus;
}

HeroCollectionBonusStruct HeroCollectionService::GetBonus(const std::string& collectionKey) const {
    return CalculateBonus(GetCollectionTasks(collectionKey), data_->GetLastClaimedId(collectionKey));
}

HeroCollectionBonusStruct HeroCollectionService::GetBonusAll() const {
    HeroCollectionBonusStruct bonus;
    // Collections whose hero set is missing or empty add nothing, even if a claim index is saved
    // for them.
    for (const HeroCollectionConfig* collection : GetValidCollections()) {
        bonus = bonus + GetBonus(collection->Key());
    }
    return bonus;
}

HeroCollectionBonusStruct HeroCollectionService::GetBonusMax(const std::string& collectionKey) const {
    HeroCollectionBonusStruct bonus;
    // Neither completion nor claims are looked at: this is the sum over the whole ladder, which
    // GetBonus reaches once each task is completed and claimed.
    for (const HeroCollectionTaskConfig* task : GetCollectionTasks(collectionKey)) {
        bonus = bonus + HeroCollectionBonusStruct{task->HealthBonus(), task->DamageBonus()};
    }
    return bonus;
}

HeroCollectionService::ModifierMap HeroCollectionService::CreatePlayerModifiers() const {
    const HeroCollectionBonusStruct bonus = GetBonusAll();
    ModifierMap modifiers;
    // Bonuses are percentages: 15 becomes a multiplier of 1.15. Zero or less adds no entry, so a
    // player without claimed bonuses gets an empty map instead of multipliers of 1.
    const auto add = [&](float value, std::string_view key, Army::ModifierType type) {
        if (value > 0) {
            modifiers.SetItem(std::string(key), Army::Modifier(type, value / 100.0f + 1.0f));
        }
    };
    add(bonus.DamageBonus, HeroCollectionAttackModifier, Army::ModifierType::AttackMultiplier);
    add(bonus.HealthBonus, HeroCollectionHealthModifier, Army::ModifierType::HpMultiplier);
    return modifiers;
}

}  // namespace Meta::Managers
