#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::BattlePass {

// Save section "battlePassArenaManager". Reports its keys with no value until its
// feature keeps its state here.
class BattlePassArenaManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "battlePassArenaManager";
    static constexpr std::string_view DefaultSavablePath = "SaveData/battlePassArenaManager";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder,
                       {"Experience", "IsUpgraded", "CurrentBattlePassId", "ExpiredAt", "GatheredRewardsFree",
                        "GatheredRewardsPremium", "ReachedProgress", "CurrentBattlePassLinkId"});
    }
};

}  // namespace Meta::Managers::SaveData::BattlePass

EMBER_TYPE_NAME(Meta::Managers::SaveData::BattlePass::BattlePassArenaManagerSaveData,
                "Meta.Managers.SaveData.BattlePass.BattlePassArenaManagerSaveData")
