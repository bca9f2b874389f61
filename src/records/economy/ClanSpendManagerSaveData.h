#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Clan {

// Save section "clanSpend". Reports its keys with no value until its
// feature keeps its state here.
class ClanSpendManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "clanSpend";
    static constexpr std::string_view DefaultSavablePath = "SaveData/clanSpend";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"ReservedCurrencyKey", "ReservedAmount"});
    }
};

}  // namespace Meta::Managers::SaveData::Clan

EMBER_TYPE_NAME(Meta::Managers::SaveData::Clan::ClanSpendManagerSaveData,
                "Meta.Managers.SaveData.Clan.ClanSpendManagerSaveData")
