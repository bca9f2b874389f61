#pragma once
// The lobby's per-mode reminder marks, kept on the server so they survive reinstalls.

#include <cstdint>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "records/progression/ModeReminderData.h"
#include "records/progression/ReminderModeType.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

namespace SaveData::ModeReminders {
class ModeRemindersSaveData;
}

class ModesRemindersManager : public Core::ServiceLocation::IServiceLocation {
public:
    using ReminderList = std::vector<Progression::ModeReminderData>;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Position of the mode's group in first-save order; -1 without one.
    int32_t GetModeIndex(Progression::ReminderModeType modeType) const;
    // False for a mode never saved, so its first save is always sent.
    bool IsRemindersEquals(Progression::ReminderModeType modeType, const ReminderList& reminders) const;
    // Copies: changing them leaves the save alone.
    std::vector<std::pair<Progression::ReminderModeType, ReminderList>> GetReminders() const;
    void SaveReminders(Progression::ReminderModeType modeType, const ReminderList& list);

private:
    SaveData::ModeReminders::ModeRemindersSaveData* saveData_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ModesRemindersManager, "Meta.Managers.ModesRemindersManager")
