#pragma once

#include <cstdint>
#include <string>

#include "records/core/CounterServiceSaveData.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// Named player counters kept in the saved state, for rules written in game data.
class CounterService final : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // -1 both for a counter never added and for a stored -1.
    int32_t GetValue(const std::string& key) const { return saveData_->GetValue(key); }
    void AddValue(const std::string& key, int32_t add) { saveData_->AddValue(key, add); }

private:
    SaveData::CounterServiceSaveData* saveData_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CounterService, "Meta.Managers.CounterService")
