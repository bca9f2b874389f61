#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "midnight". Reports its keys with no value until its
// feature keeps its state here.
class MidnightEventManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "midnight";
    static constexpr std::string_view DefaultSavablePath = "SaveData/midnight";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"ExpirationTimestamp"}); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::MidnightEventManagerSaveData,
                "Meta.Managers.SaveData.MidnightEventManagerSaveData")
