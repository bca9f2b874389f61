#pragma once
// The lobby's bookkeeping of mode reminders: at start it sets the buttons up from the saved
// groups (a mode unlocked before it had one is saved with every mark off), a mode unlocking
// later activates its buttons, and every change is saved through the mode reminders command.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "platform/resources/SerializedMembers.h"
#include "records/progression/ModeReminderData.h"
#include "records/progression/ReminderModeType.h"

namespace Meta::BusEvents {
class EventContentUnlocked;
}

namespace Meta::Managers {
class ContentManager;
class ModesRemindersManager;
}  // namespace Meta::Managers

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}

namespace Client {

class UIModeReminder;

// The reminder buttons of one mode, in the order of its saved list.
struct ModeReminders {
    Meta::Progression::ReminderModeType modeType = Meta::Progression::ReminderModeType::NONE;
    std::vector<std::weak_ptr<UIModeReminder>> Reminders;

    static const Platform::SerializedMembers<ModeReminders>& Serialized();
};

class ModesRemindersManagerClient : public SceneSingleton<ModesRemindersManagerClient> {
public:
    using ReminderList = std::vector<Meta::Progression::ModeReminderData>;

    ModesRemindersManagerClient();
    ~ModesRemindersManagerClient() override;

    static const Platform::SerializedMembers<ModesRemindersManagerClient>& Serialized();

    // Over the program's locator; a failure reaches the caller.
    void Initialize();
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator);

    void ActivateReminders(Meta::Progression::ReminderModeType modeType, const ReminderList* list);
    void DeactivateReminders(Meta::Progression::ReminderModeType modeType);
    void SaveRemindersForMode(Meta::Progression::ReminderModeType modeType);
    // The buttons of the first entry of the mode, or null.
    const std::vector<std::weak_ptr<UIModeReminder>>* GetModeReminders(Meta::Progression::ReminderModeType modeType) const;

    void OnContentUnlocked(Meta::BusEvents::EventContentUnlocked& event);
    void OnReminderClicked(UIModeReminder& reminder);
    void OnReminderChanged(UIModeReminder& reminder);

protected:
    void OnDestroy() override;

private:
    void LoadReminders();
    void Unsubscribe();

    std::vector<ModeReminders> modeReminders_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::ContentManager> contentManager_;
    std::shared_ptr<Meta::Managers::ModesRemindersManager> modesRemindersManager_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ModeReminders, "Client.ModeReminders")
EMBER_TYPE_NAME(Client::ModesRemindersManagerClient, "Client.ModesRemindersManagerClient")
