#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "premiumCampaignRewards". Reports its keys with no value until its
// feature keeps its state here.
class PremiumCampaignRewardsServiceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "premiumCampaignRewards";
    static constexpr std::string_view DefaultSavablePath = "SaveData/premiumCampaignRewards";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"CurrentTaskSetKey", "IsCurrentTaskSetBought", "GatheredRewards"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PremiumCampaignRewardsServiceSaveData,
                "Meta.Managers.SaveData.PremiumCampaignRewardsServiceSaveData")
