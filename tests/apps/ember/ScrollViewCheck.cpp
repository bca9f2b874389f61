/*
 * Instantiates a template under an inactive holder node, walks the copy depth first and collects a
 * line of text for each scroll view rule that is broken. The walk hands each live scroll view's
 * viewport and content to one shared check, which asks small helpers about ancestry, masks and
 * raycast graphics. Faults gather in a single list passed down by reference, in tree order, and
 * hold plain strings, so they outlive the copy. The holder is destroyed on both the normal and the
 * throwing way out.
 */
#include "ScrollViewCheck.h"

#include <memory>

#include "base/Format.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Ember::Testing {

namespace {

// The names below the copy's root, as the template's references write them.
std::string PathBelow(const Platform::SceneNode& node, const Platform::SceneNode& root) {
    // Built from the node upwards, each parent's name put in front: for Content under List under
    // the root, path is "Content", then "List/Content". The root's own name is left out, so the
    // root itself would give an empty path and is written "(root)".
    std::string path;
    for (const Platform::SceneNode* at = &node; at != nullptr && at != &root; at = at->Parent()) {
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path.empty() ? "(root)" : path;
}

// A node counts as under itself, which lets a view be its own viewport.
bool AtOrUnder(const Platform::SceneNode& node, const Platform::SceneNode& ancestor) {
    for (const Platform::SceneNode* at = &node; at != nullptr; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// The cast also accepts classes derived from C. A disabled or destroyed component does not count,
// since it would neither clip nor draw.
template <typename C>
bool HasEnabled(const Platform::SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (!component->IsDestroyed() && component->Enabled() && dynamic_cast<const C*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// Looks at the node's own components only; a graphic on a child does not satisfy the rule.
bool HasRaycastGraphic(const Platform::SceneNode& node) {
    for (const auto& component : node.Components()) {
        const auto* graphic = dynamic_cast<const Platform::Graphic*>(component.get());
        if (graphic && !component->IsDestroyed() && component->Enabled() && graphic->RaycastTarget()) return true;
    }
    return false;
}

void CheckView(const Platform::SceneNode& view, const std::shared_ptr<Platform::RectTransform>& viewport,
               const std::shared_ptr<Platform::RectTransform>& content, const Platform::SceneNode& root,
               std::vector<std::string>& faults) {
    const std::string name = PathBelow(view, root);
    // The remaining rules all ask about the viewport's node, so without one this is the only fault
    // reported.
    if (!viewport || !viewport->Node()) {
        faults.push_back(name + ": the scroll view has no viewport rect");
        return;
    }
    const Platform::SceneNode& port = *viewport->Node();
    const std::string portName = PathBelow(port, root);
    // From here the rules are independent and none returns early, so one view can give several
    // faults. Their order is part of the result: the tests compare faults by position.
    if (!HasEnabled<Platform::RectMask2D>(port)) {
        faults.push_back(Ember::Format("{0}: its viewport {1} has no enabled RectMask2D: the content outside it is "
                                       "drawn and takes taps",
                                       name, portName));
    }
    if (!HasRaycastGraphic(port)) {
        faults.push_back(Ember::Format(
            "{0}: its viewport {1} has no raycast-target graphic: a drag between its items does not scroll", name,
            portName));
    }
    if (!AtOrUnder(port, view)) {
        faults.push_back(
            Ember::Format("{0}: its viewport {1} lies outside the view: a drag on it does not reach it", name, portName));
    }
    // A view without content passes, as there is nothing to clip. Content on the viewport's own
    // node passes too, because the ancestry test includes the node itself.
    if (content && content->Node() && !AtOrUnder(*content->Node(), port)) {
        faults.push_back(Ember::Format("{0}: its content {1} lies outside its viewport {2}: the mask does not clip it",
                                       name, PathBelow(*content->Node(), root), portName));
    }
}

void CheckTree(const Platform::SceneNode& node, const Platform::SceneNode& root, std::vector<std::string>& faults) {
    for (const auto& component : node.Components()) {
        if (component->IsDestroyed()) continue;
        // The else keeps a component that matches both types from being checked, and reported,
        // twice.
        if (const auto* view = dynamic_cast<const Client::CustomScrollRect*>(component.get())) {
            CheckView(node, view->Viewport(), view->Content(), root, faults);
        } else if (const auto* plain = dynamic_cast<const Platform::ScrollRect*>(component.get())) {
            CheckView(node, plain->Viewport(), plain->Content(), root, faults);
        }
    }
    for (const auto& child : node.Children()) CheckTree(*child, root, faults);
}

}  // namespace

std::vector<std::string> CheckScrollViews(const Platform::NodeTemplate& original) {
    auto engine = Platform::Engine::Current();
    auto& holder = engine->CreateNode("ScrollViewCheck");
    // The holder must be inactive before the copy is made beneath it; the other way round, the
    // copy's components could wake.
    engine->SetActive(holder, false);
    std::vector<std::string> faults;
    try {
        const auto& copy = engine->Instantiate(original, &holder);
        CheckTree(copy, copy, faults);
    } catch (...) {
        engine->DestroyImmediate(holder);
        throw;
    }
    engine->DestroyImmediate(holder);
    return faults;
}

}  // namespace Ember::Testing
