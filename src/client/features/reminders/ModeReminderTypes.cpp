/*
 * Hands six component types to the platform's resource type registry in a single call, so a
 * further component of this feature needs its own line here before the registry knows it.
 */
#include "client/features/reminders/ModeReminderTypes.h"

#include "client/features/reminders/ModesRemindersManagerClient.h"
#include "client/features/reminders/ReminderModeTypeNames.h"
#include "client/features/reminders/UIModeReminder.h"
#include "client/features/reminders/UIModeReminderDisabler.h"
#include "client/features/reminders/UIModeRemindersGroupChecker.h"
#include "client/features/reminders/UINewModeBubble.h"
#include "client/ui/framework/UIButton.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// Keeps no flag of its own, so calling it twice passes the same types to the registry twice.
void RegisterModeReminderTypes() {
    Platform::ResourceTypes::Register<UIButton>();
    Platform::ResourceTypes::Register<UINewModeBubble>();
    Platform::ResourceTypes::Register<UIModeReminder>();
    Platform::ResourceTypes::Register<UIModeReminderDisabler>();
    Platform::ResourceTypes::Register<UIModeRemindersGroupChecker>();
    Platform::ResourceTypes::Register<ModesRemindersManagerClient>();
}

}  // namespace Client
