#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventData.h"

namespace Platform {

class Graphic;
class Input;

// A dispatched event: its kind ("enter", "exit", "down", "up", "click", "potentialDrag",
// "beginDrag", "drag", "endDrag", "drop", "scroll", "select", "deselect", "text", "submit") and the node that
// took it.
struct UiEventRecord {
    std::string Event;
    std::string Node;
    bool operator==(const UiEventRecord&) const = default;
};

// Turns the input of a frame into UI events, right after the input is sampled, so handlers run
// before any Update of that frame. Each event goes to the handlers of its kind on the first
// node, from the hit node up its parents, that has one.
class EventSystem {
public:
    // Called at the input step of the frame.
    void Process(const Input& input);

    // Raycast targets under the screen point, topmost first: canvases by sorting order, then
    // creation order; within a canvas hierarchy order, a later sibling on top.
    std::vector<std::shared_ptr<Graphic>> RaycastAll(Vector2 screenPoint) const;
    // Whether a raycast target is under the primary pointer (or any touch).
    bool IsPointerOverUI() const;

    SceneNode* CurrentSelected() const { return selected_.Get(); }
    // Deselects the previous node, then selects this one (null selects nothing).
    void SetSelected(SceneNode* node);

    const std::vector<UiEventRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }

    static std::shared_ptr<EventSystem> Current();
    static std::shared_ptr<EventSystem> Install(std::shared_ptr<EventSystem> next);

private:
    struct Pointer {
        PointerEventData Data;
        NodeHandle ClickTarget;
        bool Held = false;
    };
    void ProcessPointers(const Input& input);
    void ProcessPointer(Pointer& pointer, Vector2 position, bool pressed, bool released, Vector2 scroll);
    void Press(Pointer& pointer, SceneNode* hit);
    void Release(Pointer& pointer, SceneNode* hit);
    void MoveEnter(Pointer& pointer, SceneNode* hit);
    SceneNode* TopHit(Vector2 position) const;
    // Calls onHit(graphic) for the raycast targets under the point, topmost first, until it
    // returns false.
    template <typename OnHit>
    void ForEachHit(Vector2 screenPoint, const OnHit& onHit) const;

    std::map<int32_t, Pointer> pointers_;
    NodeHandle selected_;
    std::vector<UiEventRecord> records_;
    mutable std::vector<SceneNode*> raycastNodes_;  // scratch of ForEachHit
};

}  // namespace Platform
