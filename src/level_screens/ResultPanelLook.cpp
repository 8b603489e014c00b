/*
 * Assembles the common parts of the level's popups. Element makes a named, sized child, Picture
 * puts an image on it, and AddPanel uses them to stack the dim, the panel and the title ribbon
 * under a root. AddPopIn animates the child named "Panel", so it belongs on a root that AddPanel
 * has filled.
 */
#include "level_screens/ResultPanelLook.h"

#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/tween/Ease.h"
#include "ui/frames/FrameBase.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/transitions/reduced/UIAnimation.h"
#include "ui/transitions/reduced/UIScale.h"

using namespace platform;

namespace ResultPanelLook {

namespace {
constexpr float SHOW_TIME = 0.35f;
constexpr Vector2 PANEL_SIZE{960, 1240};
}  // namespace

RectTransform* Element(Object* parent, const char* name, Vector2 size, Vector2 position) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* Picture(Object* parent, const char* name, Sprite sprite, Vector2 size, Vector2 position) {
    auto* image = Element(parent, name, size, position)->gameObject()->AddComponent<Image>();
    image->sprite = sprite;
    // A bordered sprite, such as the panel with 80 on each side, is sliced: its corners keep their
    // size while the middle stretches to fill the box. One without a border, such as a circle, is
    // drawn whole and keeps its proportions inside the box.
    image->type = sprite.border.IsZero() ? ImageType::Simple : ImageType::Sliced;
    image->preserveAspect = sprite.border.IsZero();
    // Pictures let touches through, so a badge laid over a button does not take its presses.
    image->raycastTarget = false;
    return image;
}

Object* AddPanel(Object* root, std::string_view title) {
    RectTransform::Of(root)->Stretch();
    // Added before the panel, so it lies behind it.
    ScreenKit::AddFullPanel(root, "Dim", Color::FromHex(Palette::INK, Palette::DIM_ALPHA));
    Object* panel = Picture(root, "Panel",
                            Sprites::Load("sprites/ui/panel", 100, {0.5f, 0.5f}, {80, 80, 80, 80}),
                            PANEL_SIZE, {0, -40})
                        ->gameObject();
    Picture(panel, "Ribbon",
            Sprites::Load("sprites/ui/ribbon", 100, {0.5f, 0.5f}, {170, 0, 170, 0}), {860, 210},
            {0, 620});
    // A long title ("FREE WEAPON") shrinks to stay on the ribbon's red face, about 680 wide.
    Text* label = ScreenKit::AddLabel(panel, "Title", title, Palette::PANEL_TITLE_FONT, 640);
    RectTransform::Of(label->gameObject())->SetSizeDelta({620, Palette::PANEL_TITLE_FONT * 1.4f});
    // Without wrapping, a long title has to shrink instead of breaking into two lines; the size
    // may fall to 0.6 of the normal font and no further.
    label->wrap = false;
    label->bestFit = true;
    label->minSize = Palette::PANEL_TITLE_FONT * 0.6f;
    label->maxSize = Palette::PANEL_TITLE_FONT;
    return panel;
}

void AddPopIn(FrameBase* frame, Object* root) {
    auto* showAnimation = root->AddComponent<UIAnimation>();
    auto* grow = root->AddComponent<UIScale>();
    grow->target = {"Panel"};
    grow->duration = SHOW_TIME;
    // OutBack runs past the end value before settling, so the panel is briefly larger than full
    // size.
    grow->ease = Ease::OutBack;
    grow->from = {0.4f, 0.4f, 1};
    grow->to = Vector3::One();
    showAnimation->Add(grow);
    frame->showAnimation = Vesko::Engine::UI::ComponentRef<UIAnimation>::To(frame, showAnimation);
}

}  // namespace ResultPanelLook
