#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class RectTransform;
class SceneNode;

using DumpedValues = std::vector<std::pair<std::string, std::string>>;

// A UI component as the dump shows it: its kind and the values a test reads, in a fixed order.
// A value named "text" is what FindByText matches.
class IDumpedComponent {
public:
    virtual ~IDumpedComponent() = default;
    virtual std::string DumpKind() const = 0;
    virtual void DumpValues(DumpedValues&) const {}
};

// A scroll view's viewport, for a test to hold what the list shows against: "viewport=<path
// from the scroll view's node>", none when the viewport is that node or lies elsewhere.
void DumpViewport(const SceneNode& scroll, const RectTransform* viewport, DumpedValues& values);

// One line per visible node under the root canvases (VisibleNodes), in draw order:
//   <path> [<kind> <kind> ...] rect=<x>,<y>,<w>,<h> <name>=<value> ...
// The path is the node names from the canvas down, joined by "/"; the rect is the node's world
// rect; values follow in component order, then "clicks=<type>,..." naming the node's enabled
// components of other kinds that take a click (the game's own buttons). A value that is empty
// or holds a space, quote, backslash, "=" or line break is written in double quotes with \",
// \\ and \n escaped.
class UiDump {
public:
    static std::string Text();
    static void Write(std::ostream& out);

    // The visible node at that path, or null.
    static SceneNode* FindByPath(std::string_view path);
    // Visible nodes of that name, or whose "text" value is that text, in draw order.
    static std::vector<SceneNode*> FindByName(std::string_view name);
    static std::vector<SceneNode*> FindByText(std::string_view text);
    static std::string PathOf(const SceneNode& node);
    // The nodes active in the hierarchy under the root canvases, in draw order, but for those
    // that lie wholly outside an enabled RectMask2D above them (the raycast passes them over
    // too); a node partly inside keeps its whole rect.
    static std::vector<SceneNode*> VisibleNodes();
    // The nodes active in the hierarchy, masks aside (the event system tests a hit against
    // them), in the order the event system hits them (last on top): a nested canvas that
    // overrides sorting takes its own place only when it carries a GraphicRaycaster. Into out,
    // emptied first, so a caller keeps its room between frames.
    static void RaycastOrder(std::vector<SceneNode*>& out);
};

}  // namespace Platform
