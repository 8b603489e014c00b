#pragma once
// Element<T>: a wrapper around one scene element (an object, or a component on one), set up
// with the scene, that the fluent setters of ElementExtensions.h act on. The setters do their
// work only while the target exists, so a screen can hold elements that are not always there.
// The concrete wrappers name what they hold; TextElement and RichTextElement are both text
// labels, told apart so that each gets its own setters (a whole or a fractional font size).

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"

template <class T>
class Element {
public:
    using TargetType = T;

    Element() = default;
    explicit Element(T* element) : target(element) {}

    // The element, or null when it was never set or has been destroyed.
    T* Target() const { return target.Get(); }

    platform::Ref<T> target;
};

class SceneObjectElement : public Element<platform::Object> {
public:
    using Element::Element;
};

class RectElement : public Element<platform::RectTransform> {
public:
    using Element::Element;
};

class ImageElement : public Element<platform::Image> {
public:
    using Element::Element;
};

class TextElement : public Element<platform::Text> {
public:
    using Element::Element;
};

class ButtonElement : public Element<platform::Button> {
public:
    using Element::Element;
};

class RichTextElement : public Element<platform::Text> {
public:
    using Element::Element;
};
