/*
 * Panels that show and shift the game clock, switch the display of squad ids, set the target frame
 * rate and schedule local notifications. Each binds its controls in Initialize and then reacts to
 * clicks or value changes; the clock panel also polls the time in Update. The squad id flag lives
 * in a variable of the process, while device preferences keep only the position of its switch. The
 * notification panel pairs the rows of a config table with dropdown entries and schedules the
 * chosen row after a typed delay.
 */
#include "tools/dev/ClockEditors.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <string>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "client/core/CloudTimeManager.h"
#include "client/features/notifications/LocalNotificationPlatform.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/LocalNotificationsConfig.h"
#include "config/LocalizationConfig.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/DevicePreferences.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "records/cheats/CheatCommands.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

// The live flag behind ShowSquadId. It starts off in each run, whatever the stored switch says.
bool showSquadId = false;

constexpr const char* ShowSquadIdSwitch = "_toggleShowSquadId";

// Both parts bring their own underscore, so the full key is
// "UICheatsEditorFlags_root__toggleShowSquadId" with two in the middle. Changing either part would
// orphan the values already stored on devices.
std::string FlagsKey() { return std::string(UICheatsEditorFlags::PrefsKeyRoot) + ShowSquadIdSwitch; }

// 24-hour "HH:mm:ss" in the device's zone.
std::string LongTime(Client::DateTime time) {
    // The zone offset is added by hand and the sum is then formatted as if it were UTC, so no
    // second zone shift may be applied. For example 22:30:00 UTC with an offset of 7200 seconds
    // gives "00:30:00"; the change of day does not show.
    const auto local = std::chrono::floor<std::chrono::seconds>(time) + std::chrono::seconds(Platform::Device::UtcOffsetSeconds());
    // The floor to whole seconds above matters here: with a finer duration, %S would print
    // fractions too.
    return fmt::format("{:%H:%M:%S}", std::chrono::sys_seconds(local.time_since_epoch()));
}

}  // namespace

// ---- time ----

UICheatsTimeEditor::UICheatsTimeEditor() : Client::UIBase(Platform::ComponentUpdates::Update) {}

UICheatsTimeEditor::~UICheatsTimeEditor() = default;

void UICheatsTimeEditor::Initialize() {
    for (const auto& option : options_) {
        // Copied into the handler, so a click does not depend on the options_ entry still being in
        // place. The int32_t field widens to the int64_t that RewindTime takes.
        const int64_t seconds = option.TimeSeconds;
        DevPanelKit::OnClick(option.Button, [this, seconds] { RewindTime(seconds); });
    }
}

void UICheatsTimeEditor::Update() {
    auto clock = DevPanelKit::FindService<Client::CloudTimeManager>();
    // Without a clock service the label keeps its text, and the next frame tries again.
    if (!clock) return;
    const int64_t timestamp = clock->Timestamp();
    // Formats and writes the label only when the timestamp has changed, not on every frame.
    if (timestamp == prev_) return;
    prev_ = timestamp;
    if (auto label = currentTime_.lock()) label->SetText(LongTime(clock->NowDateTime()));
}

// Only sends the command and leaves the label alone; Update picks up the new time once the clock's
// timestamp differs from the last one shown.
void UICheatsTimeEditor::RewindTime(int64_t seconds) {
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::CheatRewindTimeCommand(seconds));
}

const Platform::SerializedMembers<UICheatsTimeEditor::Options>& UICheatsTimeEditor::Options::Serialized() {
    using M = Platform::SerializedMembers<Options>;
    static const M members{M::Member<&Options::Button>("Button"), M::Member<&Options::TimeSeconds>("TimeSeconds")};
    return members;
}

const Platform::SerializedMembers<UICheatsTimeEditor>& UICheatsTimeEditor::Serialized() {
    using M = Platform::SerializedMembers<UICheatsTimeEditor>;
    static const M members{M::Member<&UICheatsTimeEditor::options_>("_options"),
                           M::Member<&UICheatsTimeEditor::currentTime_>("_currentTime")};
    return members;
}

// ---- flags ----

UICheatsEditorFlags::UICheatsEditorFlags() = default;

UICheatsEditorFlags::~UICheatsEditorFlags() = default;

