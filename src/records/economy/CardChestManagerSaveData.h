#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "cardChestManager". Reports its keys with no value until its
// feature keeps its state here.
class CardChestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "cardChestManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/cardChestManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"OpenNumber", "NextTroopsId", "UICardIndex"});
    }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::CardChestManagerSaveData,
                "Meta.Managers.SaveData.Boxes.CardChestManagerSaveData")
