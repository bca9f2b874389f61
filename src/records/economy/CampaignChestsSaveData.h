#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Boxes {

// Save section "campaignChests". Reports its keys with no value until its
// feature keeps its state here.
class CampaignChestsSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "campaignChests";
    static constexpr std::string_view DefaultSavablePath = "SaveData/campaignChests";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"OpenedBoxes", "BoxesOpenTimes", "AdsTimesLeft", "AdsResetTime"});
    }
};

}  // namespace Meta::Managers::SaveData::Boxes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Boxes::CampaignChestsSaveData,
                "Meta.Managers.SaveData.Boxes.CampaignChestsSaveData")
