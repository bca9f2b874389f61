/*
 * Holds tutorial progress as plain data, with one flag and a list of names. Fields() describes the
 * members for the JSON file form, while Serialize hands the same two to an encoder.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "playerTutorial": the completed tutorials by name, each once, and whether the
// auto-use ability button was toggled yet.
class PlayerTutorialData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "playerTutorial";
    static constexpr std::string_view DefaultSavablePath = "SaveData/playerTutorial";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // A new section starts with false, and reading a file without this member leaves it so.
    bool IsAutoUseAbilityButtonFirstTime = false;
    // The vector does not reject repeats itself, so code that adds a name must look for it first.
    std::vector<std::string> CompletedTutorialsByName;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("IsAutoUseAbilityButtonFirstTime", IsAutoUseAbilityButtonFirstTime);
        encoder.EncodeList("CompletedTutorialsByName", CompletedTutorialsByName);
    }

    // These names are the keys in the file: after a rename, the value under the old key is ignored
    // on reading.
    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(
            Field("IsAutoUseAbilityButtonFirstTime", &PlayerTutorialData::IsAutoUseAbilityButtonFirstTime),
            Field("CompletedTutorialsByName", &PlayerTutorialData::CompletedTutorialsByName));
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::PlayerTutorialData, "Meta.Managers.SaveData.PlayerTutorialData")
