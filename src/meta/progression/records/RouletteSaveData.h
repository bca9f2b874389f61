#pragma once

#include <string_view>

#include "meta/core/records/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "roulette". Reports its keys with no value until its
// feature keeps its state here.
class RouletteSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view TypeName = "Meta.Managers.SaveData.RouletteSaveData";
    static constexpr std::string_view SavableName = "roulette";
    static constexpr std::string_view DefaultSavablePath = "SaveData/roulette";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"CurrenRouletteKey", "IsCurrentRouletteKeyVisited", "SpinsCount",
                                 "DailyExpiredAt", "FreeRouletteUsed", "GatheredRewards", "SavedRoll",
                                 "SavedRollData", "OverrideRollResult"});
    }
};

}  // namespace Meta::Managers::SaveData
