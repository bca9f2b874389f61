/*
 * Turns the UI on screen into lines of text, one for each drawn node, and finds nodes by path,
 * name or dumped text. Both rest on VisibleNodes, which goes through the canvas layers in draw
 * order and walks down each tree, carrying along the clip of the masks it has passed. A nested
 * canvas that is a layer of its own is skipped there and walked in its own turn. RaycastOrder
 * makes a similar walk over the raycast layers, but applies no mask clip.
 */
#include "platform/ui/UiDump.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "base/Format.h"
#include "platform/ComponentOn.h"
#include "platform/SceneNode.h"
#include "platform/math/Rect.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// The node's world rect, flat on the canvas; a mirrored one (a negative scale or size) spans
// the same ground.
std::optional<Rect> WorldRect(const SceneNode& node) {
    const auto* rect = ComponentOn<const RectTransform>(node);
    if (!rect) {
        return std::nullopt;
    }
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite ones. Sorting each axis keeps the size from going negative:
    // (10, 5) and (4, 9) give x from 4 to 10 and y from 5 to 9.
    return Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                            std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
}

// What two clips leave together; nothing when they do not meet.
Rect Clipped(const std::optional<Rect>& clip, const Rect& mask) {
    if (!clip) {
        return mask;
    }
    const float xMin = std::max(clip->XMin(), mask.XMin());
    const float yMin = std::max(clip->YMin(), mask.YMin());
    // The far edge is held at or beyond the near one. A clip of x 0 to 10 and a mask of 20 to 30
    // give xMin 20 and xMax max(20, 10) = 20, a width of zero and not minus ten.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(clip->XMax(), mask.XMax())),
                            std::max(yMin, std::min(clip->YMax(), mask.YMax())));
}

// The clip of the node's own masks on top of the one above it.
std::optional<Rect> ClipBelow(const SceneNode& node, std::optional<Rect> clip) {
    const auto* mask = ComponentOn<const RectMask2D>(node);
    if (mask && mask->Enabled()) {
        if (const auto rect = WorldRect(node)) {
            clip = Clipped(clip, *rect);
        }
    }
    return clip;
}

// What the masks above a layer's root leave of it, as the raycast sees them.
std::optional<Rect> ClipAbove(const SceneNode& node) {
    // The walk starts at the parent, because CollectDrawn applies the node's own mask itself. The
    // list is then read backwards, from the top of the tree down.
    std::vector<const SceneNode*> above;
    for (const SceneNode* at = node.Parent(); at != nullptr; at = at->Parent()) {
        above.push_back(at);
    }
    std::optional<Rect> clip;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        if ((*it)->ActiveSelf()) {
            clip = ClipBelow(**it, clip);
        }
    }
    return clip;
}

// A nested layer's subtree is left for its own turn.
template <typename IsLayer>
void CollectVisible(SceneNode& node, std::vector<SceneNode*>& out, bool layerRoot, const IsLayer& isLayer) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    // The root of a layer is such a canvas itself, so without this flag the walk would stop at its
    // first node.
    if (!layerRoot) {
        if (const auto* canvas = ComponentOn<const Canvas>(node); canvas && canvas->Enabled() && isLayer(*canvas)) {
            return;
        }
    }
    out.push_back(&node);
    for (const auto& child : node.Children()) {
        CollectVisible(*child, out, false, isLayer);
    }
}

// The same, leaving out what the masks above a node clip away entirely: a mask's rect holds
// what is drawn of everything under it. A node left out can still have children inside.
template <typename IsLayer>
void CollectDrawn(SceneNode& node, std::vector<SceneNode*>& out, bool layerRoot, const IsLayer& isLayer,
                  std::optional<Rect> clip) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    if (!layerRoot) {
        if (const auto* canvas = ComponentOn<const Canvas>(node); canvas && canvas->Enabled() && isLayer(*canvas)) {
            return;
        }
    }
    const auto rect = clip ? WorldRect(node) : std::nullopt;
    // With no clip, rect is empty too, so the first test settles it and clip is not read. A node
    // without a RectTransform is kept. The size checks make an empty clip hide a node whatever
    // Overlaps says of a rect without area.
    if (!rect || (clip->width > 0.0f && clip->height > 0.0f && clip->Overlaps(*rect))) {
        out.push_back(&node);
    }
    // Comes after the node's own test: a mask cuts what is under it, not the node that carries it.
    clip = ClipBelow(node, clip);
    for (const auto& child : node.Children()) {
        CollectDrawn(*child, out, false, isLayer, clip);
    }
}

