#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// Save section "contentLocker". Reports its keys with no value until its
// feature keeps its state here.
class ContentManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "contentLocker";
    static constexpr std::string_view DefaultSavablePath = "SaveData/contentLocker";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"VisitedContent", "UnlockedContent"});
    }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::ContentManagerSaveData,
                "Meta.Managers.SaveData.ContentManagerSaveData")
