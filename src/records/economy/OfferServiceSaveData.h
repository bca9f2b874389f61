#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "offers". Reports its keys with no value until its
// feature keeps its state here.
class OfferServiceSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "offers";
    static constexpr std::string_view DefaultSavablePath = "SaveData/offers";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"Data", "ExpiredData"}); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::OfferServiceSaveData, "Meta.Managers.SaveData.OfferServiceSaveData")
