#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::HeroTalent {

// Save section "heroTalent". Reports its keys with no value until its
// feature keeps its state here.
class HeroTalentSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "heroTalent";
    static constexpr std::string_view DefaultSavablePath = "SaveData/heroTalent";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"Talents"}); }
};

}  // namespace Meta::Managers::SaveData::HeroTalent

EMBER_TYPE_NAME(Meta::Managers::SaveData::HeroTalent::HeroTalentSaveData,
                "Meta.Managers.SaveData.HeroTalent.HeroTalentSaveData")
