/*
 * Builds the example frame's template in code and updates its open counter on each show. Register
 * stores BuildTemplate under the template name; the builder creates the dimmer, the panel with its
 * texts and buttons, then the frame component and its two animations. Children are tied to the
 * code by name: the transitions look for "Panel" and the counter for "Panel/Count", so a renamed
 * element must be renamed in those places too.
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
#include "ui/transitions/reduced/UIAnchorPosition.h"
#include "ui/transitions/reduced/UIAnimation.h"
#include "ui/transitions/reduced/UIScale.h"

using platform::Color;
using platform::Object;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

namespace {

// Colours of the game's palette.
constexpr unsigned INK = 0x2b2233;
constexpr unsigned CREAM = 0xfff1d6;
constexpr unsigned RED = 0xe8453c;
constexpr unsigned GREEN = 0x5cc04a;
constexpr unsigned WOOD_DARK = 0x774a2a;

RectTransform* Element(Object* parent, const char* name, Vector2 size, Vector2 position = {}) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

platform::Image* Fill(RectTransform* rt, unsigned rgb, float alpha = 1) {
    auto* image = rt->gameObject()->AddComponent<platform::Image>();
    image->color = Color::FromHex(rgb, alpha);
    return image;
}

platform::Text* Label(Object* parent, const char* name, Vector2 size, Vector2 position,
                      std::string_view text, float fontSize, unsigned rgb) {
    auto* label =
        Element(parent, name, size, position)->gameObject()->AddComponent<platform::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAlign::MiddleCenter;
    label->color = Color::FromHex(rgb);
    // Text takes no presses, so a caption never gets in the way of the button under it.
    label->raycastTarget = false;
    return label;
}

// A button with an ink border and a caption that closes the frame it sits in.
void CloseButton(Object* parent, const char* name, Vector2 size, Vector2 position, unsigned rgb,
                 std::string_view caption) {
    RectTransform* rt = Element(parent, name, size, position);
    Fill(rt, INK);
    // The face is 16 units smaller than the button, leaving 8 units of ink on each side: a 120 by
    // 120 button gets a 104 by 104 face.
    RectTransform* face = Element(rt->gameObject(), "Face", size - Vector2{16, 16});
    Fill(face, rgb)->raycastTarget = false;
    // The caption's font is half the button's height, so 60 for the 120-high "X" and 70 for the
    // 140-high "OK".
    Label(rt->gameObject(), "Caption", size, {}, caption, size.y * 0.5f, 0xffffff);
    auto* button = rt->gameObject()->AddComponent<platform::Button>();
    button->transition = platform::ButtonTransition::Scale;
    rt->gameObject()->AddComponent<ButtonClose>();
}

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
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* ExampleFrame::BuildTemplate() {
    Object* root = platform::Templates::Create(std::string(TEMPLATE_NAME));
    RectTransform::Of(root)->Stretch();

    Fill(Element(root, "Dim", {}), INK, 0.6f)->rectTransform()->Stretch();
    // The resting position {0, 40} is repeated as the end of the rise and the start of the drop
    // below. Change all three together, or the panel jumps when an animation starts or ends
    // somewhere else.
    RectTransform* panel = Element(root, "Panel", {820, 900}, {0, 40});
    Fill(panel, INK);
    // 24 units less than the panel both ways, which leaves a 12-unit ink border.
    Fill(Element(panel->gameObject(), "Paper", {796, 876}), CREAM);
    Label(panel->gameObject(), "Title", {760, 140}, {0, 330}, "Towerkin", 110, WOOD_DARK);
    Label(panel->gameObject(), "Body", {700, 200}, {0, 120},
          "A frame opens and closes\nwith its transitions.", 46, INK);
    // Left empty because OnShow writes the text before the frame appears.
    Label(panel->gameObject(), "Count", {700, 80}, {0, -40}, "", 44, INK);
    // Overhangs the panel's corner by 20 units: its right edge is at 370 + 60 = 430 against the
    // panel's 410, its top at 410 + 60 = 470 against 450.
    CloseButton(panel->gameObject(), "Close", {120, 120}, {370, 410}, RED, "X");
    CloseButton(panel->gameObject(), "OK", {360, 140}, {0, -300}, GREEN, "OK");

    auto* frame = root->AddComponent<ExampleFrame>();

    // Show: the panel grows from small and slides up from below; the longest one goes first,
    // as it decides when the animation has finished.
    auto* showAnimation = root->AddComponent<UIAnimation>();
    auto* grow = Transition<UIScale>(root, "Panel", SHOW_TIME, platform::Ease::OutSine);
    grow->from = {0.3f, 0.3f, 1};
    grow->to = Vector3::One();
    auto* rise = Transition<UIAnchorPosition>(root, "Panel", 0.4f, platform::Ease::InOutQuad);
    rise->from = {0, -700};
    rise->to = {0, 40};
    showAnimation->Add(grow);
    showAnimation->Add(rise);

    // Hide: the panel shrinks and drops away.
    auto* hideAnimation = root->AddComponent<UIAnimation>();
    // The longest goes first here as well: 0.3 seconds against 0.25 for the drop.
    auto* shrink = Transition<UIScale>(root, "Panel", HIDE_TIME, platform::Ease::InBack);
    shrink->from = Vector3::One();
    shrink->to = {0.3f, 0.3f, 1};
    auto* drop = Transition<UIAnchorPosition>(root, "Panel", 0.25f, platform::Ease::InCubic);
    drop->from = {0, 40};
    drop->to = {0, -700};
    hideAnimation->Add(shrink);
    hideAnimation->Add(drop);

    // The root carries two UIAnimation components, so a lookup by type could not tell them apart;
    // each is bound explicitly.
    frame->showAnimation = Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, showAnimation);
    frame->hideAnimation = Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, hideAnimation);
    root->SetActive(false);
    return root;
}

void ExampleFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    // Counted before the text is made, so the first show reads "Opened once" and the second
    // "Opened 2 times". Showing an already open frame counts too.
    ++openCount;
    if (platform::Text* count = txt_Count.Get(this))
        count->SetText(openCount == 1 ? std::string("Opened once")
                                      : fmt::format("Opened {} times", openCount));
    FrameBase::OnShow(std::move(onCompleted), instant);
}
