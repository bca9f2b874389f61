/*
 * Animates one bubble through its node's scale, with isVisible_ deciding which calls count. Show
 * places the inner node and grows the whole from 0 to 1; DestroyWithDelay shrinks it back to 0 and
 * then hands over to DestroyThis, which destroys the node. Both stop the node's running tween
 * first, so that two never write the scale together.
 */
#include "client/features/reminders/UINewModeBubble.h"

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Client {

std::span<const std::pair<std::string_view, UINewModeBubble::Offset>> SerializedEnumNames(UINewModeBubble::Offset) {
    static constexpr std::pair<std::string_view, UINewModeBubble::Offset> names[]{
        {"None", UINewModeBubble::Offset::None},
        {"LeftSide", UINewModeBubble::Offset::LeftSide},
        {"RightSide", UINewModeBubble::Offset::RightSide}};
    return names;
}

UINewModeBubble::UINewModeBubble() = default;
UINewModeBubble::~UINewModeBubble() = default;

void UINewModeBubble::Show(Offset offset) {
    if (isVisible_) {
        return;
    }
    isVisible_ = true;
    Platform::Vector3 inner;
    // Only the inner node is moved, so the root stays where its parent put it. With the default
    // fields RightSide gives (-100, 250) and LeftSide (100, 250).
    switch (offset) {
        case Offset::RightSide: inner = {offsetRight_, offsetVertical_, 0.0f}; break;
        case Offset::LeftSide: inner = {offsetLeft_, offsetVertical_, 0.0f}; break;
        case Offset::None: inner = {0.0f, offsetVertical_, 0.0f}; break;
        default:
            throw Ember::ArgumentOutOfRangeException("offset", std::to_string(static_cast<int32_t>(offset)),
                                                     "Specified argument was out of the range of valid values.");
    }
    if (auto* node = innerBubble_.Get()) {
        node->GetTransform().SetLocalPosition(inner);
    }
    auto& engine = *Platform::Engine::Current();
    Platform::SceneNode& node = *Node();
    engine.SetActive(node, true);
    // Starts from nothing, so the bubble does not flash at full size before the first tween step.
    node.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Platform::Tween::Kill(node);
    // OutBack passes the target and comes back, so the scale goes briefly above 1. The link ties
    // the tween to the node's life.
    Platform::Tween::Scale(node.GetTransform(), 1.0f, showDuration_)
        .SetEase(Platform::Ease::OutBack)
        .SetLink(node);
}

void UINewModeBubble::DestroyWithDelay() {
    if (!isVisible_) {
        return;
    }
    // Cleared before the shrinking starts, so a second call during the hideDuration_ returns early
    // and does not restart it.
    isVisible_ = false;
    Platform::SceneNode& node = *Node();
    Platform::Tween::Kill(node);
    // The node may be destroyed by someone else while it shrinks; the weak pointer keeps the
    // completion from touching a component that is gone.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    Platform::Tween::Scale(node.GetTransform(), 0.0f, hideDuration_)
        .SetLink(node)
        .OnComplete([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UINewModeBubble&>(*alive).DestroyThis();
            }
        });
}

// Removes the node at once, without the shrinking.
void UINewModeBubble::DestroyThis() {
    if (Node() != nullptr) {
        Platform::Engine::Current()->Destroy(*Node());
    }
}

const Platform::SerializedMembers<UINewModeBubble>& UINewModeBubble::Serialized() {
    using M = Platform::SerializedMembers<UINewModeBubble>;
    static const M members{M::Member<&UINewModeBubble::showDuration_>("_showDuration"),
                           M::Member<&UINewModeBubble::hideDuration_>("_hideDuration"),
                           M::Member<&UINewModeBubble::innerBubble_>("_innerBubble"),
                           M::Member<&UINewModeBubble::offsetVertical_>("_offsetVertical"),
                           M::Member<&UINewModeBubble::offsetLeft_>("_offsetLeft"),
                           M::Member<&UINewModeBubble::offsetRight_>("_offsetRight")};
    return members;
}

}  // namespace Client
