#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::HeroCollection {

// Save section "heroCollection". Reports its keys with no value until its
// feature keeps its state here.
class HeroCollectionSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "heroCollection";
    static constexpr std::string_view DefaultSavablePath = "SaveData/heroCollection";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"Progress"}); }
};

}  // namespace Meta::Managers::SaveData::HeroCollection

EMBER_TYPE_NAME(Meta::Managers::SaveData::HeroCollection::HeroCollectionSaveData,
                "Meta.Managers.SaveData.HeroCollection.HeroCollectionSaveData")
