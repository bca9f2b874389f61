/*
 * Writes the user id into a caption when the view is shown and puts the same id on the clipboard
 * on a tap. Both paths ask AuthInfoManager afresh, so the view keeps no copy that could go stale.
 */
#include "client/ui/screens/UIPlayerId.h"

#include "client/core/ServiceLocator.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

std::string UserId() { return ServiceLocator::Instance().GetInstance<Net::AuthInfoManager>()->UserId(); }

}  // namespace

UIPlayerId::UIPlayerId() = default;
UIPlayerId::~UIPlayerId() = default;

void UIPlayerId::Initialize() {
    if (auto button = buttonCopyToClipboard_.lock()) {
        // The handler holds a weak pointer, so the button neither prolongs the view's life nor
        // calls into a freed one.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIPlayerId&>(*alive).CopyToClipboard();
        });
    }
}

void UIPlayerId::ShowHook() {
    if (auto caption = captionUserId_.lock()) caption->SetText((prefixUserId_ ? "User Id: " : "") + UserId());
}

void UIPlayerId::CopyToClipboard() {
    if (!allowCopy_) return;
    // Copies the bare id: the prefix belongs to the caption only, so a pasted value never contains
    // it.
    Platform::DeviceServices::Current()->SetClipboard(UserId());
    if (auto animation = animation_.lock()) animation->Restart();
}

const Platform::SerializedMembers<UIPlayerId>& UIPlayerId::Serialized() {
    using T = UIPlayerId;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionUserId_>("_captionUserId"), M::Member<&T::animation_>("_animation"),
                           M::Member<&T::buttonCopyToClipboard_>("_buttonCopyToClipboard"),
                           M::Member<&T::prefixUserId_>("_prefixUserId"), M::Member<&T::allowCopy_>("_allowCopy")};
    return members;
}

}  // namespace Client
