/*
 * Runs the retry popup for failed network work. SetContent copies the callbacks from the setup
 * into callbacks_ and sets up the caption and buttons; a click then takes its callback out, closes
 * the popup and runs the callback last. Because taking one callback drops both, a setup yields at
 * most one retry or cancel.
 */
#include "client/ui/framework/UIPopupNetworkError.h"

#include <utility>

#include "client/core/CentralizedTimerService.h"
#include "client/util/Localization.h"
#include "platform/ui/Label.h"

namespace Client {

namespace {

// What the popup says when its opener gives no caption.
constexpr const char* DefaultCaption = "description_network_error";

}  // namespace

UISetupPopupNetworkError::UISetupPopupNetworkError(std::function<void()> onRetry, std::function<void()> onCancel,
                                                   std::string caption, bool useDelay)
    : OnRetry(std::move(onRetry)), OnCancel(std::move(onCancel)), Caption(std::move(caption)), UseDelay(useDelay) {}

UISetupPopupNetworkError::~UISetupPopupNetworkError() = default;

void UIPopupRetryButtons::Store(std::function<void()> onRetry, std::function<void()> onCancel) {
    onRetry_ = std::move(onRetry);
    onCancel_ = std::move(onCancel);
}

// The members are set to null by hand because a moved-from std::function is left in an unspecified
// state. After this call HasCancel is false too, and a second click gets an empty function.
std::function<void()> UIPopupRetryButtons::TakeRetry() {
    auto action = std::move(onRetry_);
    onRetry_ = nullptr;
    onCancel_ = nullptr;
    return action;
}

std::function<void()> UIPopupRetryButtons::TakeCancel() {
    auto action = std::move(onCancel_);
    onRetry_ = nullptr;
    onCancel_ = nullptr;
    return action;
}

UIPopupNetworkError::UIPopupNetworkError() = default;
UIPopupNetworkError::~UIPopupNetworkError() = default;

void UIPopupNetworkError::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonConfirm_.lock()) button->OnClick.Subscribe([this] { RetryClicked(); });
    if (auto button = buttonDecline_.lock()) button->OnClick.Subscribe([this] { CancelClicked(); });
}

bool UIPopupNetworkError::SetContent(UISetupPopupNetworkError& setup) {
    // The callbacks are copied, not moved, so the setup that the overlay keeps stays whole.
    callbacks_.Store(setup.OnRetry, setup.OnCancel);
    if (auto button = buttonDecline_.lock()) button->SetVisibility(callbacks_.HasCancel());
    if (auto label = caption_.lock()) {
        // A caption of only spaces, tabs or line breaks counts as missing: "  " gives the
        // localised default, while " Offline " is shown with its spaces.
        const bool blank = setup.Caption.find_first_not_of(" \t\r\n") == std::string::npos;
        label->SetText(blank ? Localization::Get(DefaultCaption) : setup.Caption);
    }
    if (auto button = buttonConfirm_.lock()) button->SetVisibility(!setup.UseDelay);
    if (setup.UseDelay) {
        // The button goes with the popup; a closed popup leaves nothing to show.
        std::weak_ptr<UIButton> confirm = buttonConfirm_;
        if (auto* timers = CentralizedTimerService::Instance()) {
            timers->RegisterDelayed(
                Delay,
                [confirm] {
                    if (auto button = confirm.lock()) button->SetVisibility(true);
                },
                "", false);
        }
    }
    return true;
}

void UIPopupNetworkError::RetryClicked() {
    // The callback must be in a local before Close, so that it no longer depends on the popup's
    // state. It runs after Close and may therefore open another popup without this one being
    // closed over it.
    auto action = callbacks_.TakeRetry();
    Close();
    if (action) action();
}

void UIPopupNetworkError::CancelClicked() {
    auto action = callbacks_.TakeCancel();
    Close();
    if (action) action();
}

const Platform::SerializedMembers<UIPopupNetworkError>& UIPopupNetworkError::Serialized() {
    using M = Platform::SerializedMembers<UIPopupNetworkError>;
    static const M members{M::Member<&UIPopupNetworkError::buttonConfirm_>("_buttonConfirm"),
                           M::Member<&UIPopupNetworkError::buttonDecline_>("_buttonDecline"),
                           M::Member<&UIPopupNetworkError::caption_>("_caption"),
                           M::Member<&UIPopupNetworkError::disableCloseMissclick_>("_disableCloseMissclick")};
    return members;
}

}  // namespace Client
