#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::BattlePass {

// Save section "battlePassManager". Reports its keys with no value until its
// feature keeps its state here.
class BattlePassManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "battlePassManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/battlePassManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"Experience", "IsUpgraded", "CurrentBattlePassId", "ExpiredAt",
                                 "GatheredRewardsFree", "GatheredRewardsPremium", "ReachedProgress"});
    }
};

}  // namespace Meta::Managers::SaveData::BattlePass

EMBER_TYPE_NAME(Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData,
                "Meta.Managers.SaveData.BattlePass.BattlePassManagerSaveData")
