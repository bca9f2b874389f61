/*
 * Turns a click on one button into DeactivateReminders calls on the client's reminder manager, one
 * for each listed mode. Initialize makes the connection and OnClick does the work.
 */
#include "client/features/reminders/UIModeReminderDisabler.h"

#include "client/features/reminders/ModesRemindersManagerClient.h"
#include "client/features/reminders/ReminderModeTypeNames.h"
#include "client/ui/framework/UIComponentBase.h"

namespace Client {

UIModeReminderDisabler::UIModeReminderDisabler() = default;
UIModeReminderDisabler::~UIModeReminderDisabler() = default;

void UIModeReminderDisabler::Initialize() {
    if (auto button = button_.lock()) {
        // The button may live longer than this component, so the handler keeps a weak pointer and
        // a click after its end does nothing.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIModeReminderDisabler&>(*alive).OnClick();
            }
        });
    }
}

void UIModeReminderDisabler::OnClick() {
    auto* manager = ModesRemindersManagerClient::Instance();
    // Without a manager there are no reminders to switch off, and the click is ignored.
    if (manager == nullptr) {
        return;
    }
    for (const auto modeType : modeTypes_) {
        manager->DeactivateReminders(modeType);
    }
}

const Platform::SerializedMembers<UIModeReminderDisabler>& UIModeReminderDisabler::Serialized() {
    using M = Platform::SerializedMembers<UIModeReminderDisabler>;
    static const M members{M::Member<&UIModeReminderDisabler::button_>("_button"),
                           M::Member<&UIModeReminderDisabler::modeTypes_>("_modeTypes")};
    return members;
}

}  // namespace Client
