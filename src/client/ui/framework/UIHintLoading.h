/*
 * Keeps two tween handles, one for the alpha and one for the delayed hide, which Show() and Hide()
 * share and the destructor kills.
 */
#pragma once
// The loading indicator the UI manager shows over everything: the spinner fading in and out.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
}

namespace Client {

class UIEffectLoadingAnimation;

class UIHintLoading : public UIBase {
public:
    UIHintLoading();
    ~UIHintLoading() override;

    void Show();
    void Hide();
    float Alpha() const;

    static const Platform::SerializedMembers<UIHintLoading>& Serialized();

private:
    std::weak_ptr<UIEffectLoadingAnimation> effectLoadingAnimation_;
    std::weak_ptr<Platform::CanvasGroup> canvasGroup_;
    // Length of the fade in, of the fade out and of the delay before hiding, so the hide falls at
    // the end of the fade.
    float appearTime_ = 1.0f;
    Platform::Ease ease_ = Platform::Ease::OutQuad;
    Platform::TweenHandle fade_;
    Platform::TweenHandle hideTimer_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHintLoading, "Client.UIHintLoading")
