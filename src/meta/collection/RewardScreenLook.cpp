/*
 * Builds the shared parts of the reward screens from the level popups' pieces and adjusts them by
 * child name. The object names set here are a contract: WireClose and the views find their
 * children by path, so renaming one breaks the lookup. Builders only create and lay out objects;
 * the close button does nothing until WireClose has run on the frame.
 */
#include "meta/collection/RewardScreenLook.h"

#include "level_screens/ResultPanelLook.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/ItemStackView.h"

using namespace platform;

namespace RewardScreenLook {

namespace {
constexpr float CLOSE_SIZE = 140;
constexpr float TITLE_FONT = 92;  // the reward screens' titles are longer than the popups'
// The ribbon's red face is 680 wide; a long title shrinks to stay on it, clear of the close
// button on the panel's corner.
constexpr float TITLE_WIDTH = 600;
// The smallest size the title may shrink to.
constexpr float TITLE_MIN_FONT = 56;
constexpr float BADGE_SIZE = 70;
}  // namespace

Object* AddScreen(FrameBase* frame, Object* root, std::string_view title, Vector2 size) {
    Object* panel = ResultPanelLook::AddPanel(root, title);
    RectTransform::Of(panel)->SetSizeDelta(size);
    // The panel sits 60 units below the centre.
    RectTransform::Of(panel)->SetAnchoredPosition({0, -60});
    // The ribbon and its title sit on the panel's top edge whatever its height.
    float top = size.y / 2;
    // Offsets count from the panel's centre: for a height of 1500, top is 750, the ribbon goes to
    // 730 and the title to 750.
    if (Transform* ribbon = panel->transform().Find("Ribbon"))
        RectTransform::Of(ribbon->gameObject())->SetAnchoredPosition({0, top - 20});
    if (Transform* label = panel->transform().Find("Title")) {
        RectTransform* rt = RectTransform::Of(label->gameObject());
        rt->SetAnchoredPosition({0, top});
        rt->SetSizeDelta({TITLE_WIDTH, TITLE_FONT * 1.4f});
        Text* text = label->gameObject()->GetComponent<Text>();
        text->fontSize = TITLE_FONT;
        // With wrapping off, best fit keeps the title on one line and picks a size between 56 and
        // 92 to stay within 600 units.
        text->wrap = false;
        text->bestFit = true;
        text->minSize = TITLE_MIN_FONT;
        text->maxSize = TITLE_FONT;
    }
    // On the panel's top-right corner, over the ribbon's tail.
    ScreenKit::AddPictureButton(panel, "Close", "sprites/ui/button_round_red", "sprites/ui/close",
                                {CLOSE_SIZE, CLOSE_SIZE}, {1, 1}, {-30, -10}, nullptr);
    ResultPanelLook::AddPopIn(frame, root);
    return panel;
}

void WireClose(FrameBase* frame) {
    ChildRef<Button> close{"Panel/Close"};
    // The path is relative to the frame, so the panel must be its direct child and keep the name
    // "Panel".
    Button* button = close.Get(frame);
    if (!button) return;
    // Each call adds another listener, so call this once per frame object.
    button->onClick.AddListener([self = Ref<FrameBase>(frame)] {
        if (FrameBase* f = self.Get()) f->Hide();
    });
}

ItemStackView* AddStackLabel(Object* parent, const char* name, Vector2 size, Vector2 position,
                             float fontSize) {
    RectTransform* rt = ResultPanelLook::Element(parent, name, size, position);
    Object* o = rt->gameObject();
    auto* view = o->AddComponent<ItemStackView>();  // finds "Icon" and "Amount" by path
    // For a 190 by 190 label the icon is 117.8 units square and sits 26.6 above the centre, with
    // the amount 64.6 below it.
    ResultPanelLook::Picture(o, "Icon", Sprite{}, size * 0.62f, {0, size.y * 0.14f});
    Text* amount = ScreenKit::AddLabel(o, "Amount", "", fontSize, -size.y * 0.34f);
    RectTransform::Of(amount->gameObject())->SetSizeDelta({size.x * 1.1f, fontSize * 1.4f});
    // Lets a press on the number reach the button underneath.
    amount->raycastTarget = false;
    return view;
}

Button* AddWideButton(Object* parent, const char* name, std::string_view caption,
                      std::string_view picture, Vector2 size, Vector2 position) {
    Button* button = ScreenKit::AddPictureButton(parent, name, picture, "", size, {0.5f, 0.5f},
                                                 position, nullptr);
    // Stretches the picture over the whole of `size` instead of fitting it inside at its own
    // proportions.
    button->GetComponent<Image>()->preserveAspect = false;
    ScreenKit::AddLabel(button->gameObject(), "Caption", caption, size.y * Palette::CAPTION_SHARE,
                        0)
        ->raycastTarget = false;
    return button;
}

Object* AddBadge(Object* button) {
    RectTransform* badge = RectTransform::Of(button->CreateChild("Badge"));
    badge->SetSizeDelta({BADGE_SIZE, BADGE_SIZE});
    // Placed 70 * 0.35 = 24.5 units in from the corner on both axes.
    ScreenKit::Place(badge->gameObject(), {1, 1}, {-BADGE_SIZE * 0.35f, -BADGE_SIZE * 0.35f});
    auto* dot = badge->gameObject()->AddComponent<Image>();
    dot->sprite = Sprites::Circle();
    dot->color = Color::FromHex(Palette::RED);
    // The dot and its mark ignore presses, so the corner they cover still works as part of the
    // button.
    dot->raycastTarget = false;
    ScreenKit::AddLabel(badge->gameObject(), "Mark", "!", BADGE_SIZE * 0.75f, 0)->raycastTarget =
        false;
    // Starts hidden; DailyRewardNotify::Show is what switches the calendar's badge on.
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

}  // namespace RewardScreenLook
