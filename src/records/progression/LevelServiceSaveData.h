#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "levelService". Reports its keys with no value until its
// feature keeps its state here.
class LevelServiceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "levelService";
    static constexpr std::string_view DefaultSavablePath = "SaveData/levelService";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"SavedRewards"}); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LevelServiceSaveData, "Meta.Managers.SaveData.LevelServiceSaveData")
