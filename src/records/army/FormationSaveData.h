#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Formations {

// Save section "formationData". Reports its keys with no value until its
// feature keeps its state here.
class FormationSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "formationData";
    static constexpr std::string_view DefaultSavablePath = "SaveData/formationData";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"Formations", "CurrentFormationId"});
    }
};

}  // namespace Meta::Managers::SaveData::Formations

EMBER_TYPE_NAME(Meta::Managers::SaveData::Formations::FormationSaveData,
                "Meta.Managers.SaveData.Formations.FormationSaveData")
