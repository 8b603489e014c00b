/*
 * Turns the primary pointer's button and position into handler calls on screen elements, one
 * gesture at a time. Step reads the input each frame and routes it to Press, Move, Release or
 * Cancel. Those share data_, which holds the gesture's pressed, dragged and hovered objects and is
 * what handlers receive. FindHandler picks the object that answers for a hit element, and Execute
 * then calls its components.
 */
#include "platform/screen/ScreenInput.h"

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/screen/ScreenSystem.h"

namespace platform {

ScreenInput::ScreenInput(Engine& engine) {
    engine.AddStep(Phase::Start, [this] { Step(); });
}

Object* ScreenInput::ElementAt(Vector2 screenPoint) {
    ScreenSystem& screens = ScreenSystem::Get();
    screens.UpdateLayout();
    return screens.Raycast(screenPoint);
}

bool ScreenInput::IsPointerOverElement() {
    return ElementAt(Input::mousePosition()) != nullptr;
}

// Climbs from the hit element through its parents, so a press on a label inside a button reaches
// the button. A null element gives null.
template <class I>
Object* ScreenInput::FindHandler(Object* element) {
    for (Object* o = element; o;) {
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return o;
        Transform* parent = o->transform().parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

template <class I, class F>
bool ScreenInput::Execute(Object* target, F call) {
    // scratch_ works as a stack: an Execute started from inside a handler appends after this
    // call's entries and trims back to its own start, leaving the outer ones in place.
    if (!target) return false;
    // Collected first: a handler may add or remove components while it runs.
    size_t start = scratch_.size();
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) scratch_.emplace_back(c.get());
    bool any = scratch_.size() > start;
    for (size_t i = start; i < scratch_.size(); ++i) {
        // An earlier handler may have destroyed or disabled this component, so it is checked again
        // just before its call.
        Component* c = scratch_[i].Get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
    }
    scratch_.resize(start);
    return any;
}

void ScreenInput::Step() {
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    if (!enabled) {
        // Cancel clears pressing_, so switching input off in mid-gesture sends the closing notices
        // once.
        if (pressing_) Cancel();
        return;
    }
    if (!down && !up && !pressing_) return;
    Vector2 position = Input::mousePosition();
    // A press and its release may arrive in one frame; a release with no press seen is ignored.
    if (down) Press(position);
    // Press has already recorded this frame's position, so movement is handled from the next frame
    // on.
    if (pressing_ && !down) Move(position);
    if (up && pressing_) Release(position);
}

void ScreenInput::Press(Vector2 position) {
    // A new press while one is still held means its release was not seen; the old gesture is
    // closed before data_ is overwritten.
    if (pressing_) Cancel();
    ScreenSystem::Get().UpdateLayout();
    Object* hit = ScreenSystem::Get().Raycast(position);
    data_ = {};
    data_.position = data_.pressPosition = position;
    data_.eligibleForClick = true;
    last_ = position;
    pressing_ = true;
    SetHover(hit);

    // The nearest pointer-down handler takes the press; only without one does the nearest click
    // handler become the pressed object. The drag handler is looked up separately and may be a
    // different object.
    Object* press = FindHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [this](auto& h) { h.OnPointerDown(data_); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    data_.pointerPress = press;
    Object* drag = FindHandler<IDragHandler>(hit);
    data_.pointerDrag = drag;
    Execute<IDragHandler>(drag, [this](auto& h) { h.OnInitializePotentialDrag(data_); });
}

void ScreenInput::Move(Vector2 position) {
    data_.delta = position - last_;
    data_.position = position;
    last_ = position;
    bool moved = !(data_.delta == Vector2{});
    if (moved) {
        ScreenSystem::Get().UpdateLayout();
        SetHover(ScreenSystem::Get().Raycast(position));
    }
    Object* drag = data_.pointerDrag.Get();
    if (!drag) return;
    if (!data_.dragging) {
        // With dragThreshold 10 and a dpi scale of 2, a drag starts once the pointer is 20 pixels
        // from the press point. The distance is measured from the press, not summed over frames.
        float threshold = dragThreshold * Screen::dpiScale();
        if (Vector2::Distance(position, data_.pressPosition) < threshold) return;
        data_.dragging = true;
        Execute<IDragHandler>(drag, [this](auto& h) { h.OnBeginDrag(data_); });
        // Dragging something else than what was pressed (a list under a button) releases the
        // press without a click.
        Object* press = data_.pointerPress.Get();
        if (press && press != drag) {
            Execute<IPointerUpHandler>(press, [this](auto& h) { h.OnPointerUp(data_); });
            data_.pointerPress.Reset();
            data_.eligibleForClick = false;
        }
        // The handlers just called may have removed the dragged object, so the reference is tested
        // again before OnDrag.
        if (!data_.pointerDrag) return;
    }
    if (moved) Execute<IDragHandler>(drag, [this](auto& h) { h.OnDrag(data_); });
}

void ScreenInput::Release(Vector2 position) {
    data_.position = position;
    ScreenSystem::Get().UpdateLayout();
    Object* hit = ScreenSystem::Get().Raycast(position);
    Object* press = data_.pointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, [this](auto& h) { h.OnPointerUp(data_); });
    // A click needs the release to resolve to the same object as the press. An object that is both
    // pressed and dragged stays eligible, so it can receive a click and then the end of its drag.
    if (press && data_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, [this](auto& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        if (Object* drag = data_.pointerDrag.Get())
            Execute<IDragHandler>(drag, [this](auto& h) { h.OnEndDrag(data_); });
    // Hover lasts only as long as the press, so the whole hovered chain gets its exits here.
    SetHover(nullptr);
    data_.pointerPress.Reset();
    data_.pointerDrag.Reset();
    data_.dragging = false;
    pressing_ = false;
}

// Ends the gesture like Release, but without a click.
void ScreenInput::Cancel() {
    if (Object* press = data_.pointerPress.Get())
        Execute<IPointerUpHandler>(press, [this](auto& h) { h.OnPointerUp(data_); });
    if (data_.dragging)
        if (Object* drag = data_.pointerDrag.Get())
            Execute<IDragHandler>(drag, [this](auto& h) { h.OnEndDrag(data_); });
    SetHover(nullptr);
    data_ = {};
    pressing_ = false;
}

void ScreenInput::SetHover(Object* element) {
    Object* old = data_.pointerEnter.Get();
    if (old == element) return;
    // Stored before the notices go out, so handlers already see the new element in data_.
    data_.pointerEnter = element;
    // Exits for the old chain above where the two chains meet, then enters for the new one.
    for (Object* o = old; o;) {
        // Moving between siblings B and C under P exits B and enters C, while P hears nothing.
        // With a null element there is no meeting point and the exits run up to the root.
        if (element && element->transform().IsChildOf(&o->transform())) break;
        Execute<IPointerExitHandler>(o, [this](auto& h) { h.OnPointerExit(data_); });
        Transform* parent = o->transform().parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    for (Object* o = element; o;) {
        if (old && old->transform().IsChildOf(&o->transform())) break;
        Execute<IPointerEnterHandler>(o, [this](auto& h) { h.OnPointerEnter(data_); });
        Transform* parent = o->transform().parent();
        o = parent ? parent->gameObject() : nullptr;
    }
}

}  // namespace platform
