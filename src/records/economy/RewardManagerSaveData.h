#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Reward {

// Save section "rewardManager". Reports its keys with no value until its
// feature keeps its state here.
class RewardManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "rewardManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/rewardManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"CurrencyEntries", "BattlepassPointsEntries"});
    }
};

}  // namespace Meta::Managers::SaveData::Reward

EMBER_TYPE_NAME(Meta::Managers::SaveData::Reward::RewardManagerSaveData,
                "Meta.Managers.SaveData.Reward.RewardManagerSaveData")
