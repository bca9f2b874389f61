#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "roulette". Holds the current roulette's key, which the rules read; the rest of
// its state, and its values in the state hash, come with the roulette feature.
class RouletteSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "roulette";
    static constexpr std::string_view DefaultSavablePath = "SaveData/roulette";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    // The key of the current roulette; absent or empty when there is none.
    std::optional<std::string> CurrenRouletteKey;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"CurrenRouletteKey", "IsCurrentRouletteKeyVisited", "SpinsCount",
                                 "DailyExpiredAt", "FreeRouletteUsed", "GatheredRewards", "SavedRoll",
                                 "SavedRollData", "OverrideRollResult"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::RouletteSaveData, "Meta.Managers.SaveData.RouletteSaveData")
