#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Heroes {

// Save section "hero". Reports its keys with no value until its
// feature keeps its state here.
class HeroData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "hero";
    static constexpr std::string_view DefaultSavablePath = "SaveData/hero";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"ActivePointIndex", "HeroId", "HeroesProgress"});
    }
};

}  // namespace Meta::Managers::SaveData::Heroes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Heroes::HeroData, "Meta.Managers.SaveData.Heroes.HeroData")
