#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "limits". Reports its keys with no value until its
// feature keeps its state here.
class LimitSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "limits";
    static constexpr std::string_view DefaultSavablePath = "SaveData/limits";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"LoseCounter", "ExpirationTimestamp"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LimitSaveData, "Meta.Managers.SaveData.LimitSaveData")
