/*
 * Keeps the player's campaign level, flags and one-time start bonuses in the PlayerData section.
 * Initialize builds one wrapper per level version, and TryMigration picks the one in force,
 * carries the stored level up to it and puts levelController_ in front of it. InitializeSystem
 * then stores that level and runs the born bonuses, so it needs Initialize to have finished. The
 * remaining accessors read and write the section directly through saveData_.
 */
#include "meta/army/PlayerManager.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignMigrationConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/BornBonusConfig.h"
#include "config/economy/NamedRewardConfig.h"
#include "meta/army/FormationService.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/rules/IProcessor.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/army/PlayerData.h"

namespace Meta::Managers {

namespace {

// The lazily held service, or a clear failure when the locator serves none.
template <class T>
std::shared_ptr<T> Resolve(const std::optional<Core::ServiceLocation::LazyService<T>>& lazy) {
    // An optional that is still empty and a locator that yields null end in the same exception, so
    // callers use the result without testing it.
    std::shared_ptr<T> service = lazy ? lazy->Instance() : nullptr;
    if (service == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no " + Ember::TypeName<T>() + ".");
    }
    return service;
}

}  // namespace

void PlayerManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ =
        &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::PlayerData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    namedRewardsManager_.emplace(serviceLocator);
    processor_.emplace(serviceLocator);
    passiveRewardManager_.emplace(serviceLocator);
    formationService_.emplace(serviceLocator);
    premiumCampaignService_.emplace(serviceLocator);

    // A config without the table gives an empty list. The vector holds pointers to the table's
    // rows, not copies.
    std::vector<const Model::Configs::ICampaignMigration*> migrations;
    if (const auto* table = configManager_->CampaignMigrationTable()) {
        for (const auto& [key, row] : *table)
            migrations.push_back(row);
    }
    levelWrappers_[0] = std::make_unique<CampaignLevelWrapper0>(*saveData_);
    levelWrappers_[1] = std::make_unique<CampaignLevelWrapper1>(*saveData_, std::move(migrations),
                                                                [this] { firstMigrationPerformed_ = true; });
    levelWrappers_[2] = std::make_unique<CampaignLevelWrapper2>(*configManager_, *saveData_, 1);
    // Has to come last, since it questions all three wrappers.
    TryMigration();
}

void PlayerManager::TryMigration() {
    const int32_t count = static_cast<int32_t>(levelWrappers_.size());
    // Version 1 is always in force, so the scan never asks version 0.
    int32_t to = -1;
    // Counting down lets the highest version win when the config accepts several.
    for (int32_t i = count - 1; i >= 0; --i) {
        if (levelWrappers_[static_cast<size_t>(i)]->IsCurrentVersionByConfig()) {
            to = i;
            break;
        }
    }
    if (to < 0)
        throw Ember::GameLogicMetaException("Failed to find Migration target version");
    // Stays at the target when no version recognises the save; then nothing is migrated and the
    // target's own Get supplies the level.
    int32_t from = to;
    for (int32_t i = count - 1; i >= 0; --i) {
        if (levelWrappers_[static_cast<size_t>(i)]->IsCurrentVersionByUserState()) {
            from = i;
            break;
        }
    }
    if (to < from)
        throw Ember::GameLogicMetaException(Ember::Format("Can't migrate from {0} to {1}", from, to));

    // Each wrapper migrates the result of the one before it. From 0 to 2, wrapper 0 is read,
    // wrapper 1 migrates that value and wrapper 2 migrates what wrapper 1 returned.
    int32_t level = 0;
    if (from < to) {
        level = levelWrappers_[static_cast<size_t>(from)]->Get();
        for (int32_t i = from + 1; i <= to; ++i)
            level = levelWrappers_[static_cast<size_t>(i)]->Migrate(level);
    } else {
        level = levelWrappers_[static_cast<size_t>(to)]->Get();
    }
    levelController_.emplace(*levelWrappers_[static_cast<size_t>(to)], level);
}

void PlayerManager::InitializeSystem() {
    // Setting the level to its own value is not idle: after a migration the controller holds the
    // mapped level, and this call puts it into the save. With noEvents true, the formation and
    // idle income services are not resolved here.
    SetCurrentLevel(levelController_->Get(), true);
    ExecuteBornBonus();
}

int32_t PlayerManager::CurrentLevel() {
    return levelController_->Get();
}

void PlayerManager::SetCurrentLevel(int32_t level, bool noEvents) {
    // noEvents decides only about the two refreshes below; this call gets true either way. The
    // level is set first so that the refreshes work from the new one.
    levelController_->Set(level, true);
    if (noEvents)
        return;
    Resolve(formationService_)->RefreshAvailableFormations();
    Resolve(passiveRewardManager_)->LoadCurrentConfig();
}

