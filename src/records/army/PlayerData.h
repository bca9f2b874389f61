#pragma once

#include <cstdint>
#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "player": the player record. The journal replay reads WasBorn and TimeRider;
// the other keys are reported with no value until the army keeps them here.
class PlayerData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "player";
    static constexpr std::string_view DefaultSavablePath = "SaveData/player";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // The player's initial state has been created.
    bool WasBorn = false;
    // Seconds the player's clock runs ahead of real time.
    int64_t TimeRider = 0;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder,
                       {"Wallet", "FlagPosition", "CurrentLevel", "LastCompletedLevel", "NewCampaignLevel",
                        "MigrationCampaignLevel", "UseDoubleCoins", "UseX4Coins"});
        encoder.Encode("WasBorn", WasBorn);
        EncodeKeysOnly(encoder, {"FirstUpgrade", "IsPayer"});
        encoder.Encode("TimeRider", TimeRider);
        EncodeKeysOnly(encoder, {"MaxArenaRating"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PlayerData, "Meta.Managers.SaveData.PlayerData")
