/*
 * Freezes the game and mutes the mode while a pause popup is up, and hands the player's choice
 * back through two callbacks. SetContent copies the callbacks out of the setup and fills the
 * mission rows from the location. Activate and TearDown form a pair: each time modifier and volume
 * change made by the first is undone by the second. Both buttons run their callback and then close
 * the popup.
 */
#include "modes/bramble_siege/screens/UIPopupBrambleSiegePause.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIButton.h"

namespace BrambleSiege::Screens {

namespace {

void SetModeVolume(float level) {
    if (auto audio = Client::ServiceLocator::Instance().GetInstance<Client::AudioManager>()) {
        audio->SetBrambleSiegeVolume(level, UIPopupBrambleSiegePause::FadeSoundsSeconds);
    }
}

}  // namespace

UISetupPopupBrambleSiegePause::UISetupPopupBrambleSiegePause() = default;
UISetupPopupBrambleSiegePause::UISetupPopupBrambleSiegePause(const Model::Configs::BsLocationConfig* location,
                                                             std::function<void()> continueAction,
                                                             std::function<void()> exitAction)
    : Location(location), ContinueAction(std::move(continueAction)), ExitAction(std::move(exitAction)) {}
UISetupPopupBrambleSiegePause::~UISetupPopupBrambleSiegePause() = default;

UIPopupBrambleSiegePause::UIPopupBrambleSiegePause() = default;
UIPopupBrambleSiegePause::~UIPopupBrambleSiegePause() = default;

void UIPopupBrambleSiegePause::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonContinue_.lock()) button->OnClick.Subscribe([this] { Continue(); });
    if (auto button = buttonExit_.lock()) button->OnClick.Subscribe([this] { Exit(); });
}

// Shown and hidden bound the modifier, so every way out (a tap outside, a button, closing all
// popups) lets the game run again.
void UIPopupBrambleSiegePause::Activate() {
    UIPopupBase::Activate();
    // The popup's own address is the modifier's key, so TearDown has to pass the same pointer to
    // take it off again.
    if (auto* time = Client::GameTimeController::Instance()) time->SetModifier(this, OwnerName, 0.0f);
    SetModeVolume(Client::AudioManager::VolumeOff);
}

void UIPopupBrambleSiegePause::TearDown() {
    UIPopupBase::TearDown();
    if (Client::GameTimeController::HasInstance()) Client::GameTimeController::Instance()->RemoveModifier(this);
    SetModeVolume(Client::AudioManager::VolumeOn);
}

bool UIPopupBrambleSiegePause::SetContent(UISetupPopupBrambleSiegePause& setup) {
    // Checked before anything is stored: a setup without a location throws and leaves the earlier
    // callbacks in place.
    if (setup.Location == nullptr) throw Ember::ArgumentNullException("BsLocationConfig");
    continueAction_ = setup.ContinueAction;
    exitAction_ = setup.ExitAction;
    UIPopupBrambleSiegeMissionsElement::FillMissions(*setup.Location, elements_, true);
    return true;
}

// An empty callback is allowed and makes this a plain close.
void UIPopupBrambleSiegePause::Continue() {
    if (auto action = continueAction_) action();
    Close();
}

void UIPopupBrambleSiegePause::Exit() {
    // The callback is copied to a local first, so the running callable stays alive even if the
    // call replaces or clears exitAction_. It runs before Close, while the popup is still open.
    if (auto action = exitAction_) action();
    Close();
}

const Platform::SerializedMembers<UIPopupBrambleSiegePause>& UIPopupBrambleSiegePause::Serialized() {
    using T = UIPopupBrambleSiegePause;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. buttonClose_ and targetTransform_ are inherited; the
    // callbacks are left out because they come from SetContent.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::buttonExit_>("_buttonExit"),
                           M::Member<&T::buttonContinue_>("_buttonContinue")};
    return members;
}

}  // namespace BrambleSiege::Screens
