/*
 * Stores one running count per battle mode and the time of the last arena start. The class only
 * holds and encodes the numbers; raising them is left to its users. Serialize and Fields list the
 * same members under the same names, so a new counter has to be added to both.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "levelAnalytics": battles started per mode and the last arena start.
class LevelAnalyticsSaveData : public AbstractSaveData {
public:
    // Carries the descriptor only, without the two name constants.
    static constexpr SaveDataEntryAttribute SaveDataEntry{"levelAnalytics", "SaveData/levelAnalytics", true};

    // The zero initialisers matter: without them a default-made section would hold indeterminate
    // numbers.
    int32_t TotalLevelCampaignCount = 0;
    int32_t TotalLevelArenaCount = 0;
    // Both head-hunt difficulties together.
    int32_t TotalLevelHeadHuntCount = 0;
    int32_t TotalLevelHonorHuntCount = 0;
    int32_t TotalLevelLibraryCount = 0;
    // Unix seconds of the last arena battle start; 0 before the first.
    int64_t ArenaAttackAt = 0;

    // Passes each value to the encoder unconditionally, zeros included, so a section with no
    // battles is handled like any other.
    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("TotalLevelCampaignCount", TotalLevelCampaignCount);
        encoder.Encode("TotalLevelArenaCount", TotalLevelArenaCount);
        encoder.Encode("TotalLevelHeadHuntCount", TotalLevelHeadHuntCount);
        encoder.Encode("TotalLevelHonorHuntCount", TotalLevelHonorHuntCount);
        encoder.Encode("TotalLevelLibraryCount", TotalLevelLibraryCount);
        encoder.Encode("ArenaAttackAt", ArenaAttackAt);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using S = LevelAnalyticsSaveData;
        // The text is the key and the member pointer says where its value belongs. The five
        // counters share one type, so two swapped pointers would still compile and silently mix up
        // two modes.
        return std::make_tuple(Field("TotalLevelCampaignCount", &S::TotalLevelCampaignCount),
                               Field("TotalLevelArenaCount", &S::TotalLevelArenaCount),
                               Field("TotalLevelHeadHuntCount", &S::TotalLevelHeadHuntCount),
                               Field("TotalLevelHonorHuntCount", &S::TotalLevelHonorHuntCount),
                               Field("TotalLevelLibraryCount", &S::TotalLevelLibraryCount),
                               Field("ArenaAttackAt", &S::ArenaAttackAt));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LevelAnalyticsSaveData,
                "Meta.Managers.SaveData.LevelAnalyticsSaveData")
