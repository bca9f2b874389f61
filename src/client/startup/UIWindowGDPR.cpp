/*
 * Builds the start-up consent window and wires its two buttons to the component's press methods.
 * Create makes the node, connects the clicks and attaches the component last; the owner then hands
 * over the accept action through SetContent. Accepting runs that action at most once and takes the
 * window down, while the link only opens the stored address and leaves the window standing.
 */
#include "client/startup/UIWindowGDPR.h"

#include <utility>

#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UiParts.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace Client::Startup {

UISetupWindowGDPR::UISetupWindowGDPR(std::function<void()> onAccept) : OnAccept(std::move(onAccept)) {}
UISetupWindowGDPR::~UISetupWindowGDPR() = default;

UIWindowGDPR::UIWindowGDPR() = default;
UIWindowGDPR::~UIWindowGDPR() = default;

std::shared_ptr<UIWindowGDPR> UIWindowGDPR::Create(Platform::SceneNode* parent, std::string url) {
    Platform::SceneNode& node = UiParts::RectNode("UIWindowGDPR", parent, {900.0f, 900.0f});
    auto window = std::make_shared<UIWindowGDPR>();
    window->url_ = std::move(url);
    // The buttons hold the window weakly, so a click after it is gone does nothing; the locked
    // pointer keeps it alive through the press.
    std::weak_ptr<UIWindowGDPR> weak = window;
    UiParts::AddButton("Accept", node, nullptr)->AddOnClick([weak] {
        if (auto self = weak.lock()) self->PressAccept();
    });
    UiParts::AddButton("Link", node, nullptr)->AddOnClick([weak] {
        if (auto self = weak.lock()) self->PressLink();
    });
    Platform::Engine::Current()->AddComponent(node, window);
    return window;
}

void UIWindowGDPR::SetContent(const UISetupWindowGDPR& setup) { acceptAction_ = setup.OnAccept; }

void UIWindowGDPR::PressAccept() {
    // Taken out before the call, so a second press, even one from inside the action, finds nothing
    // to run.
    auto action = std::move(acceptAction_);
    acceptAction_ = nullptr;
    if (action) action();
    // The action may have destroyed the window itself, so the node is checked again after it.
    if (Node() != nullptr && !IsDestroyed()) Platform::Engine::Current()->Destroy(*Node());
}

void UIWindowGDPR::PressLink() { UIUrl::Open("UIWindowGDPR", url_); }

UICanvasOfSeparated::UICanvasOfSeparated() = default;
UICanvasOfSeparated::~UICanvasOfSeparated() = default;

void UICanvasOfSeparated::OnCreate() {
    if (Node() == nullptr) return;
    if (auto canvas = Node()->GetComponent<Platform::Canvas>()) canvas->SetSortingOrder(targetSortOrder_);
}

}  // namespace Client::Startup
