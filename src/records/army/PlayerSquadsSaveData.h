#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "squadsData". Reports its keys with no value until its
// feature keeps its state here.
class PlayerSquadsSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "squadsData";
    static constexpr std::string_view DefaultSavablePath = "SaveData/squadsData";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"SquadDataIdCounter", "FoundSquads", "InventorySquads", "BattlefieldSquads",
                                 "InventoryHeroes"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PlayerSquadsSaveData, "Meta.Managers.SaveData.PlayerSquadsSaveData")
