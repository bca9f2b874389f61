#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::DailyQuests {

// Save section "dailyQuest". Reports its keys with no value until its
// feature keeps its state here.
class DailyQuestManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "dailyQuest";
    static constexpr std::string_view DefaultSavablePath = "SaveData/dailyQuest";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override {
        EncodeKeysOnly(encoder, {"MigratedToBPQuests", "DailyQuests"});
    }
};

}  // namespace Meta::Managers::SaveData::DailyQuests

EMBER_TYPE_NAME(Meta::Managers::SaveData::DailyQuests::DailyQuestManagerSaveData,
                "Meta.Managers.SaveData.DailyQuests.DailyQuestManagerSaveData")
