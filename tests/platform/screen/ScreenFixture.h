#pragma once
// A headless engine with one canvas and small builders for screen elements, for the tests of
// the screen components. Screen sizes are window pixels; element values are canvas units.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Harness.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/ScreenInput.h"

namespace platform::testing {

struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100, 100};
};

// A placement centred on `center` (canvas units from the parent's centre) of `size`.
inline Placement At(Vector2 center, Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, center, size};
}
inline Placement FillParent() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}};
}

class ScreenFixture : public ::testing::Test {
protected:
    // A root overlay canvas on a window of w x h pixels, reference 1080 x 1920.
    Canvas* MakeCanvas(int w = 540, int h = 960, float match = 0,
                       const std::string& name = "Canvas",
                       ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight) {
        Screen::SetSize(w, h);
        Object* o = h_.scene().Create(name);
        auto* canvas = o->AddComponent<Canvas>();
        canvas->screenMatchMode = mode;
        canvas->matchWidthOrHeight = match;
        Canvas::ForceUpdateCanvases();
        return canvas;
    }

    RectTransform* Element(Object* parent, const std::string& name, const Placement& p) {
        Object* o = parent->CreateChild(name);
        RectTransform* rt = RectTransform::Of(o);
        rt->SetAnchors(p.anchorMin, p.anchorMax);
        rt->SetPivot(p.pivot);
        rt->SetSizeDelta(p.size);
        rt->SetAnchoredPosition(p.position);
        return rt;
    }
    RectTransform* Element(Component* parent, const std::string& name, const Placement& p) {
        return Element(parent->gameObject(), name, p);
    }

    Image* ImageAt(Component* parent, const std::string& name, const Placement& p,
                   Color color = Color::White()) {
        auto* image = Element(parent, name, p)->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }

    // An image with a button on it; `clicks` counts its presses.
    Button* ButtonAt(Component* parent, const std::string& name, const Placement& p, int* clicks) {
        Image* image = ImageAt(parent, name, p);
        auto* button = image->gameObject()->AddComponent<Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // The screen pixel at the centre of an element (laid out as it stands now).
    static Vector2 CenterOf(const RectTransform* rt) {
        Canvas::ForceUpdateCanvases();
        return rt->ScreenRect().center();
    }
    static Vector2 CenterOf(const Component* c) {
        return CenterOf(c->GetComponent<RectTransform>());
    }

    InputDriver& Pointer() { return InputDriver::Get(); }
    void Tap(Vector2 screen) {
        Pointer().Press(screen);
        Pointer().Release(screen);
        h_.RunFrames(3);
    }
    // Presses at `from`, moves in `steps` frames to `to`, and releases there.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        Pointer().Press(from);
        for (int i = 1; i <= steps; ++i)
            Pointer().MoveTo(Vector2::Lerp(from, to, float(i) / steps));
        if (release) Pointer().Release(to);
        h_.RunUntil([this] { return Pointer().Idle(); });
        h_.RunFrames(1);
    }

    Harness h_;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace platform::testing
