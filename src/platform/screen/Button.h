#pragma once
// Button: runs its press listeners when the pointer goes down on it and comes up over it
// again (a press that slides off and is released elsewhere does nothing, as does one that
// turns into a drag of a list behind the button). It shows a pressed look while held down
// with the pointer over it (a tint of its graphic or a smaller scale) and a disabled tint
// while it cannot be used: when `interactable` is off or a canvas group above says so.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/screen/ListenerList.h"
#include "platform/screen/PointerHandlers.h"

namespace platform {

class Graphic;

enum class ButtonTransition { None, ColorTint, Scale };

class Button : public Cloneable<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    ListenerList<> onClick;
    bool interactable = true;

    ButtonTransition transition = ButtonTransition::ColorTint;
    ChildRef<Graphic> targetGraphic{""};  // the tinted graphic; its own object's by default
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The Scale look: drawn this much smaller while pressed (RectTransform::drawScale), so the
    // button's layout and the area that takes presses stay as they are.
    float pressedScale = 0.92f;

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    // The pressed look is showing.
    bool isPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }
    // Runs the press listeners as a click would (when interactable).
    void Press();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class Look { Normal, Pressed, Disabled };
    void ApplyLook(bool force = false);

    bool pointerDown_ = false;
    bool pointerInside_ = false;
    Look shown_ = Look::Normal;
};

}  // namespace platform
