/*
 * Each setter asks the element for its target once, writes one property of that target and hands
 * back the reference it was given. Nothing is stored here, so the state lives in the targets, and
 * a missing target skips the write while the chain carries on. In a nested chain the innermost
 * call runs first, so when two setters touch the same value the outermost one wins. The templated
 * setters return E&, so the concrete element type survives and the result can go on to a setter of
 * another class.
 */
#pragma once
// The fluent setters on elements (Element.h). Each takes an element, acts only when the
// element's target exists, and returns the same element, so calls nest into a chain:
//
//   GraphicExtension::SetAlpha(TextExtension::SetText(txt_Title, "LEVEL 3"), 0.5f);
//
// Each class gathers the setters for one kind of target; a setter accepts every element whose
// target is of that kind (ComponentExtension takes any element on a component, and so on).
// Rotations are angles in degrees (the game is 2D).

#include <concepts>
#include <functional>
#include <string_view>

#include "foundation/utilities/Element.h"
#include "foundation/utilities/UIHelper.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/screen/Graphic.h"

// An element whose target is (or derives from) T.
template <class E, class T>
concept ElementOf = requires(const E& element) {
    { element.Target() } -> std::convertible_to<T*>;
};

// The target is itself the thing switched on or off here, while ComponentExtension::SetActive has
// to go through the component's gameObject().
class SceneObjectExtension {
public:
    static SceneObjectElement& SetActive(SceneObjectElement& element, bool active) {
        if (auto* target = element.Target()) target->SetActive(active);
        return element;
    }
};

// Placement setters work on the transform reached through the component. Every value is absolute:
// it replaces the old one and is not added to it.
class ComponentExtension {
public:
    // Switches the whole object the component sits on, and not just the component;
    // EnableExtension::SetEnable is the narrower switch.
    template <ElementOf<platform::Component> E>
    static E& SetActive(E& element, bool active) {
        if (auto* target = element.Target()) target->gameObject()->SetActive(active);
        return element;
    }
    // Goes through the transform's SetPosition call, while SetLocalPosition assigns the field that
    // is relative to the parent. The two can differ as soon as a parent is moved.
    template <ElementOf<platform::Component> E>
    static E& SetPosition(E& element, platform::Vector3 position) {
        if (auto* target = element.Target()) target->transform().SetPosition(position);
        return element;
    }
    template <ElementOf<platform::Component> E>
    static E& SetLocalPosition(E& element, platform::Vector3 localPosition) {
        if (auto* target = element.Target()) target->transform().localPosition = localPosition;
        return element;
    }
    template <ElementOf<platform::Component> E>
    static E& SetRotation(E& element, float degrees) {
        if (auto* target = element.Target()) target->transform().SetRotation(degrees);
        return element;
    }
    // Passing 90 twice leaves the angle at 90, not 180, because the field is overwritten.
    template <ElementOf<platform::Component> E>
    static E& SetLocalRotation(E& element, float degrees) {
        if (auto* target = element.Target()) target->transform().localRotation = degrees;
        return element;
    }
    // All three axes are replaced, so a flat scale to double size has to pass z as well, for
    // example (2, 2, 1).
    template <ElementOf<platform::Component> E>
    static E& SetLocalScale(E& element, platform::Vector3 localScale) {
        if (auto* target = element.Target()) target->transform().localScale = localScale;
        return element;
    }
};

// Touches the component's own enabled flag and leaves its object's active state to the SetActive
// setters.
class EnableExtension {
public:
    template <ElementOf<platform::Component> E>
    static E& SetEnable(E& element, bool enable) {
        if (auto* target = element.Target()) target->SetEnabled(enable);
        return element;
    }
};

// Takes and returns RectElement itself, so these setters nest inside each other in any order.
class RectExtension {
public:
    static RectElement& SetAnchoredPosition(RectElement& element, platform::Vector2 value) {
        if (auto* target = element.Target()) target->SetAnchoredPosition(value);
        return element;
    }
    // Passes on the minimum anchor alone; moving both anchors takes a second call, to
    // SetAnchoredMx.
    static RectElement& SetAnchoredMin(RectElement& element, platform::Vector2 value) {
        if (auto* target = element.Target()) target->SetAnchorMin(value);
        return element;
    }
    // Sets the maximum anchor.
    static RectElement& SetAnchoredMx(RectElement& element, platform::Vector2 value) {
        if (auto* target = element.Target()) target->SetAnchorMax(value);
        return element;
    }
    static RectElement& SetSizeDelta(RectElement& element, platform::Vector2 value) {
        if (auto* target = element.Target()) target->SetSizeDelta(value);
        return element;
    }
    static RectElement& SetPivot(RectElement& element, platform::Vector2 value) {
        if (auto* target = element.Target()) target->SetPivot(value);
        return element;
    }
};

