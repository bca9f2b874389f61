/*
 * Counts started battles by mode in the player's save. Starting a battle and reading a mode's
 * count both go through Counter, which maps a mode to its save field, so the two agree on which
 * modes are counted. A mode without a field is ignored on start and reads as 0; Bramble Siege is
 * the exception on start, where the game is handed to that mode's own service.
 */
#include "meta/progression/LevelAnalyticsManager.h"

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ModesServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/LevelAnalyticsSaveData.h"

namespace Meta::Managers {

using Modes::BattleMode;

namespace {

// Sums in unsigned arithmetic: a wrapped count must not be undefined.
int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace

void LevelAnalyticsManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::LevelAnalyticsSaveData>();
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    brambleSiege_.emplace(serviceLocator);
}

// Points straight into the save, so OnGamesStarted can increment through it even though this
// method is const. Null means the mode has no count here.
int32_t* LevelAnalyticsManager::Counter(BattleMode mode) const {
    switch (mode) {
        case BattleMode::Campaign:
            return &saveData_->TotalLevelCampaignCount;
        case BattleMode::Missions:
        case BattleMode::MissionsHard:
            return &saveData_->TotalLevelHeadHuntCount;
        case BattleMode::Arena:
            return &saveData_->TotalLevelArenaCount;
        case BattleMode::HonorHunt:
            return &saveData_->TotalLevelHonorHuntCount;
        case BattleMode::Library:
            return &saveData_->TotalLevelLibraryCount;
        default:
            return nullptr;
    }
}

void LevelAnalyticsManager::OnGamesStarted(BattleMode mode) {
    // Must come before the Counter lookup, which returns null for this mode and would drop the
    // game.
    if (mode == BattleMode::BrambleSiege) {
        brambleSiege_->Instance()->IncreaseGamesPlayed();
        return;
    }
    int32_t* counter = Counter(mode);
    if (counter == nullptr) return;
    *counter = Wrapped(static_cast<int64_t>(*counter) + 1);
    // Taken from the command's time, so a replay stores the same value.
    if (mode == BattleMode::Arena) saveData_->ArenaAttackAt = commandTime_->Timestamp();
}

int32_t LevelAnalyticsManager::GetTotalGamesForMode(BattleMode mode) const {
    const int32_t* counter = Counter(mode);
    return counter != nullptr ? *counter : 0;
}

int32_t LevelAnalyticsManager::GetTotalGames() const {
    // The cast on the first operand makes the whole sum 64-bit; only the final result wraps.
    // Bramble Siege games are not included.
    return Wrapped(static_cast<int64_t>(saveData_->TotalLevelCampaignCount) + saveData_->TotalLevelArenaCount +
                   saveData_->TotalLevelHeadHuntCount + saveData_->TotalLevelHonorHuntCount +
                   saveData_->TotalLevelLibraryCount);
}

int64_t LevelAnalyticsManager::GetArenaAttackAt() const { return saveData_->ArenaAttackAt; }

}  // namespace Meta::Managers
