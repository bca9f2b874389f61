#pragma once
// The player's user id, optionally prefixed, with a button that copies it to the clipboard.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class UIButton;
class UIEffectAnimationMoveTargetInFrame;

class UIPlayerId final : public UIBase {
public:
    UIPlayerId();
    ~UIPlayerId() override;
    void CopyToClipboard();
    static const Platform::SerializedMembers<UIPlayerId>& Serialized();

protected:
    void Initialize() override;
    // Shows the id; the base show hooks are not run for this view.
    void ShowHook() override;

private:
    std::weak_ptr<Platform::Label> captionUserId_;
    std::weak_ptr<UIEffectAnimationMoveTargetInFrame> animation_;
    std::weak_ptr<UIButton> buttonCopyToClipboard_;
    bool prefixUserId_ = true;
    bool allowCopy_ = true;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPlayerId, "Client.UIPlayerId")
