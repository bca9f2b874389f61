/*
 * Keeps the reminder buttons placed in the scene in step with the saved marks of each mode.
 * Initialize subscribes to the unlock event, resolves the two managers and loads the saved groups;
 * after that, unlocks and button callbacks drive the work. Each path ends in SaveRemindersForMode,
 * which collects the buttons' data and issues a save command when it differs from what is stored.
 * Buttons are held weakly and matched to saved data by position, so their order in the serialized
 * list is part of the saved format.
 */
#include "client/features/reminders/ModesRemindersManagerClient.h"

#include <set>

#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/ReminderModeTypeNames.h"
#include "client/features/reminders/UIModeReminder.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/ModesRemindersManager.h"
#include "records/progression/ProgressionCommands.h"

namespace Client {

using Meta::Progression::ReminderModeType;

// The quoted names are the serialized keys, so a member can be renamed in C++ as long as its
// string stays.
const Platform::SerializedMembers<ModeReminders>& ModeReminders::Serialized() {
    using M = Platform::SerializedMembers<ModeReminders>;
    static const M members{M::Member<&ModeReminders::modeType>("modeType"),
                           M::Member<&ModeReminders::Reminders>("Reminders")};
    return members;
}

ModesRemindersManagerClient::ModesRemindersManagerClient() = default;
// An engine torn down with the lobby still open frees its components without their destroy
// hook; the bus must not keep calling a freed manager.
ModesRemindersManagerClient::~ModesRemindersManagerClient() { Unsubscribe(); }

void ModesRemindersManagerClient::Initialize() { Initialize(ServiceLocator::Instance()); }

// Keeps a raw pointer to the locator for later save commands, so the locator must outlive this
// manager's use. A repeated call resolves the managers and loads again but does not subscribe
// twice.
void ModesRemindersManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Meta::BusEvents::EventContentUnlocked>(
            this, &ModesRemindersManagerClient::OnContentUnlocked);
    }
    contentManager_ = locator.GetInstance<Meta::Managers::ContentManager>();
    modesRemindersManager_ = locator.GetInstance<Meta::Managers::ModesRemindersManager>();
    LoadReminders();
}

// Saved groups go first, and their modes are remembered so that the second pass leaves their marks
// alone.
void ModesRemindersManagerClient::LoadReminders() {
    std::set<ReminderModeType> saved;
    for (const auto& [modeType, list] : modesRemindersManager_->GetReminders()) {
        ActivateReminders(modeType, &list);
        saved.insert(modeType);
    }
    for (const auto& [content, modeType] : contentManager_->Aliases()) {
        if (saved.count(modeType) != 0 || content == nullptr) {
            continue;
        }
        if (contentManager_->IsUnlocked(*content)) {
            // Unlocked before it had a group: saved with every mark off.
            ActivateReminders(modeType, nullptr);
            // Has to follow the activation: setup gives the buttons the data that a save requires,
            // and this call then turns the marks off and stores that state.
            DeactivateReminders(modeType);
        }
    }
}

// The result points into modeReminders_, so it holds only while that list is unchanged. Null means
// the scene has no entry for the mode, which callers treat as nothing to do.
const std::vector<std::weak_ptr<UIModeReminder>>* ModesRemindersManagerClient::GetModeReminders(
    ReminderModeType modeType) const {
    for (const auto& entry : modeReminders_) {
        if (entry.modeType == modeType) {
            return &entry.Reminders;
        }
    }
    return nullptr;
}