int32_t PlayerManager::LastCompletedLevel() {
    return saveData_->LastCompletedLevel;
}
void PlayerManager::SetLastCompletedLevel(int32_t level) {
    saveData_->LastCompletedLevel = level;
}
bool PlayerManager::IsPayer() {
    return saveData_->IsPayer;
}
// One-way: this class has no method that clears the flag.
void PlayerManager::MarkPlayerAsPayer() {
    saveData_->IsPayer = true;
}
bool PlayerManager::UseDoubleCoins() {
    return saveData_->UseDoubleCoins;
}
// Independent of the X4 switch; setting one leaves the other as it is.
void PlayerManager::SetUseX2(bool use) {
    saveData_->UseDoubleCoins = use;
}
bool PlayerManager::UseX4Coins() {
    return saveData_->UseX4Coins;
}
void PlayerManager::SetUseX4(bool use) {
    saveData_->UseX4Coins = use;
}
Meta::Vector3 PlayerManager::FlagPosition() {
    return saveData_->FlagPosition;
}
void PlayerManager::SetFlagPosition(const Meta::Vector3& position) {
    saveData_->FlagPosition = position;
}
bool PlayerManager::FirstUpgrade() {
    return saveData_->FirstUpgrade;
}
void PlayerManager::SetFirstUpgrade(bool firstUpgrade) {
    saveData_->FirstUpgrade = firstUpgrade;
}

// A negative value works through the same unsigned sum: from 100, adding -30 wraps round to 70.
void PlayerManager::RewindTime(int64_t seconds) {
    // Wraps like the device's 64-bit sum instead of overflowing.
    saveData_->TimeRider =
        static_cast<int64_t>(static_cast<uint64_t>(saveData_->TimeRider) + static_cast<uint64_t>(seconds));
}

void PlayerManager::ExecuteBornBonus() {
    struct Grant {
        const Model::Configs::BonusConfig* Bonus;
        const Model::Configs::NamedRewardConfig* NamedReward;
    };
    // Every row is checked before any bonus runs, so broken data grants nothing rather than
    // the rows before it (which would then run again at the next start).
    std::vector<Grant> grants;
    if (const auto* table = configManager_->BornBonusTable()) {
        for (const auto& [key, row] : *table) {
            const auto* bonus = row->BonusIdRef();
            // A null reference alone is allowed and means the row has no bonus. It is an error
            // only when the row does give an id, because that id then leads nowhere.
            if (bonus == nullptr && row->BonusId().has_value() && !row->BonusId()->empty()) {
                throw Ember::GameDesignException(
                    Ember::Format("Born bonus {0} names the missing bonus {1}", key, *row->BonusId()));
            }
            const auto* namedReward = row->BonusNamedRewardRef();
            if (namedReward == nullptr && row->BonusNamedReward().has_value() &&
                !row->BonusNamedReward()->empty()) {
                throw Ember::GameDesignException(Ember::Format(
                    "Born bonus {0} names the missing named reward {1}", key, *row->BonusNamedReward()));
            }
            grants.push_back({bonus, namedReward});
        }
    }
    std::shared_ptr<NamedRewardsManager> namedRewards;
    std::shared_ptr<Command::IProcessor> processor;
    for (const Grant& grant : grants) {
        // Two different guards against running twice: rows without a named reward depend on
        // WasBorn, the others on their own record. A named row added to the config later therefore
        // still runs for a player who was born long ago.
        if (grant.NamedReward == nullptr) {
            if (saveData_->WasBorn)
                continue;
        } else {
            // Resolved at the first row that needs it, so a start without such rows does not touch
            // the service. The pointer is then set for the SetReward call below, which runs under
            // the same condition.
            if (!namedRewards)
                namedRewards = Resolve(namedRewardsManager_);
            if (namedRewards->Contains(*grant.NamedReward))
                continue;
        }
        if (grant.Bonus != nullptr) {
            if (!processor)
                processor = Resolve(processor_);
            (void)processor->Execute(*grant.Bonus, nullptr);
        }
        // Recorded after the bonus, so an exception from Execute leaves the reward unrecorded.
        if (grant.NamedReward != nullptr)
            namedRewards->SetReward(*grant.NamedReward);
    }
    // Set after the loop, so that all rows without a named reward see the same value; setting it
    // inside would stop them after the first.
    saveData_->WasBorn = true;
}

}  // namespace Meta::Managers
