#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::BrambleSiege {

// Save section "brambleSiege". Reports its keys with no value until its
// feature keeps its state here.
class BrambleSiegeSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "brambleSiege";
    static constexpr std::string_view DefaultSavablePath = "SaveData/brambleSiege";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"Progress", "LastChapterKey", "Analytics"});
    }
};

}  // namespace Meta::Managers::SaveData::BrambleSiege

EMBER_TYPE_NAME(Meta::Managers::SaveData::BrambleSiege::BrambleSiegeSaveData,
                "Meta.Managers.SaveData.BrambleSiege.BrambleSiegeSaveData")
