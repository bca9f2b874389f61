#pragma once
// The log of every finished boss fight, with the army power the player had when it was recorded.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "records/modes/BossFightHistorySaveData.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class ArmyPowerCalculator;

class BossFightHistoryManager : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void AddFightInfo(int32_t season, int32_t damage, int32_t duration);

private:
    SaveData::HonorHunt::BossFightHistorySaveData* saveData_ = nullptr;
    std::shared_ptr<ArmyPowerCalculator> armyPower_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::BossFightHistoryManager, "Meta.Managers.BossFightHistoryManager")
