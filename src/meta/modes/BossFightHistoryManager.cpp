/*
 * Appends one entry per reported boss fight to the saved history, stamping it with the player's
 * army rating at the moment of the call.
 */
#include "meta/modes/BossFightHistoryManager.h"

#include "meta/army/ArmyPowerCalculator.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"

namespace Meta::Managers {

void BossFightHistoryManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Points into the provider's save record, so entries added through it go straight into the
    // saved state.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::HonorHunt::BossFightHistorySaveData>();
    armyPower_ = Detail::Require<ArmyPowerCalculator>(serviceLocator);
}

void BossFightHistoryManager::AddFightInfo(int32_t season, int32_t damage, int32_t duration) {
    const int32_t power = armyPower_->CalculatePlayerRating();
    saveData_->BossFightInfos.emplace_back(season, damage, power, duration);
}

}  // namespace Meta::Managers
