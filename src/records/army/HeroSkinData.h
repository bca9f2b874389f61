#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::HeroSkin {

// Save section "heroSkins". Reports its keys with no value until its
// feature keeps its state here.
class HeroSkinData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "heroSkins";
    static constexpr std::string_view DefaultSavablePath = "SaveData/heroSkins";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"HeroesSkins", "HeroesSkinsUnlocks", "HeroesSkinsNew"});
    }
};

}  // namespace Meta::Managers::SaveData::HeroSkin

EMBER_TYPE_NAME(Meta::Managers::SaveData::HeroSkin::HeroSkinData,
                "Meta.Managers.SaveData.HeroSkin.HeroSkinData")
