#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "gloryRoadManager". Reports its keys with no value until its
// feature keeps its state here.
class GloryRoadManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "gloryRoadManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/gloryRoadManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"Experience", "MaxReachedExperience", "GatheredRewards"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::GloryRoadManagerSaveData,
                "Meta.Managers.SaveData.GloryRoadManagerSaveData")
