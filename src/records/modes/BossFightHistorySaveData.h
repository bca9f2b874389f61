#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::HonorHunt {

// Save section "bossFightHistory". Reports its keys with no value until its
// feature keeps its state here.
class BossFightHistorySaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "bossFightHistory";
    static constexpr std::string_view DefaultSavablePath = "SaveData/bossFightHistory";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"BossFightInfos"}); }
};

}  // namespace Meta::Managers::SaveData::HonorHunt

EMBER_TYPE_NAME(Meta::Managers::SaveData::HonorHunt::BossFightHistorySaveData,
                "Meta.Managers.SaveData.HonorHunt.BossFightHistorySaveData")
