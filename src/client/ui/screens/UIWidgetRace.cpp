/*
 * Shows a race's countdown and reminder badge, turns its images grey during the announce period
 * and opens the race window on a tap. SetContent chooses the race, replaces the reminder source
 * and, if the widget is already active, calls Activate, which starts the repeating timer and the
 * reminder subscription. TearDown stops both. The timer is registered under a name built from
 * raceServerId_, so it has to be killed before that id changes.
 */
#include "client/ui/screens/UIWidgetRace.h"

#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/races/RaceReminderSource.h"
#include "client/features/races/UISetupWindowRace.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "meta/progression/RaceService.h"
#include "platform/ui/Graphic.h"

namespace Client {

UIWidgetRace::UIWidgetRace() = default;
UIWidgetRace::~UIWidgetRace() = default;

std::string UIWidgetRace::WidgetTypeName() const { return DeclaredName<UIWidgetRace>(); }

const Platform::SerializedMembers<UIWidgetRace>& UIWidgetRace::Serialized() {
    using T = UIWidgetRace;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::targetImages_>("_targetImages"),
                           M::Member<&T::grayscaleMaterial_>("_grayscaleMaterial"),
                           M::Member<&T::button_>("_button"), M::Member<&T::cloudTimer_>("_cloudTimer"),
                           M::Member<&T::uiReminder_>("_uiReminder")};
    return members;
}

void UIWidgetRace::Initialize() {
    SetupWidget();
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { OpenRaceWindow(); });
}

void UIWidgetRace::OpenRaceWindow() {
    // An empty id means SetContent has not chosen a race yet, so the tap does nothing.
    if (raceServerId_.empty()) return;
    OpenRegisteredWindow("Client.Race.UIWindowRace", std::make_shared<Races::UISetupWindowRace>(raceServerId_, groupIndex_),
                         false);
}

void UIWidgetRace::SetupWidget() {
    auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>();
    if (!widgets) return;
    SetWidget(&widgets->AddMadeWidget<WidgetRace>(*this));
}

void UIWidgetRace::SetContent(const std::string& raceId, int32_t groupIndex) {
    // Must run before raceServerId_ is replaced: going from race "a" to "b" changes TimerName from
    // "UIWidgetRace_a" to "UIWidgetRace_b", and the old entry could no longer be found by name.
    if (timerRunning_ && CentralizedTimerService::HasInstance()) {
        CentralizedTimerService::Instance()->Kill(TimerName(), false);
        timerRunning_ = false;
    }
    raceServerId_ = raceId;
    groupIndex_ = groupIndex;
    // The old source is unsubscribed while it is still at hand; the new one is subscribed in
    // Activate.
    if (raceReminderSource_) raceReminderSource_->Unsubscribe();
    raceReminderSource_ = std::make_shared<Races::RaceReminderSource>(raceId);
    if (auto reminder = uiReminder_.lock()) {
        reminder->ClearContent();
        reminder->SetContent(raceReminderSource_);
    }
    // Fills the countdown and the tint at once instead of depending on the timer's first tick.
    UpdateTimer();
    if (IsActiveAndEnabled()) Activate();
}

void UIWidgetRace::Activate() {
    if (raceServerId_.empty()) return;
    if (auto* timers = CentralizedTimerService::Instance()) {
        // Activate can run again while the timer is on; killing the entry first avoids registering
        // a second one under the same name.
        if (timerRunning_) timers->Kill(TimerName(), false);
        timers->RegisterEntry(UpdateInterval, [this] { UpdateTimer(); }, -1, TimerName(), false);
        timerRunning_ = true;
    }
    if (raceReminderSource_) raceReminderSource_->Subscribe();
}

void UIWidgetRace::TearDown() {
    if (timerRunning_ && CentralizedTimerService::HasInstance()) {
        CentralizedTimerService::Instance()->Kill(TimerName(), false);
    }
    timerRunning_ = false;
    if (raceReminderSource_) raceReminderSource_->Unsubscribe();
}

void UIWidgetRace::UpdateTimer() {
    auto races = ServiceLocator::Instance().GetInstance<Meta::Managers::RaceService>();
    auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    // With a service or the race id missing, the last look stays as it is.
    if (!races || !clock || raceServerId_.empty()) return;
    bool isAnnounce = false;
    const bool active = races->IsRaceActive(clock->Timestamp(), raceServerId_, isAnnounce);
    if (auto timer = cloudTimer_.lock()) {
        // IsRaceActive fills isAnnounce, which wins over active: the countdown then runs to the
        // end of the announce period. When neither holds, the timer keeps its last content.
        if (isAnnounce) {
            timer->SetContent("", races->GetAnnounceFinishAt(raceServerId_));
        } else if (active) {
            timer->SetContent("", races->GetFinishAt(raceServerId_));
        }
    }
    for (const auto& weak : targetImages_) {
        // Set on each tick, so the grey look goes away by itself once the announce period is over.
        if (auto image = weak.lock()) image->SetMaterial(isAnnounce ? grayscaleMaterial_ : std::string());
    }
}

}  // namespace Client
