/*
 * Lets the player edit the nickname in an input field. Initialize wires the second close button
 * and the end of editing, SetContent fills in the present name, and OnEndEditName hands the typed
 * text to the profile client and restores the present name if it is refused.
 */
#include "client/ui/clans/profile/UIPopupEditNickname.h"

#include "client/core/ServiceLocator.h"
#include "client/features/player/ProfileManagerClient.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "meta/army/ProfileManager.h"

namespace Client {

UISetupPopupEditNickname::~UISetupPopupEditNickname() = default;

UIPopupEditNickname::UIPopupEditNickname() = default;
UIPopupEditNickname::~UIPopupEditNickname() = default;

void UIPopupEditNickname::Initialize() {
    UIPopupBase::Initialize();
    // Both handlers hold the popup weakly and test that it is alive, so a late event neither
    // prolongs its life nor reaches a destroyed popup.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    if (auto button = buttonClose2_.lock()) {
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIPopupEditNickname&>(*alive).Close();
        });
    }
    if (auto input = input_.lock()) {
        input->SetCharacterLimit(NameCharacterLimit);
        input->OnEndEdit.Subscribe([self](const std::string& text) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIPopupEditNickname&>(*alive).OnEndEditName(text);
            }
        });
    }
}

bool UIPopupEditNickname::SetContent(UISetupPopupEditNickname&) {
    ShowCurrentNickname();
    return true;
}

void UIPopupEditNickname::ShowCurrentNickname() {
    auto input = input_.lock();
    if (input == nullptr) return;
    const auto profile = ServiceLocator::Instance().GetInstance<Meta::Managers::ProfileManager>();
    // A missing profile manager or an unset nickname leaves the field empty.
    input->SetText(profile != nullptr ? profile->Nickname().value_or("") : std::string());
}

void UIPopupEditNickname::OnEndEditName(const std::string& newName) {
    // A refused name must not stay in the field, as it would look accepted; the stored one is
    // shown again.
    if (!ProfileManagerClient::Instance().SetNickname(newName)) ShowCurrentNickname();
    // Comes last, so it acts on the text that finally stands in the field, whether accepted or
    // restored.
    if (auto input = input_.lock()) input->MoveTextStart(false);
}

const Platform::SerializedMembers<UIPopupEditNickname>& UIPopupEditNickname::Serialized() {
    using T = UIPopupEditNickname;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::input_>("_input")};
    return members;
}

}  // namespace Client
