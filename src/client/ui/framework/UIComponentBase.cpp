/*
 * Turns pointer events into scale changes, raised events and fades. Initialize has to run first to
 * record the resting scale, because presses, releases and activation all work from that value and
 * not from the current scale. The click flag gates down and up entirely, whereas a click raises
 * one of two events either way. Graphics are searched on the first fade and kept as weak
 * references, so ones added later are missed until a forced search.
 */
#include "client/ui/framework/UIComponentBase.h"

#include "client/ui/framework/UIManager.h"
#include "platform/ui/Graphic.h"

namespace Client {
namespace {

constexpr const char* kClickTargetName = "click_target";

void CollectGraphics(const Platform::SceneNode& node, std::vector<std::weak_ptr<Platform::Graphic>>& out) {
    if (node.Name() != kClickTargetName) {
        for (const auto& component : node.Components()) {
            if (auto graphic = std::dynamic_pointer_cast<Platform::Graphic>(component); Platform::IsAlive(graphic.get())) {
                out.push_back(graphic);
            }
        }
    }
    // Children are visited even when the node itself was skipped, so graphics below a click target
    // still fade.
    for (const auto& child : node.Children()) {
        CollectGraphics(*child, out);
    }
}

}  // namespace

UIComponentBase::UIComponentBase() = default;
UIComponentBase::UIComponentBase(Platform::ComponentUpdates updates) : UIBase(updates) {}
UIComponentBase::~UIComponentBase() = default;

void UIComponentBase::Initialize() {
    UIBase::Initialize();
    if (auto* node = Node()) {
        prevScale_ = node->GetTransform().LocalScale();
    }
}

// A view hidden while pressed comes back at its normal size.
void UIComponentBase::Activate() {
    UIBase::Activate();
    ScaleTo(prevScale_);
}

void UIComponentBase::SetClickFlag(bool receiveClicks) { receiveClicks_ = receiveClicks; }

void UIComponentBase::SetEnabled(bool isEnabled) {
    SetClickFlag(isEnabled);
    SetTransparent(isEnabled);
}

void UIComponentBase::OnPointerDown(Platform::PointerEventData& /*eventData*/) {
    if (!receiveClicks_) {
        return;
    }
    // The manager gets this view before OnDown is raised, so it is already set when the handlers
    // run.
    UIManager::Instance()->SetInput(this);
    OnDown.Raise();
    // Multiplying the recorded scale keeps repeated presses from compounding: a resting 2.0 with a
    // click scale of 0.9 gives 1.8 on each press, not 1.62 on the second.
    ScaleTo({prevScale_.x * clickScale_.x, prevScale_.y * clickScale_.y, prevScale_.z * clickScale_.z});
}

void UIComponentBase::OnPointerUp(Platform::PointerEventData& /*eventData*/) {
    if (!receiveClicks_) {
        return;
    }
    OnUp.Raise();
    ScaleTo(prevScale_);
}

void UIComponentBase::OnPointerClick(Platform::PointerEventData& /*eventData*/) {
    if (receiveClicks_) {
        PerformNormalClick();
    } else {
        PerformLockedClick();
    }
}

void UIComponentBase::PerformNormalClick() {
    PointerClicked();
    OnClick.Raise();
}

void UIComponentBase::PerformLockedClick() { OnLockedClick.Raise(); }

void UIComponentBase::SetTransparent(bool opaque) { SetTransparent(opaque, false); }

void UIComponentBase::SetTransparent(bool opaque, bool forceSearchGraphics) {
    if (!graphicsSearched_ || forceSearchGraphics) {
        graphicComponents_.clear();
        if (auto* node = Node()) {
            CollectGraphics(*node, graphicComponents_);
        }
        // Set even when there was no node or no graphic, so an empty result is not searched for
        // again on every call.
        graphicsSearched_ = true;
    }
    const float alpha = opaque ? FullAlpha : TransparentAlpha;
    for (const auto& weak : graphicComponents_) {
        if (auto graphic = weak.lock(); Platform::IsAlive(graphic.get())) {
            auto color = graphic->GetColor();
            color.a = alpha;
            // Alpha is overwritten, not multiplied, so a graphic that started at 0.3 ends at 1.0
            // once the view is shown as opaque.
            graphic->SetColor(color);
        }
    }
}

void UIComponentBase::Scale(float x, float y, float z) {
    if (disableScale_) {
        return;
    }
    const Platform::Vector3 scale{x, y, z};
    if (scaleSelf_) {
        if (auto* node = Node()) {
            node->GetTransform().SetLocalScale(scale);
        }
        return;
    }
    // Targets all receive the same absolute scale; their own earlier scales are not taken into
    // account.
    for (const auto& target : scaleTargets_) {
        if (auto* node = target.Get()) {
            node->GetTransform().SetLocalScale(scale);
        }
    }
}

}  // namespace Client
