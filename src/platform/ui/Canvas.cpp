/*
 * Answers the questions that drawing and hit testing ask about UI nodes: which canvas a node
 * belongs to, which canvases form layers and in what order, how large a unit is on screen, and
 * what groups and masks allow. Most answers come from walking parent links from a node at the
 * moment of the call, so a change of parent or setting shows in the next call. Layer lists start
 * instead from an engine-wide search, are filtered by the root and override tests, then sorted by
 * sorting order and instance id.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentOn.h"
#include "platform/Engine.h"

#include "platform/SceneNode.h"
#include "platform/render/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

// The walk begins at the node itself, so a node carrying a canvas gets that one and not its
// parent's.
std::shared_ptr<Canvas> Canvas::Of(const SceneNode& node) {
    for (const SceneNode* at = &node; at != nullptr; at = at->Parent()) {
        if (Canvas* canvas = ComponentOn<Canvas>(*at)) {
            return std::static_pointer_cast<Canvas>(canvas->shared_from_this());
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const SceneNode* node = Node();
    if (node == nullptr) {
        // A canvas without a node counts as a root, which also keeps the loop in RootCanvas from
        // reading through a null node.
        return true;
    }
    // Of without the shared holds: asked of every canvas up a tree while placing it.
    for (const SceneNode* at = node->Parent(); at != nullptr; at = at->Parent()) {
        if (ComponentOn<const Canvas>(*at) != nullptr) {
            return false;
        }
    }
    return true;
}

// The stored mode stays as set, so a canvas that fell back to overlay returns to camera mode once
// it has a camera again.
RenderMode Canvas::EffectiveMode() const {
    if (mode_ == RenderMode::ScreenSpaceCamera && !WorldCamera()) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return mode_;
}

std::shared_ptr<Camera> Canvas::EventCamera() const {
    switch (EffectiveMode()) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return WorldCamera();
    case RenderMode::WorldSpace:
        break;
    }
    auto camera = WorldCamera();
    return camera ? camera : Camera::Main();
}

std::vector<std::shared_ptr<Canvas>> Canvas::RootCanvasesInDrawOrder() {
    auto engine = Engine::Current();
    std::vector<std::shared_ptr<Canvas>> roots;
    for (auto& canvas : FindComponentsOfType<Canvas>(*engine)) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            roots.push_back(std::move(canvas));
        }
    }
    // With sorting orders 1, 0, 0 and ids 5, 9, 7 the result runs 7, 9, 5: the lower order first,
    // then the lower id.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        if (a->SortingOrder() != b->SortingOrder()) {
            return a->SortingOrder() < b->SortingOrder();
        }
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return roots;
}

HookHandle Canvas::AddBeforeRenderHook(std::function<void()> hook) {
    return LayoutRebuilder::AddBeforeRenderHook(std::move(hook));
}

bool Canvas::IsDrawLayer() const { return IsRootCanvas() || overrideSorting_; }

bool Canvas::IsRaycastLayer() const {
    if (IsRootCanvas()) {
        return true;
    }
    if (!overrideSorting_ || Node() == nullptr) {
        return false;
    }
    auto raycaster = Node()->GetComponent<GraphicRaycaster>();
    return raycaster && !raycaster->IsDestroyed() && raycaster->Enabled();
}

GraphicRaycaster::GraphicRaycaster() = default;
GraphicRaycaster::~GraphicRaycaster() = default;

std::shared_ptr<const Canvas> Canvas::RootCanvas() const {
    std::shared_ptr<const Canvas> root = std::static_pointer_cast<const Canvas>(shared_from_this());
    while (!root->IsRootCanvas()) {
        // Starts at the parent, since Of on the canvas's own node would return the same canvas and
        // the loop would not end. The parent exists: a canvas that is not a root has another one
        // above it.
        root = Of(*root->Node()->Parent());
    }
    return root;
}

std::vector<std::shared_ptr<Canvas>> Canvas::LayersInDrawOrder() {
    std::vector<std::shared_ptr<Canvas>> layers;
    LayersInDrawOrder(layers);
    return layers;
}

void Canvas::LayersInDrawOrder(std::vector<std::shared_ptr<Canvas>>& layers) {
    layers.clear();
    // Keeps its capacity between calls on a thread, so repeated searches can reuse the storage.
    thread_local std::vector<std::shared_ptr<Component>> found;
    Engine::Current()->FindComponents(
        ComponentClassOf<Canvas>(),
        [](const Component& c) {
            const auto& canvas = static_cast<const Canvas&>(c);
            return canvas.IsActiveAndEnabled() && canvas.IsDrawLayer();
        },
        found);
    for (auto& canvas : found) {
        layers.push_back(std::static_pointer_cast<Canvas>(std::move(canvas)));
    }
    // Holding none of them past the call.
    found.clear();
    // Instance ids are unique, so the order is total and needs no stable sort (which allocates).
    std::sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
        if (a->SortingOrder() != b->SortingOrder()) {
            return a->SortingOrder() < b->SortingOrder();
        }
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

SceneNode& CreateRootCanvas(std::string name) {
    auto engine = Engine::Current();
    SceneNode& node = engine->CreateNode(std::move(name));
    engine->AddComponent(node, std::make_shared<RectTransform>());
    engine->AddComponent(node, std::make_shared<Canvas>());
    engine->AddComponent(node, std::make_shared<CanvasScaler>());
    return node;
}

// Looks at its own node alone: a nested canvas without a scaler gives 1, not the factor of its
// root.
float Canvas::ScaleFactor() const {
    if (Node() == nullptr) {
        return 1.0f;
    }
    // Asked for every rect placed under the canvas: no shared hold.
    const auto* scaler = ComponentOn<const CanvasScaler>(*Node());
    return scaler ? scaler->ScaleFactor() : 1.0f;
}

// Equals the width ratio to the power 1 - t times the height ratio to the power t. A 2160 x 1920
// screen with reference 1080 x 1920 and match 0.5 has logs 1 and 0, blended to 0.5, so the factor
// is about 1.41. In log space a doubled width and a halved height cancel to 1, where a plain
// average would give 1.25.
float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // A zero reference side would divide by zero below, and a negative one would usually give a
    // logarithm of a negative number.
    if (reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match);
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, reference_,
                          match_);
}

namespace {

// Walks the groups from the node up until one ignores its parents.
template <typename Visit>
void ForEachGroup(const SceneNode& node, Visit&& visit) {
    for (const SceneNode* at = &node; at != nullptr; at = at->Parent()) {
        const auto* group = ComponentOn<const CanvasGroup>(*at);
        // A disabled or inactive group is passed over whole: its ignore flag does not stop the
        // walk either.
        if (group && group->IsActiveAndEnabled()) {
            // Visited before the flag is tested, so a group that ignores its parents still counts
            // itself.
            visit(*group);
            if (group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

bool CanvasGroup::AllowsRaycasts(const SceneNode& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { allowed = allowed && g.BlocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const SceneNode& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { allowed = allowed && g.Interactable(); });
    return allowed;
}

// Nested fades multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group ignores its parents.
// Without groups the result is 1.
float CanvasGroup::CombinedAlpha(const SceneNode& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

// Nested masks intersect: the point has to lie inside the rect of each active one up to the top.
// An active mask whose node has no rect clips nothing.
bool RectMask2D::PassesMasks(const SceneNode& node, Vector2 screenPoint) {
    for (const SceneNode* at = &node; at != nullptr; at = at->Parent()) {
        const auto* mask = ComponentOn<const RectMask2D>(*at);
        if (!mask || !mask->IsActiveAndEnabled()) {
            continue;
        }
        auto rect = RectTransform::Of(*at);
        // Looked up from the mask's node, not the tested one, because a mask may sit above a
        // nested canvas and then belongs to an outer canvas with another mode or camera.
        auto canvas = Canvas::Of(*at);
        const Camera* camera = canvas && canvas->EffectiveMode() != RenderMode::ScreenSpaceOverlay
                                   ? canvas->WorldCamera().get()
                                   : nullptr;
        if (rect && !RectTransform::RectangleContainsScreenPoint(*rect, screenPoint, camera)) {
            return false;
        }
    }
    return true;
}

}  // namespace Platform
