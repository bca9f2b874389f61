#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Pvp {

// Save section "pvpSeasonRewards". Reports its keys with no value until its
// feature keeps its state here.
class PvpSeasonRewardManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "pvpSeasonRewards";
    static constexpr std::string_view DefaultSavablePath = "SaveData/pvpSeasonRewards";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"LastRequestedSeason", "History", "LastBattleRewardsTimestamp"});
    }
};

}  // namespace Meta::Managers::SaveData::Pvp

EMBER_TYPE_NAME(Meta::Managers::SaveData::Pvp::PvpSeasonRewardManagerSaveData,
                "Meta.Managers.SaveData.Pvp.PvpSeasonRewardManagerSaveData")
