#pragma once
// The text hint the UI manager shows over everything; the caller gives the translated text.
// It fades in, stays and fades out, then hides; a new text restarts it from alpha 0.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
class Label;
}  // namespace Platform

namespace Client {

class UIHintGradient : public UIBase {
public:
    UIHintGradient();
    ~UIHintGradient() override;

    void SetContent(const std::string& text);
    float Alpha() const;

    static const Platform::SerializedMembers<UIHintGradient>& Serialized();

private:
    std::weak_ptr<Platform::Label> text_;
    std::weak_ptr<Platform::CanvasGroup> canvasGroup_;
    float appearTime_ = 1.0f;
    float stayTime_ = 1.0f;
    float disappearTime_ = 1.0f;
    Platform::Ease ease_ = Platform::Ease::OutQuad;
    Platform::SequenceHandle sequence_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHintGradient, "Client.UIHintGradient")
