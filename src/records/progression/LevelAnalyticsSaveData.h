#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "levelAnalytics". Reports its keys with no value until its
// feature keeps its state here.
class LevelAnalyticsSaveData : public AbstractSaveData {
public:
    // Carries the descriptor only, without the two name constants.
    static constexpr SaveDataEntryAttribute SaveDataEntry{"levelAnalytics", "SaveData/levelAnalytics", true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"TotalLevelCampaignCount", "TotalLevelArenaCount", "TotalLevelHeadHuntCount",
                                 "TotalLevelHonorHuntCount", "TotalLevelLibraryCount", "ArenaAttackAt"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LevelAnalyticsSaveData,
                "Meta.Managers.SaveData.LevelAnalyticsSaveData")
