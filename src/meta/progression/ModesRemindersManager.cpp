/*
 * Keeps one group of reminder marks per mode in the save data, and compares, copies out or
 * replaces a mode's list there. IsRemindersEquals and SaveReminders both find the group through
 * GetModeIndex, and SaveReminders adds one only when that finds none, so it never makes a second
 * group for a mode.
 */
#include "meta/progression/ModesRemindersManager.h"

#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/ModeRemindersSaveData.h"

namespace Meta::Managers {

using Progression::ModeReminderData;
using Progression::ReminderModeType;
using SaveData::ModeReminders::ModeReminderGroupData;

void ModesRemindersManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::ModeReminders::ModeRemindersSaveData>();
}

int32_t ModesRemindersManager::GetModeIndex(ReminderModeType modeType) const {
    const auto& groups = saveData_->Reminders;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].ReminderModeType == modeType)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool ModesRemindersManager::IsRemindersEquals(ReminderModeType modeType, const ReminderList& reminders) const {
    const int32_t index = GetModeIndex(modeType);
    if (index < 0)
        return false;
    const ReminderList& saved = saveData_->Reminders[static_cast<size_t>(index)].Reminders;
    // Records compare by their flags, position by position.
    return saved == reminders;
}

std::vector<std::pair<ReminderModeType, ModesRemindersManager::ReminderList>> ModesRemindersManager::GetReminders() const {
    std::vector<std::pair<ReminderModeType, ReminderList>> result;
    for (const ModeReminderGroupData& group : saveData_->Reminders) {
        ReminderList copies;
        for (const ModeReminderData& record : group.Reminders) copies.push_back(record.Copy());
        result.emplace_back(group.ReminderModeType, std::move(copies));
    }
    return result;
}

void ModesRemindersManager::SaveReminders(ReminderModeType modeType, const ReminderList& list) {
    int32_t index = GetModeIndex(modeType);
    if (index < 0) {
        // A group keeps the position of its first save.
        saveData_->Reminders.emplace_back(modeType);
        // The new group is the last one: with two groups saved before, its index is 2.
        index = static_cast<int32_t>(saveData_->Reminders.size()) - 1;
    }
    ReminderList& saved = saveData_->Reminders[static_cast<size_t>(index)].Reminders;
    // The whole list is replaced, so marks absent from the new list are dropped, and an empty list
    // leaves an empty group that GetModeIndex still finds. The argument must not be the saved list
    // itself, since clearing would empty it before the copy; the lists from GetReminders are
    // copies and can be passed.
    saved.clear();
    for (const ModeReminderData& record : list) saved.emplace_back(record.IsShowBubble, record.IsShowHand);
}

}  // namespace Meta::Managers
