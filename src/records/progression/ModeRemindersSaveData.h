/*
 * Keeps the reminder marks in two levels: the section holds a list of groups, and each group holds
 * a mode and the marks of its widgets. Encoding follows the same nesting, from the section's list
 * down to the two flags of each record. Both levels are plain vectors, so their order carries
 * meaning and has to be kept by the code that changes them.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/progression/ModeReminderData.h"
#include "records/progression/ReminderModeType.h"

namespace Meta::Managers::SaveData::ModeReminders {

// The reminder marks of one mode, one record per widget in widget order.
class ModeReminderGroupData : public IEncodable {
public:
    // The braces zero the value, so a default-made group holds enum value 0 until a mode is
    // assigned.
    Progression::ReminderModeType ReminderModeType{};
    // The index is the only link to a widget. Erasing the first of three records would give the
    // second widget's marks to the first.
    std::vector<Progression::ModeReminderData> Reminders;

    ModeReminderGroupData() = default;
    // Explicit, so that a bare mode does not turn into a group unnoticed; the group starts without
    // records.
    explicit ModeReminderGroupData(Progression::ReminderModeType modeType) : ReminderModeType(modeType) {}

    void Serialize(IEncoder& encoder) const override {
        // Written by name and not by number, so changing a mode's name text changes the stored
        // form.
        encoder.Encode("ReminderModeType", std::string(Progression::NameOfReminderModeType(ReminderModeType)));
        encoder.EncodeList("Reminders", Reminders);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("ReminderModeType", &ModeReminderGroupData::ReminderModeType),
                               Field("Reminders", &ModeReminderGroupData::Reminders));
    }
};

// Save section "modeReminders": one group per mode, in the order each mode was first saved.
class ModeRemindersSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "modeReminders";
    static constexpr std::string_view DefaultSavablePath = "SaveData/modeReminders";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    // The vector itself does not enforce one group per mode; code that adds a group has to look
    // for an existing one first.
    std::vector<ModeReminderGroupData> Reminders;

    // Erases every group of the mode, not just the first, and keeps the order of the rest. Without
    // a match nothing changes.
    void Remove(Progression::ReminderModeType modeType) {
        std::erase_if(Reminders, [modeType](const ModeReminderGroupData& g) { return g.ReminderModeType == modeType; });
    }

    void Serialize(IEncoder& encoder) const override { encoder.EncodeList("Reminders", Reminders); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Reminders", &ModeRemindersSaveData::Reminders));
    }
};

}  // namespace Meta::Managers::SaveData::ModeReminders

EMBER_TYPE_NAME(Meta::Managers::SaveData::ModeReminders::ModeRemindersSaveData,
                "Meta.Managers.SaveData.ModeReminders.ModeRemindersSaveData")
