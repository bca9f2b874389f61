#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "playerTutorial". Reports its keys with no value until its
// feature keeps its state here.
class PlayerTutorialData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "playerTutorial";
    static constexpr std::string_view DefaultSavablePath = "SaveData/playerTutorial";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"IsAutoUseAbilityButtonFirstTime", "CompletedTutorialsByName"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PlayerTutorialData, "Meta.Managers.SaveData.PlayerTutorialData")