bool UICheatsEditorFlags::ShowSquadId() { return showSquadId; }

// Does not move the switch of an open panel: a value set from other code shows up only through
// ShowSquadId.
void UICheatsEditorFlags::SetShowSquadId(bool value) { showSquadId = value; }

void UICheatsEditorFlags::Initialize() {
    if (auto toggle = toggleShowSquadId_.lock()) {
        toggle->OnSliderButtonClicked.Subscribe([this](bool isOn) { OnToggleShowSquadId(isOn); });
    }
}

void UICheatsEditorFlags::Activate() {
    // The switch alone: the flag waits for a click.
    if (auto toggle = toggleShowSquadId_.lock()) {
        // Only the exact text "1" restores the switch as on; any other stored text reads as off.
        toggle->SetState(Platform::Preferences::Current()->GetString(FlagsKey()) == "1", false);
    }
}

// Stores the position of the switch, not the flag. The two can differ: a switch restored as on and
// never clicked is stored as "1" again while the flag is still off. If the toggle is gone, the
// stored value stays as it was.
void UICheatsEditorFlags::TearDown() {
    if (auto toggle = toggleShowSquadId_.lock()) {
        Platform::Preferences::Current()->SetString(FlagsKey(), toggle->IsOn() ? "1" : "0");
    }
}

void UICheatsEditorFlags::OnToggleShowSquadId(bool isOn) { SetShowSquadId(isOn); }

const Platform::SerializedMembers<UICheatsEditorFlags>& UICheatsEditorFlags::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorFlags>;
    static const M members{M::Member<&UICheatsEditorFlags::toggleShowSquadId_>("_toggleShowSquadId")};
    return members;
}

// ---- frame rate ----

UICheatsEditorFps::UICheatsEditorFps() = default;

UICheatsEditorFps::~UICheatsEditorFps() = default;

void UICheatsEditorFps::Initialize() {
    if (auto slider = targetFpsSlider_.lock()) {
        // Added once here and not in Activate, because a listener added at each activation would
        // pile up and run several times per change.
        slider->AddOnValueChanged([this](float value) {
            if (listening_) OnTargetFpsChanged(value);
        });
    }
}

void UICheatsEditorFps::Activate() {
    // Must come before SetValue. If the slider clamps the current target, the change event has to
    // get through the gate so that the target follows the slider; with the gate still closed the
    // two would disagree.
    listening_ = true;
    // The slider clamps to its range; a changed value sets the target at once.
    if (auto slider = targetFpsSlider_.lock()) slider->SetValue(static_cast<float>(Platform::Application::TargetFrameRate()));
    // Needed even after SetValue, since a slider whose value does not change need not raise an
    // event, and the label would keep old text.
    UpdateText();
}

void UICheatsEditorFps::TearDown() { listening_ = false; }

void UICheatsEditorFps::OnTargetFpsChanged(float) {
    auto slider = targetFpsSlider_.lock();
    if (!slider) return;
    // Cuts the fraction off instead of rounding: 59.9 sets a target of 59.
    Platform::Application::SetTargetFrameRate(static_cast<int32_t>(std::trunc(slider->Value())));
    UpdateText();
}

// Reads the target back from the application, so the label shows the value in force and not the
// slider's position.
void UICheatsEditorFps::UpdateText() {
    if (auto label = fpsText_.lock()) label->SetText(std::to_string(Platform::Application::TargetFrameRate()));
}

const Platform::SerializedMembers<UICheatsEditorFps>& UICheatsEditorFps::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorFps>;
    static const M members{M::Member<&UICheatsEditorFps::fpsText_>("_fpsText"),
                           M::Member<&UICheatsEditorFps::targetFpsSlider_>("_targetFpsSlider")};
    return members;
}

// ---- local notifications ----

UICheatsEditorLocalNotifications::UICheatsEditorLocalNotifications() = default;

UICheatsEditorLocalNotifications::~UICheatsEditorLocalNotifications() = default;

