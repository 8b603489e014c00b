#pragma once
// What a screen component implements to receive the primary pointer. ScreenInput sends each
// notice to the first object, from the element under the pointer up through its parents, that
// has an enabled component implementing the interface, and to every such component on it.
//
// A press goes to the topmost raycast-target element under the pointer. A click is sent when
// the pointer is released over the same object that took the press. A drag starts once the
// pointer has moved `ScreenInput::dragThreshold` pixels; when the dragged object is not the
// pressed one (a list scrolled from one of its buttons), the press is released at once and
// no click follows.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Object;

struct PointerEventData {
    Vector2 position;          // screen pixels, origin bottom-left, y up
    Vector2 delta;             // movement since the last frame, screen pixels
    Vector2 pressPosition;     // where the press went down
    Ref<Object> pointerPress;  // the object that took the press (empty once cancelled)
    Ref<Object> pointerDrag;   // the object being dragged, if any
    Ref<Object> pointerEnter;  // the element under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// The pointer came over (or left) the object or one of its children while pressed.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

// Begin, every frame the pointer moves, and end of one drag gesture.
class IDragHandler {
public:
    // At the press, before any drag: a chance to stop motion (a flinging list).
    virtual void OnInitializePotentialDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace platform
