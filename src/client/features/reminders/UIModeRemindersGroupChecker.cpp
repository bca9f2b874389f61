/*
 * Compares the saved index of each button's first mode whenever the group is activated, and
 * removes the hand from all but the highest.
 */
#include "client/features/reminders/UIModeRemindersGroupChecker.h"

#include <cstdint>

#include "client/core/ServiceLocator.h"
#include "client/features/reminders/UIModeReminder.h"
#include "meta/progression/ModesRemindersManager.h"

namespace Client {

UIModeRemindersGroupChecker::UIModeRemindersGroupChecker() = default;
UIModeRemindersGroupChecker::~UIModeRemindersGroupChecker() = default;

void UIModeRemindersGroupChecker::Activate() { ShowHandOnlyForLastOpened(); }

void UIModeRemindersGroupChecker::ShowHandOnlyForLastOpened() {
    auto saved = ServiceLocator::Instance().GetInstance<Meta::Managers::ModesRemindersManager>();
    std::shared_ptr<UIModeReminder> chosen;
    int32_t chosenIndex = -1;
    for (const auto& weak : reminders_) {
        auto reminder = weak.lock();
        if (reminder == nullptr) {
            continue;
        }
        // Makes the button's own hand check happen now. It runs once per showing, so the button's
        // later Activate cannot bring back a hand that was removed here.
        reminder->Init();
        const int32_t index = saved->GetModeIndex(reminder->ModeTypes().at(0));
        // Strictly higher: on equal indexes the earlier button stays.
        if (index > chosenIndex) {
            if (chosen != nullptr) {
                chosen->DestroyHand();
            }
            chosen = reminder;
            chosenIndex = index;
        } else {
            reminder->DestroyHand();
        }
    }
}

const Platform::SerializedMembers<UIModeRemindersGroupChecker>& UIModeRemindersGroupChecker::Serialized() {
    using M = Platform::SerializedMembers<UIModeRemindersGroupChecker>;
    static const M members{M::Member<&UIModeRemindersGroupChecker::reminders_>("_reminders")};
    return members;
}

}  // namespace Client
