#pragma once
// ScreenInput: the engine service that turns the primary pointer (platform::Input) into
// notices for screen components (PointerHandlers.h). It runs once per frame after the
// platform events and before Update, so a button's listeners run in the Update of the frame
// its release arrived in. Created with the first canvas.
//
// A press goes to the topmost raycast target under the pointer (ElementAt). Idle frames (no
// press held, nothing going down or up) cost nothing.

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/screen/PointerHandlers.h"

namespace platform {

class Component;
class Object;

class ScreenInput : public Service {
public:
    explicit ScreenInput(Engine& engine);
    static ScreenInput& Get() { return Engine::Current().GetService<ScreenInput>(); }

    // The topmost raycast-target element at a screen point (pixels, origin bottom-left), with
    // the layout brought up to date first; null over no screen element.
    static Object* ElementAt(Vector2 screenPoint);
    // Whether the primary pointer is over a raycast-target element ("is the pointer on UI").
    static bool IsPointerOverElement();

    // Pixels the pointer must travel from the press before a drag starts (times the dpi scale).
    float dragThreshold = 10;
    // While off, no notices are sent (a gesture in progress is cancelled).
    bool enabled = true;
    const PointerEventData& pointer() const { return data_; }

private:
    void Step();
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Cancel();
    void SetHover(Object* element);

    // The first object from `element` up that has an enabled component of type I.
    template <class I>
    Object* FindHandler(Object* element);
    // Calls `call` on every enabled component of type I on `target`; false if there is none.
    template <class I, class F>
    bool Execute(Object* target, F call);

    PointerEventData data_;
    bool pressing_ = false;
    Vector2 last_;
    std::vector<Ref<Component>> scratch_;
};

}  // namespace platform
