#pragma once
// A view that slides in from a screen edge, grows from the middle or fades, instead of
// plainly appearing, and plays the reverse when hidden; it stays visible until the hiding
// sequence ends. A show during the hiding cancels it.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
class RectTransform;
}  // namespace Platform

namespace Client {

enum class AnimationType : int32_t { None = 0, Left = 1, Right = 2, Top = 3, Down = 4, Middle = 5 };
std::span<const std::pair<std::string_view, AnimationType>> SerializedEnumNames(AnimationType);

class UIBaseAnimated : public UIBase {
public:
    UIBaseAnimated();
    ~UIBaseAnimated() override;

    void SetVisibility(bool isVisible) override;
    // Between the hide request and the end of its sequence.
    bool IsClosing() const { return closing_; }

    static const Platform::SerializedMembers<UIBaseAnimated>& Serialized();

protected:
    AnimationType animationOpen_ = AnimationType::None;
    AnimationType animationClose_ = AnimationType::None;
    float animationTime_ = 0.25f;
    bool useAlpha_ = false;

private:
    void Show();
    void Hide();
    // The off-screen point of a slide, in the canvas scaler's units.
    Platform::Vector2 OffScreen(AnimationType type) const;
    // Screen width and height over the canvas scaler's scale.
    Platform::Vector2 ScaledScreen() const;
    std::shared_ptr<Platform::CanvasGroup> Group();

    std::weak_ptr<Platform::CanvasGroup> canvasGroup_;
    Platform::SequenceHandle animationSequence_;
    bool closing_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AnimationType, "Client.AnimationType")
EMBER_TYPE_NAME(Client::UIBaseAnimated, "Client.UIBaseAnimated")
