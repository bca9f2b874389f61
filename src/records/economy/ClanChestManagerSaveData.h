#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Clan {

// Save section "clanChest". Reports its keys with no value until its
// feature keeps its state here.
class ClanChestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "clanChest";
    static constexpr std::string_view DefaultSavablePath = "SaveData/clanChest";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"LastClaimedChestTimestamp", "LastClaimedClanId", "LastClaimedChests"});
    }
};

}  // namespace Meta::Managers::SaveData::Clan

EMBER_TYPE_NAME(Meta::Managers::SaveData::Clan::ClanChestManagerSaveData,
                "Meta.Managers.SaveData.Clan.ClanChestManagerSaveData")