bool IsDrawLayer(const Canvas& canvas) { return canvas.IsDrawLayer(); }
bool IsRaycastLayer(const Canvas& canvas) { return canvas.IsRaycastLayer(); }

// Serves components that do not implement IDumpedComponent. The tests form one chain, so a
// component adds one kind at most.
void AddBuiltInValues(const Component& component, std::vector<std::string>& kinds, DumpedValues& values) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        kinds.emplace_back("Canvas");
        if (canvas->OverrideSorting() && !canvas->IsRootCanvas()) {
            values.emplace_back("overrideSorting", "true");
        }
        if (canvas->SortingOrder() != 0) {
            values.emplace_back("sortingOrder", Ember::Format("{0}", canvas->SortingOrder()));
        }
        if (canvas->IsRootCanvas()) {
            values.emplace_back("scale", Ember::Format("{0}", canvas->ScaleFactor()));
        }
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        kinds.emplace_back("CanvasGroup");
        values.emplace_back("alpha", Ember::Format("{0}", group->Alpha()));
        values.emplace_back("groupInteractable", group->Interactable() ? "true" : "false");
        values.emplace_back("blocksRaycasts", group->BlocksRaycasts() ? "true" : "false");
    } else if (dynamic_cast<const CanvasScaler*>(&component) != nullptr) {
        kinds.emplace_back("CanvasScaler");
    } else if (dynamic_cast<const RectMask2D*>(&component) != nullptr) {
        kinds.emplace_back("RectMask2D");
    } else if (dynamic_cast<const GraphicRaycaster*>(&component) != nullptr) {
        kinds.emplace_back("GraphicRaycaster");
    }
}

// Plain values go as they are; one that is empty or holds a space, quote, backslash, "=" or a
// line break is quoted, with \" \\ and \n escaped.
std::string DumpedValue(const std::string& value) {
    // For example, a=b becomes "a=b", and an empty value becomes a bare pair of quotes, so
    // something always follows the equals sign in the dump.
    if (!value.empty() && value.find_first_of(" \"\\=\n\t") == std::string::npos) {
        return value;
    }
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// A component of the game's own that takes a click (the platform's controls dump themselves),
// by its registered name.
std::string ClickHandlerName(const Component& component) {
    if (!component.IsActiveAndEnabled() || dynamic_cast<const IPointerClickHandler*>(&component) == nullptr) {
        return {};
    }
    const auto* type = ResourceTypes::Of(component);
    return type ? std::string(type->Name) : std::string("unregistered");
}

}  // namespace

// Writes the path from below the scroll node: a viewport View under Frame under the scroll gives
// "Frame/View". Adds nothing when there is no viewport, it has no node, or it is on the scroll
// node itself.
void DumpViewport(const SceneNode& scroll, const RectTransform* viewport, DumpedValues& values) {
    if (viewport == nullptr || viewport->Node() == nullptr || viewport->Node() == &scroll) {
        return;
    }
    std::string path = viewport->Node()->Name();
    for (const SceneNode* at = viewport->Node()->Parent(); at != &scroll; at = at->Parent()) {
        // The top of the tree was reached without meeting scroll, so the viewport lies elsewhere
        // and has no path relative to it.
        if (at == nullptr) {
            return;
        }
        path = at->Name() + "/" + path;
    }
    values.emplace_back("viewport", path);
}

std::vector<SceneNode*> UiDump::VisibleNodes() {
    std::vector<SceneNode*> nodes;
    for (const auto& canvas : Canvas::LayersInDrawOrder()) {
        // The walk starts at the layer's root and does not meet the masks above it, so their clip
        // is worked out first and handed in.
        CollectDrawn(*canvas->Node(), nodes, true, IsDrawLayer, ClipAbove(*canvas->Node()));
    }
    return nodes;
}

