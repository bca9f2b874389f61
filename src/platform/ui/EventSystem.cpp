/*
 * Raycasts every pointer against the UI graphics and turns its state into handler calls. Process
 * handles the pointers first, then typed text, then submit, so a press can move the selection
 * before the text is delivered. For one pointer the order is enter and exit, press, drag, release,
 * scroll; Press stores the node handles that the later drag and Release steps rely on. ExecuteOn
 * makes the handler calls and logs each event in records_, while FindHandlerNode climbs from the
 * hit node to the one that takes the event.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ComponentOn.h"
#include "platform/PlatformSettings.h"
#include "platform/ProcessSlot.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace Platform {

namespace {

constexpr int32_t MousePointer = -1;

// A disabled handler does not count, so the climb in FindHandlerNode passes its node and goes on
// to the parent.
template <typename H>
bool HasHandler(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

template <typename H>
SceneNode* FindHandlerNode(SceneNode* from) {
    for (SceneNode* node = from; node != nullptr; node = node->Parent()) {
        if (!node->IsDestroyed() && HasHandler<H>(*node)) {
            return node;
        }
    }
    return nullptr;
}

}  // namespace

// Calls the handlers of one kind on one node; a handler may destroy things, so the list is a
// copy and each component is checked before its call.
template <typename H, typename Call>
static void ExecuteOn(std::vector<UiEventRecord>& records, SceneNode* node, const char* event, Call&& call) {
    // An event that no enabled handler on the node takes leaves no record.
    if (node == nullptr || node->IsDestroyed() || !HasHandler<H>(*node)) {
        return;
    }
    records.push_back({event, node->Name()});
    const auto components = node->Components();
    // The handle tests false once the node is gone, which ends the calls even for components still
    // held by the copy.
    const NodeHandle alive = node->Handle();
    for (const auto& component : components) {
        if (!alive || !component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<H*>(component.get())) {
            call(*handler);
        }
    }
}

// raycastNodes_ is refilled by each call and walked while onHit runs, so onHit must not start
// another raycast.
template <typename OnHit>
void EventSystem::ForEachHit(Vector2 screenPoint, const OnHit& onHit) const {
    // Every frame asks at least once: the node list keeps its room between frames.
    UiDump::RaycastOrder(raycastNodes_);
    // The back of the list is the topmost node, so the walk runs in reverse and TopHit can stop at
    // its first hit.
    for (auto it = raycastNodes_.rbegin(); it != raycastNodes_.rend(); ++it) {
        SceneNode& node = **it;
        // No shared holds for the nodes passed over: every frame asks of all of them.
        Graphic* graphic = ComponentOn<Graphic>(node);
        const RectTransform* rect = ComponentOn<const RectTransform>(node);
        if (!graphic || !rect || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget() ||
            !CanvasGroup::AllowsRaycasts(node)) {
            continue;
        }
        auto canvas = Canvas::Of(node);
        const auto root = canvas ? canvas->RootCanvas() : nullptr;
        const auto camera = root ? root->EventCamera() : nullptr;
        if (!RectTransform::RectangleContainsScreenPoint(*rect, screenPoint, camera.get()) ||
            !RectMask2D::PassesMasks(node, screenPoint)) {
            continue;
        }
        // Only a real hit pays for a shared pointer; the callback ends the walk by returning
        // false.
        if (!onHit(std::static_pointer_cast<Graphic>(graphic->shared_from_this()))) break;
    }
}

std::vector<std::shared_ptr<Graphic>> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<std::shared_ptr<Graphic>> hits;
    ForEachHit(screenPoint, [&hits](std::shared_ptr<Graphic> graphic) {
        hits.push_back(std::move(graphic));
        return true;
    });
    return hits;
}

// The returned pointer does not own the node; callers that keep it across frames store its handle
// instead.
SceneNode* EventSystem::TopHit(Vector2 position) const {
    SceneNode* top = nullptr;
    ForEachHit(position, [&top](const std::shared_ptr<Graphic>& graphic) {
        top = graphic->Node();
        return false;
    });
    return top;
}

// While any finger is down only the touches are tested, and the mouse position is ignored.
bool EventSystem::IsPointerOverUI() const {
    const auto input = Input::Current();
    if (input->TouchCount() == 0) {
        return TopHit(input->PointerPosition()) != nullptr;
    }
    return std::any_of(input->Touches().begin(), input->Touches().end(),
                       [&](const Touch& touch) { return TopHit(touch.Position) != nullptr; });
}

void EventSystem::SetSelected(SceneNode* node) {
    SceneNode* previous = selected_.Get();
    if (previous == node) {
        return;
    }
    // Cleared before the handlers run, so CurrentSelected is already null inside OnDeselect.
    selected_ = {};
    ExecuteOn<IDeselectHandler>(records_, previous, "deselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    if (node != nullptr) {
        // Set before the call, so OnSelect sees its own node as the selected one. A node without a
        // select handler can be selected too, just without a record.
        selected_ = node->Handle();
        ExecuteOn<ISelectHandler>(records_, node, "select", [](ISelectHandler& h) { h.OnSelect(); });
    }
}

void EventSystem::Process(const Input& input) {
    ProcessPointers(input);
    SceneNode* selected = selected_.Get();
    if (selected != nullptr && !input.TypedText().empty()) {
        ExecuteOn<ITextInputHandler>(records_, selected, "text", [&](ITextInputHandler& h) { h.OnTextInput(input.TypedText()); });
    }
    // Read again, since a text handler may have changed the selection or destroyed the node.
    selected = selected_.Get();
    if (selected != nullptr && input.SubmitDown()) {
        ExecuteOn<ITextInputHandler>(records_, selected, "submit", [](ITextInputHandler& h) { h.OnSubmit(); });
    }
}

void EventSystem::ProcessPointers(const Input& input) {
    if (input.TouchCount() == 0) {
        // A lifted finger's pointer is gone; the mouse stays to hover.
        std::erase_if(pointers_, [](const auto& entry) { return entry.first != MousePointer; });
        auto& mouse = pointers_[MousePointer];
        mouse.Data.PointerId = MousePointer;
        ProcessPointer(mouse, input.PointerPosition(), input.PointerDown(), input.PointerUp(), input.ScrollDelta());
        return;
    }
    // When the last finger is gone, the mouse starts from a fresh entry with nothing held or
    // entered.
    pointers_.erase(MousePointer);
    // A wheel or trackpad scroll while fingers are down goes to the first finger's pointer.
    bool first = true;
    for (const Touch& touch : input.Touches()) {
        // The entry lives on between frames under the finger id, which is how a press is matched
        // with its later drag and release.
        auto& pointer = pointers_[touch.FingerId];
        pointer.Data.PointerId = touch.FingerId;
        const bool released = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
        ProcessPointer(pointer, touch.Position, touch.Phase == TouchPhase::Began, released,
                       first ? input.ScrollDelta() : Vector2::Zero());
        first = false;
        if (released) {
            // A lifted finger does not hover, so it leaves its whole chain. This follows
            // ProcessPointer, so up and click arrive before exit.
            MoveEnter(pointer, nullptr);
        }
    }
}

void EventSystem::ProcessPointer(Pointer& pointer, Vector2 position, bool pressed, bool released, Vector2 scroll) {
    PointerEventData& data = pointer.Data;
    // Must run before Position is overwritten: a move from (100, 50) to (103, 54) gives (3, 4). A
    // press gives zero, so a finger landing far from the last position does not count as a move.
    data.Delta = pressed ? Vector2::Zero() : position - data.Position;
    data.Position = position;
    data.ScrollDelta = scroll;
    SceneNode* hit = TopHit(position);
    data.PointerCurrentRaycast = hit ? hit->Handle() : NodeHandle{};

    MoveEnter(pointer, hit);
    if (pressed) {
        Press(pointer, hit);
    }
    if (pointer.Held) {
        SceneNode* drag = data.PointerDrag.Get();
        const float threshold = static_cast<float>(PlatformSettings::Current()->DragThreshold);
        // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and starts the drag. With UseDragThreshold off, it starts on the first pass
        // while held, even in the frame of the press.
        if (drag != nullptr && !data.Dragging &&
            (!data.UseDragThreshold || (position - data.PressPosition).SqrMagnitude() >= threshold * threshold)) {
            data.Dragging = true;
            // A press that became a drag no longer clicks on release.
            data.EligibleForClick = false;
            ExecuteOn<IBeginDragHandler>(records_, drag, "beginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        } else if (drag != nullptr && data.Dragging && data.Delta != Vector2::Zero()) {
            // The first drag event comes in a frame after beginDrag, and a pointer that rests
            // sends none.
            ExecuteOn<IDragHandler>(records_, drag, "drag", [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }
    // Press has already set Held, so a press and release within one frame still give both down and
    // up. A release without a press is ignored.
    if (released && pointer.Held) {
        Release(pointer, hit);
    }
    if (scroll != Vector2::Zero()) {
        ExecuteOn<IScrollHandler>(records_, FindHandlerNode<IScrollHandler>(hit), "scroll",
                                  [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::Press(Pointer& pointer, SceneNode* hit) {
    PointerEventData& data = pointer.Data;
    pointer.Held = true;
    data.PressPosition = data.Position;
    data.EligibleForClick = true;
    data.Dragging = false;
    // Reset before the potentialDrag handlers run, so a handler that turns it off does so for this
    // press only.
    data.UseDragThreshold = true;
    data.RawPointerPress = hit ? hit->Handle() : NodeHandle{};

    SceneNode* selectable = FindHandlerNode<ISelectHandler>(hit);
    // Pressing where no node up the chain takes selection passes null and so clears the current
    // one.
    SetSelected(selectable);

    SceneNode* down = FindHandlerNode<IPointerDownHandler>(hit);
    ExecuteOn<IPointerDownHandler>(records_, down, "down", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    SceneNode* click = FindHandlerNode<IPointerClickHandler>(hit);
    pointer.ClickTarget = click ? click->Handle() : NodeHandle{};
    // Release sends up to this node; falling back to the click node lets an element without a down
    // handler still get its up.
    SceneNode* press = down ? down : click;
    data.PointerPress = press ? press->Handle() : NodeHandle{};

    // The drag handler alone picks the node: potentialDrag, beginDrag and endDrag all go to it,
    // not to a parent that has only those handlers.
    SceneNode* drag = FindHandlerNode<IDragHandler>(hit);
    data.PointerDrag = drag ? drag->Handle() : NodeHandle{};
    ExecuteOn<IInitializePotentialDragHandler>(records_, drag, "potentialDrag",
                                               [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(Pointer& pointer, SceneNode* hit) {
    PointerEventData& data = pointer.Data;
    pointer.Held = false;
    // Goes to the node stored at the press, wherever the pointer is now.
    ExecuteOn<IPointerUpHandler>(records_, data.PointerPress.Get(), "up", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneNode* click = FindHandlerNode<IPointerClickHandler>(hit);
    // The nodes found by the climb are compared, not the hits: pressing a button's label and
    // releasing on its icon is a click, as both lead to the button.
    if (data.EligibleForClick && click != nullptr && click == pointer.ClickTarget.Get()) {
        ++data.ClickCount;
        ExecuteOn<IPointerClickHandler>(records_, click, "click", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.Dragging) {
        // Drop goes to the node under the pointer, endDrag to the one dragged. Drop comes first,
        // and PointerDrag is still set, so its handler can tell what was dropped.
        ExecuteOn<IDropHandler>(records_, FindHandlerNode<IDropHandler>(hit), "drop", [&](IDropHandler& h) { h.OnDrop(data); });
        ExecuteOn<IEndDragHandler>(records_, data.PointerDrag.Get(), "endDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared only after all the handlers, which read these fields through data.
    data.Dragging = false;
    data.EligibleForClick = false;
    data.PointerPress = {};
    data.PointerDrag = {};
    data.RawPointerPress = {};
    pointer.ClickTarget = {};
}

// Moving from Panel/A/Icon to Panel/B exits Icon and A, then enters B; Panel is in both chains and
// hears nothing. Unlike other events, these go to every changed node that has a handler, not just
// the first.
void EventSystem::MoveEnter(Pointer& pointer, SceneNode* hit) {
    PointerEventData& data = pointer.Data;
    SceneNode* previous = data.PointerEnter.Get();
    if (previous == hit) {
        return;
    }
    // Exit the old chain below the common ancestor, then enter the new one from the hit up.
    std::vector<SceneNode*> newChain;
    for (SceneNode* node = hit; node != nullptr; node = node->Parent()) {
        newChain.push_back(node);
    }
    // Stays null when the chains share no node, as when coming from empty space; the enter loop
    // then runs up to the root.
    SceneNode* common = nullptr;
    for (SceneNode* node = previous; node != nullptr; node = node->Parent()) {
        if (std::find(newChain.begin(), newChain.end(), node) != newChain.end()) {
            common = node;
            break;
        }
        ExecuteOn<IPointerExitHandler>(records_, node, "exit", [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Set between the two loops: exit handlers still see the old node here, enter handlers the new
    // one.
    data.PointerEnter = hit ? hit->Handle() : NodeHandle{};
    for (SceneNode* node : newChain) {
        if (node == common) {
            break;
        }
        ExecuteOn<IPointerEnterHandler>(records_, node, "enter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

std::shared_ptr<EventSystem> EventSystem::Current() {
    return ProcessSlot<EventSystem>::Current([] { return std::make_shared<EventSystem>(); });
}
std::shared_ptr<EventSystem> EventSystem::Install(std::shared_ptr<EventSystem> next) {
    return ProcessSlot<EventSystem>::Install(std::move(next));
}

}  // namespace Platform
