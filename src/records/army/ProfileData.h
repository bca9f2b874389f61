#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "arena". Reports its keys with no value until its
// feature keeps its state here.
class ProfileData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "arena";
    static constexpr std::string_view DefaultSavablePath = "SaveData/arena";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"Nickname", "AvatarId"}); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::ProfileData, "Meta.Managers.SaveData.ProfileData")