class GraphicExtension {
public:
    // Overwrites alpha together with red, green and blue, so order matters in a chain:
    // SetAlpha(SetColor(e, c), 0.5f) ends with alpha 0.5, while SetColor(SetAlpha(e, 0.5f), c)
    // ends with the alpha of c.
    template <ElementOf<platform::Graphic> E>
    static E& SetColor(E& element, platform::Color color) {
        if (auto* target = element.Target()) target->color = color;
        return element;
    }
    // Delegates to UIHelper::SetAlpha, which writes color.a only and does not clamp, so the caller
    // keeps alpha within 0 to 1.
    template <ElementOf<platform::Graphic> E>
    static E& SetAlpha(E& element, float alpha) {
        if (auto* target = element.Target()) UIHelper::SetAlpha(target, alpha);
        return element;
    }
    template <ElementOf<platform::Graphic> E>
    static E& SetRaycastTarget(E& element, bool raycastTarget) {
        if (auto* target = element.Target()) target->raycastTarget = raycastTarget;
        return element;
    }
    // Replaces the whole material, so settings made on the old one, such as a scrolled texture
    // offset, give way to those of the new one.
    template <ElementOf<platform::Graphic> E>
    static E& SetMaterial(E& element, const platform::Material& material) {
        if (auto* target = element.Target()) target->material = material;
        return element;
    }
};

class SpriteExtension {
public:
    // An empty sprite is assigned as it is, unlike in Extentions::CheckSetImage, which refuses one
    // and logs.
    static ImageElement& SetSprite(ImageElement& element, const platform::Sprite& sprite) {
        if (auto* target = element.Target()) target->sprite = sprite;
        return element;
    }
    // Leaves the image's `sprite` field as it was; the override is a separate field.
    static ImageElement& SetOverrideSprite(ImageElement& element, const platform::Sprite& sprite) {
        if (auto* target = element.Target()) target->overrideSprite = sprite;
        return element;
    }
};

class TextExtension {
public:
    // Empty text is passed on, so this can clear a label; Extentions::CheckSetString refuses empty
    // content.
    static TextElement& SetText(TextElement& element, std::string_view text) {
        if (auto* target = element.Target()) target->SetText(text);
        return element;
    }
    // Whole sizes only: 24 is stored as 24.0f. The rich text version takes a float and so accepts
    // 24.5f.
    static TextElement& SetFontSizet(TextElement& element, int fontSize) {
        if (auto* target = element.Target()) target->fontSize = static_cast<float>(fontSize);
        return element;
    }
    static TextElement& SetAlignment(TextElement& element, platform::TextAlign alignment) {
        if (auto* target = element.Target()) target->alignment = alignment;
        return element;
    }
};

class RichTextExtension {
public:
    static RichTextElement& SetText(RichTextElement& element, std::string_view text) {
        if (auto* target = element.Target()) target->SetText(text);
        return element;
    }
    static RichTextElement& SetFontSizet(RichTextElement& element, float fontSize) {
        if (auto* target = element.Target()) target->fontSize = fontSize;
        return element;
    }
    static RichTextElement& SetAlignment(RichTextElement& element, platform::TextAlign alignment) {
        if (auto* target = element.Target()) target->alignment = alignment;
        return element;
    }
};

// Constrained by shape and not by a base class: an element fits when its target has an
// `interactable` member that can be assigned true.
class SelectableExtension {
public:
    // Any element on a control that can be made usable or not (a button).
    template <class E>
    requires requires(E& element) { element.Target()->interactable = true; }
    static E& SetInteractable(E& element, bool interactable) {
        if (auto* target = element.Target()) target->interactable = interactable;
        return element;
    }
};

class ButtonExtension {
public:
    // Adds a press listener; `id`, when given, receives what RemoveListener takes to remove it
    // again (0 when nothing was added: no button, or an empty callback).
    static ButtonElement& AddListener(ButtonElement& element, std::function<void()> callback,
                                      platform::ListenerId* id = nullptr) {
        // Starts at 0 so that the no-button path has a defined result to report.
        platform::ListenerId added = 0;
        if (auto* target = element.Target())
            added = target->onClick.AddListener(std::move(callback));
        // Written even when nothing was added, so an id left over from an earlier call does not
        // survive in the caller's variable.
        if (id) *id = added;
        return element;
    }
    // Removal needs the id because std::function objects cannot be compared with each other; keep
    // the one AddListener reported for this same button.
    static ButtonElement& RemoveListener(ButtonElement& element, platform::ListenerId id) {
        if (auto* target = element.Target()) target->onClick.RemoveListener(id);
        return element;
    }
};
