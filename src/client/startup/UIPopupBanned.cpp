/*
 * Builds a hidden popup that shows the banned player's id and offers two buttons. SetContent fills
 * in the id, Show and Hide switch the node, and the buttons lead to a support mail or to the
 * save-and-exit callback. Both callbacks are supplied from outside and may be unset.
 */
#include "client/startup/UIPopupBanned.h"

#include "client/util/EMailHelper.h"
#include "client/ui/framework/UiParts.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace Client::Startup {

UIPopupBanned::UIPopupBanned() = default;
UIPopupBanned::~UIPopupBanned() = default;

std::shared_ptr<UIPopupBanned> UIPopupBanned::Create(Platform::SceneNode* parent) {
    auto engine = Platform::Engine::Current();
    Platform::SceneNode& node = UiParts::RectNode("UIPopupBanned", parent, {900.0f, 700.0f});
    auto popup = std::make_shared<UIPopupBanned>();
    popup->userIdLabel_ = UiParts::AddLabel("UserId", node, {800.0f, 100.0f});
    // The click handlers hold the popup weakly, so its buttons do not keep it alive and a click
    // after its end does nothing.
    std::weak_ptr<UIPopupBanned> weak = popup;
    UiParts::AddButton("TechSupport", node, nullptr)->AddOnClick([weak] {
        if (auto self = weak.lock()) self->PressTechSupport();
    });
    UiParts::AddButton("Close", node, nullptr)->AddOnClick([weak] {
        if (auto self = weak.lock()) self->PressClose();
    });
    engine->AddComponent(node, popup);
    engine->SetActive(node, false);
    return popup;
}

void UIPopupBanned::SetContent(const std::string& userId) {
    // Kept apart from the label, because the support mail needs the bare id without its prefix.
    userId_ = userId;
    if (auto label = userIdLabel_.lock()) label->SetText("User Id: " + userId);
}

void UIPopupBanned::Show() {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), true);
}

void UIPopupBanned::Hide() {
    if (Node() != nullptr && !IsDestroyed()) Platform::Engine::Current()->SetActive(*Node(), false);
}

// An inactive parent also makes this false, even after Show.
bool UIPopupBanned::IsShown() const { return Node() != nullptr && Node()->ActiveInHierarchy(); }

std::string UIPopupBanned::UserIdText() const {
    auto label = userIdLabel_.lock();
    return label ? label->Text() : std::string();
}

void UIPopupBanned::PressTechSupport() {
    // Without a provider the mail helper is still called, with an empty address.
    const std::string address = supportAddress_ ? supportAddress_() : std::string();
    EMailHelper::SendDefaultSupportHelp(userId_, address);
}

// Does not hide the popup; without a callback the press has no effect.
void UIPopupBanned::PressClose() {
    if (saveAndExit_) saveAndExit_();
}

}  // namespace Client::Startup
