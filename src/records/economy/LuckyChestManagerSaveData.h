#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "luckyChestManager". Reports its keys with no value until its
// feature keeps its state here.
class LuckyChestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "luckyChestManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/luckyChestManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"OpenNumber", "RolledDrop", "TroopsToShow"});
    }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::LuckyChestManagerSaveData,
                "Meta.Managers.SaveData.Boxes.LuckyChestManagerSaveData")
