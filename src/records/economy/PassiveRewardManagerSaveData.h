#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "passiveRewardManager". Reports its keys with no value until its
// feature keeps its state here.
class PassiveRewardManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "passiveRewardManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/passiveRewardManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"LastClaimedTime"}); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PassiveRewardManagerSaveData,
                "Meta.Managers.SaveData.PassiveRewardManagerSaveData")
