#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Missions2 {

// Save section "missionManager2". Reports its keys with no value until its
// feature keeps its state here.
class MissionsManagerSaveData2 : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "missionManager2";
    static constexpr std::string_view DefaultSavablePath = "SaveData/missionManager2";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"Missions", "Progress", "CurrentRouletteLink", "Counter", "GatheredRewards",
                                 "IsVisitedOnResetTimer", "SavedRewards", "SavedMode"});
    }
};

}  // namespace Meta::Managers::SaveData::Missions2

EMBER_TYPE_NAME(Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2,
                "Meta.Managers.SaveData.Missions2.MissionsManagerSaveData2")
