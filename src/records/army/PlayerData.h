#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/economy/PlayerWallet.h"

namespace Meta::Managers::SaveData {

// Save section "player": the player record. The wallet keeps its amounts here; the journal
// replay reads WasBorn and TimeRider; the other keys are reported with no value until the army
// keeps them here.
class PlayerData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "player";
    static constexpr std::string_view DefaultSavablePath = "SaveData/player";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    PlayerWallet Wallet;
    // The player's initial state has been created.
    bool WasBorn = false;
    // Seconds the player's clock runs ahead of real time.
    int64_t TimeRider = 0;

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Wallet", &PlayerData::Wallet), Field("WasBorn", &PlayerData::WasBorn),
                               Field("TimeRider", &PlayerData::TimeRider));
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Wallet", Wallet);
        EncodeKeysOnly(encoder,
                       {"FlagPosition", "CurrentLevel", "LastCompletedLevel", "NewCampaignLevel",
                        "MigrationCampaignLevel", "UseDoubleCoins", "UseX4Coins"});
        encoder.Encode("WasBorn", WasBorn);
        EncodeKeysOnly(encoder, {"FirstUpgrade", "IsPayer"});
        encoder.Encode("TimeRider", TimeRider);
        EncodeKeysOnly(encoder, {"MaxArenaRating"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PlayerData, "Meta.Managers.SaveData.PlayerData")
