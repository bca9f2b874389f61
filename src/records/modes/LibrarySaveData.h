#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "library". Reports its keys with no value until its
// feature keeps its state here.
class LibrarySaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "library";
    static constexpr std::string_view DefaultSavablePath = "SaveData/library";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"CurrentSeasonId", "CurrentFloor", "UnlockedFloor", "LastReachedFloor",
                                 "LastMaxFloor", "SavedRewards"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::LibrarySaveData, "Meta.Managers.SaveData.LibrarySaveData")