void UiDump::RaycastOrder(std::vector<SceneNode*>& out) {
    out.clear();
    // Kept between frames: the event system asks every frame.
    thread_local std::vector<std::shared_ptr<Canvas>> layers;
    Canvas::LayersInDrawOrder(layers);
    for (const auto& canvas : layers) {
        if (canvas->IsRaycastLayer()) {
            CollectVisible(*canvas->Node(), out, true, IsRaycastLayer);
        }
    }
    // Lets go of the canvases, so that this lasting vector does not keep them alive between calls,
    // while its storage stays for the next one.
    layers.clear();
}

// Siblings with the same name get the same path, so a path need not be unique.
std::string UiDump::PathOf(const SceneNode& node) {
    std::string path = node.Name();
    for (const SceneNode* at = node.Parent(); at != nullptr; at = at->Parent()) {
        path = at->Name() + "/" + path;
    }
    return path;
}

void UiDump::Write(std::ostream& out) {
    for (SceneNode* node : VisibleNodes()) {
        std::vector<std::string> kinds;
        DumpedValues values;
        std::string clicks;
        for (const auto& component : node->Components()) {
            if (component->IsDestroyed()) {
                continue;
            }
            // A component that dumps itself is not asked for a click handler name, so a Button
            // shows up as a kind and not under clicks.
            if (const auto* dumped = dynamic_cast<const IDumpedComponent*>(component.get())) {
                kinds.push_back(dumped->DumpKind());
                dumped->DumpValues(values);
            } else {
                AddBuiltInValues(*component, kinds, values);
                if (const std::string name = ClickHandlerName(*component); !name.empty()) {
                    clicks += (clicks.empty() ? "" : ",") + name;
                }
            }
        }
        if (!clicks.empty()) {
            values.emplace_back("clicks", clicks);
        }
        out << PathOf(*node) << " [";
        for (size_t i = 0; i < kinds.size(); ++i) {
            out << (i == 0 ? "" : " ") << kinds[i];
        }
        out << "]";
        // Gives x, y, width and height from the unsorted corners: (10, 20) and (110, 70) print as
        // 10,20,100,50. A mirrored node shows a negative size here, unlike in WorldRect.
        if (auto rect = RectTransform::Of(*node)) {
            const auto corners = rect->GetWorldCorners();
            out << Ember::Format(" rect={0},{1},{2},{3}", corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                                 corners[2].y - corners[0].y);
        }
        for (const auto& [name, value] : values) {
            out << ' ' << name << '=' << DumpedValue(value);
        }
        out << '\n';
    }
}

std::string UiDump::Text() {
    std::ostringstream out;
    Write(out);
    return out.str();
}

// Returns the first match in draw order, or null. Inactive and wholly clipped nodes are not in the
// list, so they are not found.
SceneNode* UiDump::FindByPath(std::string_view path) {
    for (SceneNode* node : VisibleNodes()) {
        if (PathOf(*node) == path) {
            return node;
        }
    }
    return nullptr;
}

std::vector<SceneNode*> UiDump::FindByName(std::string_view name) {
    std::vector<SceneNode*> found;
    for (SceneNode* node : VisibleNodes()) {
        if (node->Name() == name) {
            found.push_back(node);
        }
    }
    return found;
}

std::vector<SceneNode*> UiDump::FindByText(std::string_view text) {
    std::vector<SceneNode*> found;
    for (SceneNode* node : VisibleNodes()) {
        for (const auto& component : node->Components()) {
            const auto* dumped = dynamic_cast<const IDumpedComponent*>(component.get());
            if (dumped == nullptr || component->IsDestroyed()) {
                continue;
            }
            DumpedValues values;
            dumped->DumpValues(values);
            // Compares the whole "text" value as the component gives it, before the quoting that
            // Write adds.
            if (std::any_of(values.begin(), values.end(),
                            [&](const auto& v) { return v.first == "text" && v.second == text; })) {
                found.push_back(node);
                // One match is enough; going on could list the node twice.
                break;
            }
        }
    }
    return found;
}

}  // namespace Platform
