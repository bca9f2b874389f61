#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/economy/PlayerWallet.h"
#include "records/serialization/EncoderExtenstion.h"
#include "records/serialization/Vector3.h"

namespace Meta::Managers::SaveData {

// Save section "player": the player's basic record. The campaign level lives in up to three
// versions because the campaign was rebalanced; the player manager reads and migrates it.
class PlayerData : public AbstractSaveData {
public:
    using LevelMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, int32_t>;

    static constexpr std::string_view SavableName = "player";
    static constexpr std::string_view DefaultSavablePath = "SaveData/player";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    PlayerWallet Wallet;
    // Where the player's battle flag was last placed.
    Meta::Vector3 FlagPosition{3.919805F, 0.0F, 8.940283F};
    // The campaign level of version 0.
    int32_t CurrentLevel = 0;
    // Kept and hashed; no rule changes it.
    int32_t LastCompletedLevel = 0;
    // The campaign level of version 1.
    int32_t NewCampaignLevel = 0;
    // The campaign level per later balance version.
    LevelMap MigrationCampaignLevel;
    bool UseDoubleCoins = true;
    bool UseX4Coins = true;
    // The born bonus has been granted.
    bool WasBorn = false;
    bool FirstUpgrade = false;
    // The player has made a real-money payment.
    bool IsPayer = false;
    // Seconds the player's clock runs ahead of real time.
    int64_t TimeRider = 0;
    // Kept and hashed; no rule changes it.
    int32_t MaxArenaRating = 0;

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(
            Field("Wallet", &PlayerData::Wallet), Field("FlagPosition", &PlayerData::FlagPosition),
            Field("CurrentLevel", &PlayerData::CurrentLevel),
            Field("LastCompletedLevel", &PlayerData::LastCompletedLevel),
            Field("NewCampaignLevel", &PlayerData::NewCampaignLevel),
            Field("MigrationCampaignLevel", &PlayerData::MigrationCampaignLevel),
            Field("UseDoubleCoins", &PlayerData::UseDoubleCoins),
            Field("UseX4Coins", &PlayerData::UseX4Coins), Field("WasBorn", &PlayerData::WasBorn),
            Field("FirstUpgrade", &PlayerData::FirstUpgrade), Field("IsPayer", &PlayerData::IsPayer),
            Field("TimeRider", &PlayerData::TimeRider), Field("MaxArenaRating", &PlayerData::MaxArenaRating));
    }

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("Wallet", Wallet);
        ET::Shared::Logic::Utils::Serialization::EncoderExtenstion::Encode(encoder, "FlagPosition",
                                                                           FlagPosition);
        encoder.Encode("CurrentLevel", CurrentLevel);
        encoder.Encode("LastCompletedLevel", LastCompletedLevel);
        encoder.Encode("NewCampaignLevel", NewCampaignLevel);
        encoder.EncodeDictionary("MigrationCampaignLevel", MigrationCampaignLevel);
        encoder.Encode("UseDoubleCoins", UseDoubleCoins);
        encoder.Encode("UseX4Coins", UseX4Coins);
        encoder.Encode("WasBorn", WasBorn);
        encoder.Encode("FirstUpgrade", FirstUpgrade);
        encoder.Encode("IsPayer", IsPayer);
        encoder.Encode("TimeRider", TimeRider);
        encoder.Encode("MaxArenaRating", MaxArenaRating);
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PlayerData, "Meta.Managers.SaveData.PlayerData")
