#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Quests {

// Save section "quests". Reports its keys with no value until its
// feature keeps its state here.
class QuestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "quests";
    static constexpr std::string_view DefaultSavablePath = "SaveData/quests";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"ActiveQuests", "CompletedQuests"});
    }
};

}  // namespace Meta::Managers::SaveData::Quests

EMBER_TYPE_NAME(Meta::Managers::SaveData::Quests::QuestManagerSaveData,
                "Meta.Managers.SaveData.Quests.QuestManagerSaveData")
