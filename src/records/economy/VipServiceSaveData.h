#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Vip {

// Save section "vip". Reports its keys with no value until its
// feature keeps its state here.
class VipServiceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "vip";
    static constexpr std::string_view DefaultSavablePath = "SaveData/vip";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"DailyActionsTs", "SubscriptionEndTs", "SubscriptionVisitStatus"});
    }
};

}  // namespace Meta::Managers::SaveData::Vip

EMBER_TYPE_NAME(Meta::Managers::SaveData::Vip::VipServiceSaveData,
                "Meta.Managers.SaveData.Vip.VipServiceSaveData")
