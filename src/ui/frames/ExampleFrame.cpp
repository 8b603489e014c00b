/*
 * Builds a sample popup entirely in code and counts how often it is opened. Register ties the
 * template name to BuildTemplate, which creates the panel, its texts and two closing buttons, then
 * the show and hide animations, and finally connects these to the frame. OnShow updates the
 * counter text before handing over to the base.
 */
#include "ui/frames/ExampleFrame.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/Templates.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/tween/Ease.h"
#include "ui/frames/ButtonClose.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/transitions/reduced/UIAnchorPosition.h"
#include "ui/transitions/reduced/UIAnimation.h"
#include "ui/transitions/reduced/UIScale.h"

using platform::Color;
using platform::Object;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

namespace {

RectTransform* Element(Object* parent, const char* name, Vector2 size, Vector2 position = {}) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Ink text on the panel's paper: no outline around letters of the outline's own colour.
platform::Text* PaperText(Object* parent, const char* name, Vector2 size, float y,
                          std::string_view text, float fontSize) {
    platform::Text* label =
        ScreenKit::AddLabel(parent, name, text, fontSize, y, Color::FromHex(Palette::INK));
    // AddLabel is given no size, so the box is set afterwards.
    label->rectTransform()->SetSizeDelta(size);
    label->outlineWidth = 0;
    return label;
}

// A button that closes the frame it sits in.
void CloseButton(Object* parent, const char* name, Vector2 size, Vector2 position, unsigned rgb,
                 std::string_view caption) {
    platform::Button* button =
        ScreenKit::AddButton(parent, name, caption, size, position.y, Color::FromHex(rgb), nullptr);
    // AddButton takes only the y, so the full position is set here; without it the x of 370 for
    // "Close" would be lost.
    RectTransform::Of(button->gameObject())->SetAnchoredPosition(position);
    // The button was made with a null handler; this component supplies what a press does.
    button->gameObject()->AddComponent<ButtonClose>();
}

// Adds a transition to the frame's root object that acts on the child named `target`. The caller
// still has to set `from` and `to`, and to add the result to an animation.
template <class T>
T* Transition(Object* frame, const char* target, float duration, platform::Ease ease) {
    T* t = frame->AddComponent<T>();
    t->target = {target};
    t->duration = duration;
    t->ease = ease;
    return t;
}

}  // namespace

void ExampleFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    // Makes repeated calls harmless and keeps a template already registered under this name.
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* ExampleFrame::BuildTemplate() {
    Object* root = platform::Templates::Create(std::string(TEMPLATE_NAME));
    RectTransform::Of(root)->Stretch();

    // Created before the panel, so it lies behind it.
    ScreenKit::AddFullPanel(root, "Dim", Color::FromHex(Palette::INK, Palette::DIM_ALPHA));
    // The texts and buttons are children of the panel, so they move and scale with it, while the
    // dimming layer, a child of the root, stays still.
    RectTransform* panel = Element(root, "Panel", {820, 900}, {0, 40});
    panel->gameObject()->AddComponent<platform::Image>()->color = Color::FromHex(Palette::INK);
    // Being 24 smaller than the panel both ways, the paper leaves an ink border of 12 on each side
    // when centred.
    Object* paper = Element(panel->gameObject(), "Paper", {796, 876})->gameObject();
    paper->AddComponent<platform::Image>()->color = Color::FromHex(Palette::CREAM);
    ScreenKit::AddLabel(panel->gameObject(), "Title", "Towerkin", Palette::PANEL_TITLE_FONT, 330,
                        Color::FromHex(Palette::WOOD_DARK))
        ->rectTransform()
        ->SetSizeDelta({760, 140});
    PaperText(panel->gameObject(), "Body", {700, 200}, 120,
              "A frame opens and closes\nwith its transitions.", Palette::BODY_FONT);
    PaperText(panel->gameObject(), "Count", {700, 80}, -40, "", Palette::BODY_FONT);
    // Measured from the panel's centre, the button reaches 370 + 60 = 430 across and 410 + 60 =
    // 470 up, 20 past the panel's corner at 410, 450.
    CloseButton(panel->gameObject(), "Close", {120, 120}, {370, 410}, Palette::RED, "X");
    CloseButton(panel->gameObject(), "OK", {360, 140}, {0, -300}, Palette::GREEN, "OK");

    auto* frame = root->AddComponent<ExampleFrame>();

    // Show: the panel grows from small and slides up from below; the longest one goes first,
    // as it decides when the animation has finished.
    auto* showAnimation = root->AddComponent<UIAnimation>();
    auto* grow = Transition<UIScale>(root, "Panel", SHOW_TIME, platform::Ease::OutSine);
    grow->from = {0.3f, 0.3f, 1};
    grow->to = Vector3::One();
    auto* rise = Transition<UIAnchorPosition>(root, "Panel", 0.4f, platform::Ease::InOutQuad);
    rise->from = {0, -700};
    // Must equal the panel's position set above, or the panel would come to rest somewhere else;
    // `drop` starts from the same point.
    rise->to = {0, 40};
    showAnimation->Add(grow);
    showAnimation->Add(rise);

    // Hide: the panel shrinks and drops away.
    auto* hideAnimation = root->AddComponent<UIAnimation>();
    // InBack first pulls the other way, so the panel swells slightly past full size before it
    // shrinks.
    auto* shrink = Transition<UIScale>(root, "Panel", HIDE_TIME, platform::Ease::InBack);
    shrink->from = Vector3::One();
    shrink->to = {0.3f, 0.3f, 1};
    auto* drop = Transition<UIAnchorPosition>(root, "Panel", 0.25f, platform::Ease::InCubic);
    drop->from = {0, 40};
    drop->to = {0, -700};
    hideAnimation->Add(shrink);
    hideAnimation->Add(drop);

    frame->showAnimation = Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, showAnimation);
    frame->hideAnimation = Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, hideAnimation);
    // Done once everything is connected; while inactive, the template itself is not drawn.
    root->SetActive(false);
    return root;
}

void ExampleFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    // Counted before the text is made, so the first opening reads "Opened once" and the second
    // "Opened 2 times".
    ++openCount;
    if (platform::Text* count = txt_Count.Get(this))
        count->SetText(openCount == 1 ? std::string("Opened once")
                                      : fmt::format("Opened {} times", openCount));
    // Comes last so that the new count is in place before the frame starts to show.
    FrameBase::OnShow(std::move(onCompleted), instant);
}
