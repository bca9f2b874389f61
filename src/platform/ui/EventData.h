#pragma once

#include <cstdint>
#include <string_view>

#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"

namespace Platform {

// The direction of a move event (arrow keys, a stick, a scripted step).
enum class MoveDirection { Left, Up, Right, Down, None };

// One pointer event as handlers see it. The nodes are non-owning handles: empty once gone.
struct PointerEventData {
    // -1 for the mouse (the primary pointer), else the finger id.
    int32_t PointerId = -1;
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;
    Vector2 ScrollDelta;
    // The topmost raycast target under the pointer now.
    NodeHandle PointerCurrentRaycast;
    // The node that took enter, down, drag of this pointer.
    NodeHandle PointerEnter;
    NodeHandle PointerPress;
    NodeHandle RawPointerPress;
    NodeHandle PointerDrag;
    bool Dragging = false;
    bool EligibleForClick = false;
    int32_t ClickCount = 0;
    // Set by a handler to stop a drag from starting.
    bool UseDragThreshold = true;
};

// One interface per event kind; a component implements those it takes.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// The selected element takes the text typed this frame and the submit key.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnSubmit() = 0;
};

}  // namespace Platform