// The four delay buttons only fill in the delay field; nothing is scheduled until one of the two
// schedule buttons is clicked.
void UICheatsEditorLocalNotifications::Initialize() {
    DevPanelKit::OnClick(button5_, [this] { SetText(5); });
    DevPanelKit::OnClick(button10_, [this] { SetText(10); });
    DevPanelKit::OnClick(button60_, [this] { SetText(60); });
    DevPanelKit::OnClick(button3600_, [this] { SetText(3600); });
    DevPanelKit::OnClick(buttonSchedule_, [this] { SetNotification(); });
    DevPanelKit::OnClick(buttonScheduleAsNormal_, [this] { ButtonScheduleAsNormalClicked(); });
    content_.clear();
    std::vector<std::string> options;
    const auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>();
    if (const auto* table = configs ? configs->LocalNotificationsTable() : nullptr) {
        for (auto&& [key, row] : *table) {
            // content_ and options grow together, one entry per table row, so both keep the
            // table's order. The pointers are not owned and stay usable only as long as the config
            // table's rows do.
            content_.push_back(row);
            const auto* title = row->TitleRef();
            // A row with a title reference shows that reference's value; otherwise its plain title
            // goes through the localization wrapper, as an empty string if it has none.
            options.push_back(title != nullptr ? std::string(title->Value())
                                               : Client::Localization::Wrap(row->Title().value_or(std::string())));
        }
    }
    if (auto dropdown = dropdownConfig_.lock()) {
        std::vector<std::string> all = dropdown->Options();
        all.insert(all.end(), options.begin(), options.end());
        dropdown->SetOptions(std::move(all));
        dropdown->SetValue(0);
    }
}

void UICheatsEditorLocalNotifications::SetText(int32_t targetText) {
    if (auto field = inputFieldDelay_.lock()) field->SetText(std::to_string(targetText));
}

void UICheatsEditorLocalNotifications::SetNotification() {
    auto dropdown = dropdownConfig_.lock();
    auto field = inputFieldDelay_.lock();
    // Without a dropdown, index 0 picks the first row.
    const int32_t index = dropdown ? dropdown->Value() : 0;
    const Model::Configs::LocalNotificationsConfig* row =
        index >= 0 && static_cast<size_t>(index) < content_.size() ? content_[static_cast<size_t>(index)] : nullptr;
    // Parsed before the row is checked, so the delay text is judged even when no row is selected.
    const int32_t delay = DevPanelKit::ParseDecimal(field ? field->Text() : std::string());
    if (row == nullptr) return;
    auto service = DevPanelKit::FindService<Client::LocalNotificationService>();
    Client::ILocalNotificationPlatform* platform = service ? service->NotificationPlatform() : nullptr;
    if (platform == nullptr) return;
    // The current time is cut to whole seconds before the delay is added: 12:00:00.7 with a delay
    // of 5 fires at 12:00:05.
    const auto fireTime = std::chrono::floor<std::chrono::seconds>(Platform::Time::UtcNow()) + std::chrono::seconds(delay);
    platform->SetNotification(*row, fireTime);
}

// Uses neither the selected row nor the typed delay; the service decides what to send.
void UICheatsEditorLocalNotifications::ButtonScheduleAsNormalClicked() {
    if (auto service = DevPanelKit::FindService<Client::LocalNotificationService>()) service->SendNotifications();
}

const Platform::SerializedMembers<UICheatsEditorLocalNotifications>& UICheatsEditorLocalNotifications::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorLocalNotifications>;
    using T = UICheatsEditorLocalNotifications;
    static const M members{M::Member<&T::inputFieldDelay_>("_inputFieldDelay"),
                           M::Member<&T::dropdownConfig_>("_dropdownConfig"),
                           M::Member<&T::button5_>("_button5"),
                           M::Member<&T::button10_>("_button10"),
                           M::Member<&T::button60_>("_button60"),
                           M::Member<&T::button3600_>("_button3600"),
                           M::Member<&T::buttonSchedule_>("_buttonSchedule"),
                           M::Member<&T::buttonScheduleAsNormal_>("_buttonScheduleAsNormal")};
    return members;
}

// Covers the four panels; the nested Options struct is not registered here. Repeated calls do
// nothing.
void RegisterClockEditorTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsTimeEditor>();
        Platform::ResourceTypes::Register<UICheatsEditorFlags>();
        Platform::ResourceTypes::Register<UICheatsEditorFps>();
        Platform::ResourceTypes::Register<UICheatsEditorLocalNotifications>();
    });
}

}  // namespace DevTools
