#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Wallet::Time {

// Save section "playerWalletTime". Reports its keys with no value until its
// feature keeps its state here.
class PlayerWalletTimeSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "playerWalletTime";
    static constexpr std::string_view DefaultSavablePath = "SaveData/playerWalletTime";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"WalletTimeDictionary"}); }
};

}  // namespace Meta::Managers::SaveData::Wallet::Time

EMBER_TYPE_NAME(Meta::Managers::SaveData::Wallet::Time::PlayerWalletTimeSaveData,
                "Meta.Managers.SaveData.Wallet.Time.PlayerWalletTimeSaveData")
