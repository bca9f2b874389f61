#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Missions {

// Save section "missionManager". Reports its keys with no value until its
// feature keeps its state here.
class MissionsManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "missionManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/missionManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"Normal", "Hard", "ResetTime", "SavedRewards"});
    }
};

}  // namespace Meta::Managers::SaveData::Missions

EMBER_TYPE_NAME(Meta::Managers::SaveData::Missions::MissionsManagerSaveData,
                "Meta.Managers.SaveData.Missions.MissionsManagerSaveData")
