#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Schedule {

// Save section "scheduler". Reports its keys with no value until its
// feature keeps its state here.
class SchedulerData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "scheduler";
    static constexpr std::string_view DefaultSavablePath = "SaveData/scheduler";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"ActiveSchedules", "ScheduledEntries"});
    }
};

}  // namespace Meta::Managers::SaveData::Schedule

EMBER_TYPE_NAME(Meta::Managers::SaveData::Schedule::SchedulerData,
                "Meta.Managers.SaveData.Schedule.SchedulerData")
