/*
 * Keeps the daily count of lost battles that still pay, together with the time it expires. A
 * refresh sets both from the command's time and the constants row, and the new-day hooks only
 * forward to that logic.
 */
#include "meta/progression/LimitManager.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/ConstantsConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/LimitSaveData.h"

namespace Meta::Managers {

void LimitManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::LimitSaveData>();
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
}

bool LimitManager::IsPayedLoseAvailable() const { return saveData_->LoseCounter > 0; }

void LimitManager::RegisterPayedLose() {
    // Wraps like the game's int rather than overflowing.
    saveData_->LoseCounter = static_cast<int32_t>(static_cast<uint32_t>(saveData_->LoseCounter) - 1U);
}

void LimitManager::RefreshLimits() {
    // Checked before anything is written, so a missing row throws with the save unchanged.
    const Model::Configs::ConstantsConfig* constants = configManager_->Constants();
    if (constants == nullptr) {
        throw Ember::GameDesignException("The constants row is missing: no DailyLossLimit");
    }
    saveData_->ExpirationTimestamp = commandTime_->DayStartAt(1);
    saveData_->LoseCounter = constants->DailyLossLimit();
}

// Strict: with an expiry of 1000, a timestamp of 1000 is still the old day and 1001 is the new
// one.
bool LimitManager::NeedRefreshLimits(int64_t timestamp) const { return saveData_->ExpirationTimestamp < timestamp; }

void LimitManager::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    // The given timestamp is not used; the new expiry comes from the command's time.
    RefreshLimits();
}

}  // namespace Meta::Managers
