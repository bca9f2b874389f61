#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "namedRewards". Reports its keys with no value until its
// feature keeps its state here.
class NamedRewardsSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "namedRewards";
    static constexpr std::string_view DefaultSavablePath = "SaveData/namedRewards";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"RegisteredRewards"}); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::NamedRewardsSaveData, "Meta.Managers.SaveData.NamedRewardsSaveData")
