#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::LocationSkins {

// Save section "locationSkin". Reports its keys with no value until its
// feature keeps its state here.
class LocationSkinsSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "locationSkin";
    static constexpr std::string_view DefaultSavablePath = "SaveData/locationSkin";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"SelectedCampaignSkin", "UnlockedSkins", "NewSkins"});
    }
};

}  // namespace Meta::Managers::SaveData::LocationSkins

EMBER_TYPE_NAME(Meta::Managers::SaveData::LocationSkins::LocationSkinsSaveData,
                "Meta.Managers.SaveData.LocationSkins.LocationSkinsSaveData")
