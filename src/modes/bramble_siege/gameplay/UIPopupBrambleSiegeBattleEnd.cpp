/*
 * Shows the outcome of a battle and routes the player's choice. Open hands a copy of the setup to
 * the UI manager, SetContent takes the location and the result from it, and Initialize ties the
 * buttons to their handlers. Two handlers close the popup and leave through the battle manager,
 * while replay publishes a start call with the stored location. Serialized lists the fields by
 * their stored names.
 */
#include "modes/bramble_siege/gameplay/UIPopupBrambleSiegeBattleEnd.h"

#include "client/core/ServiceBus.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "platform/ui/Label.h"

namespace BrambleSiege::Gameplay {

UISetupPopupBrambleSiegeBattleEnd::UISetupPopupBrambleSiegeBattleEnd() = default;

// Only the pointer to the location is kept, so the configuration row must outlive the setup and
// the popup that copies the pointer.
UISetupPopupBrambleSiegeBattleEnd::UISetupPopupBrambleSiegeBattleEnd(const Model::Configs::BsLocationConfig* location,
                                                                     bool isWin, bool isFirstCompletion)
    : Location(location), IsWin(isWin), IsFirstCompletion(isFirstCompletion) {}

UISetupPopupBrambleSiegeBattleEnd::~UISetupPopupBrambleSiegeBattleEnd() = default;

UIPopupBrambleSiegeBattleEnd::UIPopupBrambleSiegeBattleEnd() = default;

UIPopupBrambleSiegeBattleEnd::~UIPopupBrambleSiegeBattleEnd() = default;

// The setup is copied into shared ownership, so the caller may pass a temporary. Without a UI
// manager nothing opens.
void UIPopupBrambleSiegeBattleEnd::Open(const UISetupPopupBrambleSiegeBattleEnd& setup) {
    if (auto ui = Client::UIManager::Instance()) {
        ui->ActivatePopup<UIPopupBrambleSiegeBattleEnd>(std::make_shared<UISetupPopupBrambleSiegeBattleEnd>(setup));
    }
}

void UIPopupBrambleSiegeBattleEnd::Initialize() {
    UIPopupBase::Initialize();
    // The buttons are weak references, so one that is not set or is already gone is skipped
    // without an error.
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { OnClaim(); });
    if (auto button = buttonExit_.lock()) button->OnClick.Subscribe([this] { OnExit(); });
    if (auto button = buttonReplay_.lock()) button->OnClick.Subscribe([this] { OnReplay(); });
}

bool UIPopupBrambleSiegeBattleEnd::SetContent(UISetupPopupBrambleSiegeBattleEnd& setup) {
    // Kept because OnReplay runs later, when the setup is no longer at hand; until this line runs
    // the field is null.
    location_ = setup.Location;
    if (auto label = result_.lock()) label->SetText(setup.IsWin ? "WIN" : "LOSE");
    return true;
}

void UIPopupBrambleSiegeBattleEnd::OnClaim() {
    Close();
    // The popup is closed before the battle is left, and a null manager means there is nothing to
    // exit.
    if (auto* manager = BrambleSiegeBattleManager::Instance()) manager->Exit();
}

void UIPopupBrambleSiegeBattleEnd::OnExit() {
    Close();
    if (auto* manager = BrambleSiegeBattleManager::Instance()) manager->Exit();
}

// Unlike the other two handlers, this one neither closes the popup nor calls Exit itself; it only
// publishes the request.
void UIPopupBrambleSiegeBattleEnd::OnReplay() {
    Client::EventBrambleSiegeStartBattleCall call(location_);
    Client::ServiceBus::Instance().Publish(call);
}

const Platform::SerializedMembers<UIPopupBrambleSiegeBattleEnd>& UIPopupBrambleSiegeBattleEnd::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBrambleSiegeBattleEnd>;
    // Built once, on the first call, and shared afterwards. Each string must match the name used
    // in the serialized data, whatever the C++ field is called. The first three fields are
    // inherited from the popup base.
    static const M members{M::Member<&UIPopupBrambleSiegeBattleEnd::buttonClose_>("_buttonClose"),
                           M::Member<&UIPopupBrambleSiegeBattleEnd::targetTransform_>("_targetTransform"),
                           M::Member<&UIPopupBrambleSiegeBattleEnd::disableCloseMissclick_>("_disableCloseMissclick"),
                           M::Member<&UIPopupBrambleSiegeBattleEnd::result_>("_result"),
                           M::Member<&UIPopupBrambleSiegeBattleEnd::buttonClaim_>("_buttonClaim"),
                           M::Member<&UIPopupBrambleSiegeBattleEnd::buttonExit_>("_buttonExit"),
                           M::Member<&UIPopupBrambleSiegeBattleEnd::buttonReplay_>("_buttonReplay")};
    return members;
}

}  // namespace BrambleSiege::Gameplay
