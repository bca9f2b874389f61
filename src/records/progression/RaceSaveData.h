#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Race {

// Save section "race". Reports its keys with no value until its
// feature keeps its state here.
class RaceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "race";
    static constexpr std::string_view DefaultSavablePath = "SaveData/race";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"Races"}); }
};

}  // namespace Meta::Managers::SaveData::Race

EMBER_TYPE_NAME(Meta::Managers::SaveData::Race::RaceSaveData, "Meta.Managers.SaveData.Race.RaceSaveData")
