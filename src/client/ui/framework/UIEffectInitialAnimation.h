/*
 * Declares the slide-in component and the side it starts from; the work happens in OnEnable, and
 * the serialized fields choose the target, side, duration and easing.
 */
#pragma once
// Slides a panel in from off-screen each time its object is shown.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class RectTransform;
}

namespace Client {

// The side where the panel waits, so Down makes it rise into place. A new side needs an entry in
// the name table and a case in OnEnable, which throws for unknown values.
enum class HidePosition : int32_t { Down = 0, Up = 1, Left = 2, Right = 3 };
std::span<const std::pair<std::string_view, HidePosition>> SerializedEnumNames(HidePosition);

class UIEffectInitialAnimation : public Platform::Component {
public:
    UIEffectInitialAnimation();
    ~UIEffectInitialAnimation() override;

    static const Platform::SerializedMembers<UIEffectInitialAnimation>& Serialized();

protected:
    void OnEnable() override;

private:
    // If this is unset or gone, enabling does nothing.
    std::weak_ptr<Platform::RectTransform> targetTransform_;
    HidePosition hidePosition_ = HidePosition::Down;
    float time_ = 0.25f;
    Platform::Ease easeType_ = Platform::Ease::OutQuad;
    Platform::TweenHandle tween_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::HidePosition, "Client.HidePosition")
EMBER_TYPE_NAME(Client::UIEffectInitialAnimation, "Client.UIEffectInitialAnimation")