void ModesRemindersManagerClient::ActivateReminders(ReminderModeType modeType, const ReminderList* list) {
    const auto* reminders = GetModeReminders(modeType);
    if (reminders == nullptr) {
        return;
    }
    // Walks by index because saved data is matched by position: with three buttons and two saved
    // entries, buttons 0 and 1 get their data and button 2 gets null. A destroyed button is
    // skipped without shifting the others.
    for (size_t i = 0; i < reminders->size(); ++i) {
        auto reminder = (*reminders)[i].lock();
        if (reminder == nullptr) {
            continue;
        }
        const Meta::Progression::ModeReminderData* data = list != nullptr && i < list->size() ? &(*list)[i] : nullptr;
        reminder->Setup([this](UIModeReminder& r) { OnReminderClicked(r); },
                        [this](UIModeReminder& r) { OnReminderChanged(r); }, data);
        reminder->MakeActivate();
    }
    // Saved after the loop, since one button without data would make the save give up.
    SaveRemindersForMode(modeType);
}

void ModesRemindersManagerClient::DeactivateReminders(ReminderModeType modeType) {
    const auto* reminders = GetModeReminders(modeType);
    if (reminders == nullptr) {
        return;
    }
    for (const auto& weak : *reminders) {
        if (auto reminder = weak.lock()) {
            reminder->MakeNotActive();
        }
    }
    SaveRemindersForMode(modeType);
}

// Saves the whole group or nothing. If the second of three buttons is gone, a two-entry list would
// hand the third button's mark to the second at the next load.
void ModesRemindersManagerClient::SaveRemindersForMode(ReminderModeType modeType) {
    const auto* reminders = GetModeReminders(modeType);
    if (reminders == nullptr) {
        return;
    }
    ReminderList list;
    for (const auto& weak : *reminders) {
        auto reminder = weak.lock();
        if (reminder == nullptr || !reminder->ReminderData().has_value()) {
            return;  // a button never set up: nothing to save yet
        }
        list.push_back(reminder->ReminderData()->Copy());
    }
    // Activation and deactivation both end here even when nothing changed, so this test keeps a
    // plain load from issuing save commands.
    if (modesRemindersManager_->IsRemindersEquals(modeType, list)) {
        return;
    }
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::ModeReminders::SaveModesRemindersCommand(modeType, list));
}

// A fresh unlock passes no saved list, so the mode's buttons are set up without earlier data.
void ModesRemindersManagerClient::OnContentUnlocked(Meta::BusEvents::EventContentUnlocked& event) {
    if (event.Content == nullptr) {
        return;
    }
    ActivateReminders(contentManager_->ContentToModeType(*event.Content), nullptr);
}

void ModesRemindersManagerClient::OnReminderClicked(UIModeReminder& reminder) {
    if (!reminder.IsHideAllRemindersOnClick()) {
        return;
    }
    const auto modes = reminder.ModeTypes();  // the deactivation below resets the button
    for (const auto modeType : modes) {
        // A button can belong to several modes; those still locked keep their marks.
        if (contentManager_->IsModeUnlocked(modeType)) {
            DeactivateReminders(modeType);
        }
    }
}

void ModesRemindersManagerClient::OnReminderChanged(UIModeReminder& reminder) {
    const auto modes = reminder.ModeTypes();
    for (const auto modeType : modes) {
        // Locked modes are left out because LoadReminders activates each saved group without
        // asking whether its mode is unlocked.
        if (contentManager_->IsModeUnlocked(modeType)) {
            SaveRemindersForMode(modeType);
        }
    }
}

// Reached from both OnDestroy and the destructor; the flag turns the second call into a no-op.
void ModesRemindersManagerClient::Unsubscribe() {
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventContentUnlocked>(
            this, &ModesRemindersManagerClient::OnContentUnlocked);
    }
}

void ModesRemindersManagerClient::OnDestroy() {
    Unsubscribe();
    SceneSingleton<ModesRemindersManagerClient>::OnDestroy();
}

const Platform::SerializedMembers<ModesRemindersManagerClient>& ModesRemindersManagerClient::Serialized() {
    using M = Platform::SerializedMembers<ModesRemindersManagerClient>;
    static const M members{M::Member<&ModesRemindersManagerClient::modeReminders_>("_modeReminders")};
    return members;
}

}  // namespace Client
