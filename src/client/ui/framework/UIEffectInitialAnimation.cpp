/*
 * Places the target a full canvas size away from its anchored origin when the component is
 * enabled, then tweens it back to zero. The distance comes from the nearest node upwards, this one
 * included, that carries a canvas scaler.
 */
#include "client/ui/framework/UIEffectInitialAnimation.h"

#include <string>

#include "base/Exceptions.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Client {

// The argument's value is unused; its type alone selects the overload. The table is static, so the
// returned span stays valid.
std::span<const std::pair<std::string_view, HidePosition>> SerializedEnumNames(HidePosition) {
    static constexpr std::pair<std::string_view, HidePosition> names[]{{"Down", HidePosition::Down},
                                                                       {"Up", HidePosition::Up},
                                                                       {"Left", HidePosition::Left},
                                                                       {"Right", HidePosition::Right}};
    return names;
}

UIEffectInitialAnimation::UIEffectInitialAnimation() = default;
UIEffectInitialAnimation::~UIEffectInitialAnimation() = default;

void UIEffectInitialAnimation::OnEnable() {
    auto target = targetTransform_.lock();
    if (!Platform::IsAlive(target.get())) {
        return;
    }
    // Stays at its default if no scaler is found or the scaler's node has no rect.
    Platform::Vector2 size;
    for (const auto* node = Node(); node != nullptr; node = node->Parent()) {
        if (node->GetComponent<Platform::CanvasScaler>()) {
            if (const auto rect = Platform::RectTransform::Of(*node)) {
                size = rect->SizeDelta();
            }
            // Stops at the nearest scaler even when it gave no rect, so outer canvases are not
            // consulted.
            break;
        }
    }
    Platform::Vector2 start;
    // One axis is offset and the other stays at zero: with a 1920 by 1080 canvas, Left starts at
    // (-1920, 0) and Up at (0, 1080).
    switch (hidePosition_) {
        case HidePosition::Down: start = {0.0f, -size.y}; break;
        case HidePosition::Up: start = {0.0f, size.y}; break;
        case HidePosition::Left: start = {-size.x, 0.0f}; break;
        case HidePosition::Right: start = {size.x, 0.0f}; break;
        // Reached by numbers outside the enum; throwing here leaves the target where it was.
        default:
            throw Ember::ArgumentOutOfRangeException("hidePosition", std::to_string(static_cast<int32_t>(hidePosition_)),
                                                     "Specified argument was out of the range of valid values.");
    }
    // Set before the tween is created, so the panel doesn't show at its resting place first.
    target->SetAnchoredPosition(start);
    // The tween's callbacks hold the target weakly, so a running tween doesn't keep it alive, and
    // they do nothing to it once it is gone.
    std::weak_ptr<Platform::RectTransform> weak = target;
    tween_ = Platform::Tween::To(
        [weak] { auto r = weak.lock(); return r ? r->AnchoredPosition() : Platform::Vector2{}; },
        [weak](Platform::Vector2 value) { if (auto r = weak.lock()) r->SetAnchoredPosition(value); },
        Platform::Vector2{}, time_);
    tween_.SetEase(easeType_).SetLink(*target->Node());
}

const Platform::SerializedMembers<UIEffectInitialAnimation>& UIEffectInitialAnimation::Serialized() {
    using M = Platform::SerializedMembers<UIEffectInitialAnimation>;
    static const M members{M::Member<&UIEffectInitialAnimation::targetTransform_>("_targetTransform"),
                           M::Member<&UIEffectInitialAnimation::hidePosition_>("_hidePosition"),
                           M::Member<&UIEffectInitialAnimation::time_>("_time"),
                           M::Member<&UIEffectInitialAnimation::easeType_>("_easeType")};
    return members;
}

}  // namespace Client
