#pragma once

#include <string_view>

#include "base/TypeName.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::ModeReminders {

// Save section "modeReminders". Reports its keys with no value until its
// feature keeps its state here.
class ModeRemindersSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "modeReminders";
    static constexpr std::string_view DefaultSavablePath = "SaveData/modeReminders";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};
    static constexpr bool KeepsUndeclaredMembers = true;

    void Serialize(IEncoder& encoder) const override { EncodeKeysOnly(encoder, {"Reminders"}); }
};

}  // namespace Meta::Managers::SaveData::ModeReminders

EMBER_TYPE_NAME(Meta::Managers::SaveData::ModeReminders::ModeRemindersSaveData,
                "Meta.Managers.SaveData.ModeReminders.ModeRemindersSaveData")
