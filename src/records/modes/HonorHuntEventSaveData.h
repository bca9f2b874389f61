#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::HonorHunt {

// Save section "bossFight". Reports its keys with no value until its
// feature keeps its state here.
class HonorHuntEventSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "bossFight";
    static constexpr std::string_view DefaultSavablePath = "SaveData/bossFight";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(
            encoder, {"SeasonHistory", "CurrentSeason", "LastCompletedSeason", "LastBattleRewardsTimestamp"});
    }
};

}  // namespace Meta::Managers::SaveData::HonorHunt

EMBER_TYPE_NAME(Meta::Managers::SaveData::HonorHunt::HonorHuntEventSaveData,
                "Meta.Managers.SaveData.HonorHunt.HonorHuntEventSaveData")
