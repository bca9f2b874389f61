/*
 * Shows a message with an optional button, which may appear only after a delay, and an optional
 * countdown. SetContent stores the content and resets the delay and the countdown; Update then
 * advances the countdown and redraws every frame. The delay timer only sets a shared flag, and the
 * next Refresh reads it and reveals the button. Clicks and the back key both go through
 * PressButton, which checks again that the button may be used.
 */
#include "client/startup/UIPopupMessageSeparated.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "client/core/CentralizedTimerService.h"
#include "client/core/DateTime.h"
#include "client/util/format/TimeUtils.h"
#include "client/startup/EntryPoint.h"
#include "client/ui/framework/UiParts.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace Client::Startup {

// The component asks for Update calls; without them the countdown would stand still and a delayed
// button would not appear on its own.
UIPopupMessageSeparated::UIPopupMessageSeparated() : Platform::Component(Platform::ComponentUpdates::Update) {}
UIPopupMessageSeparated::~UIPopupMessageSeparated() = default;

std::shared_ptr<UIPopupMessageSeparated> UIPopupMessageSeparated::Create(Platform::SceneNode* parent) {
    auto engine = Platform::Engine::Current();
    Platform::SceneNode& node = UiParts::RectNode("UIPopupMessageSeparated", parent, {900.0f, 700.0f});
    auto popup = std::make_shared<UIPopupMessageSeparated>();
    popup->caption_ = UiParts::AddLabel("Caption", node, {800.0f, 100.0f});
    popup->message_ = UiParts::AddLabel("Message", node, {800.0f, 300.0f});
    popup->additional_ = UiParts::AddLabel("AdditionalText", node, {800.0f, 80.0f});
    popup->timer_ = UiParts::AddLabel("Timer", node, {800.0f, 80.0f});
    std::shared_ptr<Platform::Label> caption;
    auto button = UiParts::AddButton("Button", node, &caption);
    popup->button_ = button;
    popup->buttonCaption_ = caption;
    // A weak reference, so the button's handler does not keep the popup alive.
    std::weak_ptr<UIPopupMessageSeparated> weak = popup;
    button->AddOnClick([weak] {
        if (auto self = weak.lock()) self->PressButton();
    });
    engine->AddComponent(node, popup);
    engine->SetActive(node, false);
    return popup;
}

void UIPopupMessageSeparated::SetContent(UIPopupMessageSeparatedContent content) {
    content_ = std::move(content);
    // Each content gets a new flag. A timer left over from earlier content still sets only its own
    // old flag, so it cannot reveal the new button early. The callback holds the flag and not the
    // popup, so it may fire after the popup is gone.
    delayPassed_ = std::make_shared<bool>(false);
    if (content_.ShowButton && content_.UseDelay) {
        auto* timers = CentralizedTimerService::Instance();
        // Ends the wait of earlier content first, so the delay counts in full from this call.
        timers->Kill(ButtonDelayTimerId, false);
        timers->RegisterDelayed(ButtonDelaySeconds, [passed = delayPassed_] { *passed = true; }, ButtonDelayTimerId,
                                false);
    }
    if (content_.ButtonCaption.empty()) content_.ButtonCaption = EntryPoint::Translate("OK_Button_Name");
    // A duration below a second shows no timer.
    timerDuration_ = content_.TimerDuration < 1 ? 0.0 : static_cast<double>(content_.TimerDuration);
    // Clears the previous countdown text, which would otherwise stay until Update next rewrites
    // it.
    if (auto label = timer_.lock()) label->SetText(std::string());
    Refresh();
}

void UIPopupMessageSeparated::Show() {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), true);
}

void UIPopupMessageSeparated::Hide() {
    if (Node() != nullptr && !IsDestroyed()) Platform::Engine::Current()->SetActive(*Node(), false);
}

bool UIPopupMessageSeparated::IsShown() const { return Node() != nullptr && Node()->ActiveInHierarchy(); }

// The flag matters only when the content has both a button and a delay; without a delay the button
// is visible at once.
bool UIPopupMessageSeparated::IsButtonVisible() const {
    if (!content_.ShowButton) return false;
    return !content_.UseDelay || *delayPassed_;
}

// Ignored while the popup is hidden, while the button is still delayed, or when the content has no
// action. The popup is not hidden here, so closing it is up to the action.
void UIPopupMessageSeparated::PressButton() {
    if (!IsShown() || !IsButtonVisible() || !content_.ButtonAction) return;
    // The action may set new content.
    auto action = content_.ButtonAction;
    // Calling the member directly would destroy the callable while it runs if the action set new
    // content.
    action();
}

// Like the other text getters, reads the label itself, so it reports what is displayed, and gives
// an empty string once the label is gone.
std::string UIPopupMessageSeparated::CaptionText() const {
    auto label = caption_.lock();
    return label ? label->Text() : std::string();
}

std::string UIPopupMessageSeparated::MessageText() const {
    auto label = message_.lock();
    return label ? label->Text() : std::string();
}

std::string UIPopupMessageSeparated::ButtonText() const {
    auto label = buttonCaption_.lock();
    return label ? label->Text() : std::string();
}

std::string UIPopupMessageSeparated::AdditionalText() const {
    auto label = additional_.lock();
    return label ? label->Text() : std::string();
}

// Rounds up, so 2.1 seconds left reports 3, and 0 is reported only when the time is fully used up.
int64_t UIPopupMessageSeparated::TimerRemaining() const {
    return timerDuration_ <= 0.0 ? 0 : static_cast<int64_t>(std::ceil(timerDuration_));
}

std::string UIPopupMessageSeparated::TimerText() const {
    auto label = timer_.lock();
    return label ? label->Text() : std::string();
}

void UIPopupMessageSeparated::Update() {
    // Stops at zero: 0.01 left with a frame of 0.03 gives 0, not -0.02. Reaching zero triggers
    // nothing else here.
    timerDuration_ = std::max(0.0, timerDuration_ - static_cast<double>(Platform::Time::DeltaTime()));
    // The countdown text is rewritten only now and then.
    if (content_.TimerDuration >= 1 && FrameCountHelper::IsFrame15()) {
        if (auto label = timer_.lock()) {
            label->SetText(TimeUtils::TimeToStr3(std::chrono::duration_cast<TimeSpan>(
                std::chrono::duration<double>(timerDuration_))));
        }
    }
    Refresh();
    // The back key is read here each frame: the back handling of the UI manager does not reach this popup.
    if (IsButtonVisible() && Platform::Input::Current()->BackKeyDown()) PressButton();
}

// Runs each frame as well as from SetContent, so text written straight to these labels is
// overwritten, apart from the timer's.
void UIPopupMessageSeparated::Refresh() {
    auto engine = Platform::Engine::Current();
    if (auto label = caption_.lock()) label->SetText(content_.Caption);
    if (auto label = message_.lock()) label->SetText(content_.Message);
    if (auto label = additional_.lock()) label->SetText(content_.AdditionalText);
    if (auto label = buttonCaption_.lock()) label->SetText(content_.ButtonCaption);
    if (auto label = timer_.lock(); label && label->Node() != nullptr) {
        // Tests the duration the content asked for and not the time left, so the label stays
        // visible after the countdown ends.
        engine->SetActive(*label->Node(), content_.TimerDuration >= 1);
    }
    if (auto button = button_.lock(); button && button->Node() != nullptr) {
        // Switches the node only when its state differs, since this runs every frame.
        if (button->Node()->ActiveSelf() != IsButtonVisible()) engine->SetActive(*button->Node(), IsButtonVisible());
    }
}

}  // namespace Client::Startup
