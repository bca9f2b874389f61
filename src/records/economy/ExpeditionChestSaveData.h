#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "expeditionChest". Reports its keys with no value until its
// feature keeps its state here.
class ExpeditionChestSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "expeditionChest";
    static constexpr std::string_view DefaultSavablePath = "SaveData/expeditionChest";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"RolledDrop"}); }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::ExpeditionChestSaveData,
                "Meta.Managers.SaveData.Boxes.ExpeditionChestSaveData")
