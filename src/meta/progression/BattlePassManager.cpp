/*
 * Runs the regular pass as a chain of numbered seasons. The saved number is the lasting state, and
 * currentSchedule_ is the row found again from it at start and after each change. A season starts
 * either through ActivateFirstTime or through IsNewDay followed by ProcessNewDay, and both ways
 * end in ActivateNextBattlePass. That method does the lookups that may throw, then stores the old
 * season's experience, clears the progress, reloads the rows and publishes.
 */
#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassScheduleConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/BattlePassManagerSaveData.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

using SaveData::BattlePass::AbstractBattlePassManagerSaveData;
using SaveData::BattlePass::BattlePassManagerSaveData;

void BattlePassManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    AbstractBattlePassManager::Initialize(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    // Stores just the way to reach the daily quests; resolving them here would ask for a service
    // that itself depends on this pass.
    dailyQuestManager_.emplace(serviceLocator);
    LoadCurrentSchedule();
    LoadLevels();
}

void BattlePassManager::LoadSaveData(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    section_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<BattlePassManagerSaveData>();
    SetSaveData(section_);
}

// Null while inactive, and also when the current row names no link, so IsActive() does not promise
// a link.
const Model::Configs::BattlepassLinkConfig* BattlePassManager::CurrentBattlepassLink() const {
    return currentSchedule_ != nullptr ? currentSchedule_->BattlepassLinkIdRef() : nullptr;
}

const Model::Configs::BattlepassTypeConfig* BattlePassManager::BattlePassType() const {
    const Model::Configs::AliasConfig* alias = ConfigManager().Alias();
    return alias != nullptr ? alias->BattlepassNormalTypeIdRef() : nullptr;
}

int32_t BattlePassManager::CurrentId() const { return section_->CurrentBattlePassId; }

int32_t BattlePassManager::ExpireAt() const { return section_->ExpiredAt; }

void BattlePassManager::AddExperience(int32_t experience) {
    // Resolved first, so a host without a watcher fails before the experience moves.
    const std::shared_ptr<IQuestPointWatcher> watcher = Detail::Require<IQuestPointWatcher>(ServiceLocator());
    AbstractBattlePassManager::AddExperience(experience);
    // Gets this call's amount, not the new total, and gets it while the pass is inactive too.
    watcher->Add(experience);
}

const Model::Configs::BattlepassScheduleConfig* BattlePassManager::FindSchedule(int64_t timestamp) const {
    const auto* table = ConfigManager().BattlepassScheduleTable();
    if (table == nullptr) return nullptr;
    for (auto&& entry : *table) {
        // With StartAt 1000 and EndAt 2000 the row covers 999 to 1999. If the next row starts at
        // 2000, second 1999 fits both, and table order decides.
        const Model::Configs::BattlepassScheduleConfig* row = entry.second;
        // The rows are 32-bit: widened before the one second of lead is taken off.
        if (row != nullptr && timestamp >= int64_t{row->StartAt()} - 1 && timestamp < int64_t{row->EndAt()}) {
            return row;
        }
    }
    return nullptr;
}

// Matches by number, not by time, so an expired season stays loaded until it is renewed. A saved
// number that no row carries leaves the pass inactive.
void BattlePassManager::LoadCurrentSchedule() {
    currentSchedule_ = nullptr;
    if (section_->CurrentBattlePassId == AbstractBattlePassManagerSaveData::BattlePassManagerSaveDataInitial) return;
    const auto* table = ConfigManager().BattlepassScheduleTable();
    if (table == nullptr) return;
    for (auto&& entry : *table) {
        if (entry.second != nullptr && entry.second->Number() == section_->CurrentBattlePassId) {
            currentSchedule_ = entry.second;
            return;
        }
    }
}

void BattlePassManager::ActivateFirstTime() {
    if (currentSchedule_ != nullptr) return;
    // The guard looks at the loaded row, so this is also reached with a saved number whose row was
    // not found; passing true discards that number instead of recording progress for it.
    ActivateNextBattlePass(true);
}

bool BattlePassManager::IsNewDay(int64_t timestamp) {
    // Without a row for the present the expired season stays, so the rest of the daily reset
    // is not blocked; it renews at the first reset inside a row.
    return IsActive() && int64_t{section_->ExpiredAt} - timestamp < 1 && FindSchedule(timestamp) != nullptr;
}

void BattlePassManager::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    // The season is chosen by the command's time, not by the argument; if no row covers that time,
    // this throws even though IsNewDay accepted its own timestamp.
    ActivateNextBattlePass(false);
}

void BattlePassManager::ActivateNextBattlePass(bool dropCurrent) {
    const int64_t now = commandTime_->Timestamp();
    const Model::Configs::BattlepassScheduleConfig* row = FindSchedule(now);
    if (row == nullptr) {
        throw Ember::GameLogicMetaException("No battle pass config available");
    }
    if (row->BattlepassLinkIdRef() == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Battle pass schedule [ {0} ] names no battle pass link", row->Key()));
    }
    const Model::Configs::BattlepassTypeConfig& type = RequiredType();
    // Resolved ahead of the writes, so a failure here leaves the saved season as it was.
    const std::shared_ptr<DailyQuestManager> dailyQuests = dailyQuestManager_->Instance();

    if (dropCurrent) section_->CurrentBattlePassId = AbstractBattlePassManagerSaveData::BattlePassManagerSaveDataInitial;
    if (section_->CurrentBattlePassId != AbstractBattlePassManagerSaveData::BattlePassManagerSaveDataInitial) {
        // Has to precede the writes below, which replace both the key and the value: season 4 left
        // at 350 experience is stored as 350 under 4.
        section_->ReachedProgress.SetItem(section_->CurrentBattlePassId, section_->Experience);
    }
    section_->CurrentBattlePassId = row->Number();
    // A copy of the row's end: a later change to the table does not move the expiry of a season
    // already started.
    section_->ExpiredAt = row->EndAt();
    section_->GatheredRewardsPremium.clear();
    section_->GatheredRewardsFree.clear();
    section_->IsUpgraded = false;
    section_->Experience = 0;

    // Runs with the save already on the new season while currentSchedule_ and the level lists
    // still describe the previous one.
    dailyQuests->Reset();

    // The row comes from the new number and the levels from the row's link, so these two calls
    // cannot be swapped; publishing last lets listeners query the new season.
    LoadCurrentSchedule();
    LoadLevels();
    Bus().Publish(BusEvents::BattlePass::EventBattlePassActivated(&type));
}

}  // namespace Meta::Managers
