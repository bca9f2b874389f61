/*
 * Re-aims a running drag at another node by editing the pointer event. The press position is noted
 * on pointer down, while enter and begin-drag are forwarded to the target's hierarchy at once. A
 * drag event compares its distance from the press with the threshold; when that is reached, the
 * handlers around this node get pointer up and end-drag, the event's handles move to the target,
 * and the target's hierarchy gets pointer down.
 */
#include "client/ui/framework/SwitchDrag.h"

#include <vector>

namespace Client {

namespace {

// Finds the nearest node, starting at the given one, with an active, enabled component that
// implements H. Destroyed nodes are passed over but their parents are still searched; a null start
// gives null.
template <typename H>
Platform::SceneNode* HandlerNode(Platform::SceneNode* from) {
    for (Platform::SceneNode* node = from; node != nullptr; node = node->Parent()) {
        if (node->IsDestroyed()) {
            continue;
        }
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get()) != nullptr) {
                return node;
            }
        }
    }
    return nullptr;
}

// The event goes to the handlers of the first object from the node up its parents that has
// one, as the event system sends it.
template <typename H, typename Call>
Platform::SceneNode* ExecuteHierarchy(Platform::SceneNode* from, Call&& call) {
    Platform::SceneNode* node = HandlerNode<H>(from);
    if (node == nullptr) {
        return nullptr;
    }
    // A handler may add or remove components or destroy the node, so the loop walks a copy of the
    // list and asks the handle again before each call.
    const auto components = node->Components();
    const Platform::NodeHandle alive = node->Handle();
    for (const auto& component : components) {
        if (!alive || !component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<H*>(component.get())) {
            call(*handler);
        }
    }
    return node;
}

}  // namespace

SwitchDrag::SwitchDrag() = default;
SwitchDrag::~SwitchDrag() = default;

void SwitchDrag::SetTarget(Platform::SceneNode* node) { target_ = node != nullptr ? node->Handle() : Platform::NodeHandle{}; }

void SwitchDrag::OnPointerDown(Platform::PointerEventData& data) { downPosition_ = data.Position; }

void SwitchDrag::OnPointerEnter(Platform::PointerEventData& data) {
    ExecuteHierarchy<Platform::IPointerEnterHandler>(target_.Get(),
                                                     [&](Platform::IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void SwitchDrag::OnBeginDrag(Platform::PointerEventData& data) {
    ExecuteHierarchy<Platform::IBeginDragHandler>(target_.Get(), [&](Platform::IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

void SwitchDrag::OnDrag(Platform::PointerEventData& data) {
    Platform::SceneNode* target = target_.Get();
    const float threshold = static_cast<float>(dragThreshold_);
    // Squared lengths avoid a square root. With threshold 20 the limit is 400: a move of (12, 15)
    // gives 369 and stays, (12, 16) gives exactly 400 and switches.
    if (target == nullptr || (downPosition_ - data.Position).SqrMagnitude() < threshold * threshold) {
        return;
    }
    OnPreDragSwitched.Raise();
    // The old handlers must be released before the handles below change, so that they still see
    // the event as theirs.
    ExecuteHierarchy<Platform::IPointerUpHandler>(Node(), [&](Platform::IPointerUpHandler& h) { h.OnPointerUp(data); });
    ExecuteHierarchy<Platform::IEndDragHandler>(Node(), [&](Platform::IEndDragHandler& h) { h.OnEndDrag(data); });
    data.PointerPress = target->Handle();
    data.PointerEnter = target->Handle();
    data.PointerDrag = target->Handle();
    ExecuteHierarchy<Platform::IPointerDownHandler>(target, [&](Platform::IPointerDownHandler& h) { h.OnPointerDown(data); });
}

const Platform::SerializedMembers<SwitchDrag>& SwitchDrag::Serialized() {
    using M = Platform::SerializedMembers<SwitchDrag>;
    static const M members{M::Member<&SwitchDrag::target_>("_target"),
                           M::Member<&SwitchDrag::dragThreshold_>("_dragThreshold")};
    return members;
}

}  // namespace Client
