#include "meta/skins/MenuScreenLook.h"

#include "level_screens/ResultPanelLook.h"
#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace MenuScreenLook {

namespace {
constexpr Vector2 PANEL_SIZE{1080, 1920};
// The coin and key counters stand over the band's top right: the title sits under them and
// the close button in the free top-left corner.
constexpr float BAND_HEIGHT = 330;
constexpr float TITLE_Y = -240;
constexpr float CLOSE_SIZE = 150;
constexpr Vector2 CLOSE_PLACE{110, -100};
}  // namespace

Object* AddScreen(Object* root, std::string_view title) {
    RectTransform::Of(root)->Stretch();
    // The backdrop takes every press, so nothing behind the screen is reached through it.
    ScreenKit::AddFullPanel(root, "Backdrop", Color::FromHex(Palette::SKY_LIGHT));
    Object* panel = ResultPanelLook::Element(root, "Panel", PANEL_SIZE)->gameObject();
    // The band runs along the window's top edge, whatever the window's shape.
    RectTransform* band = RectTransform::Of(root->CreateChild("Band"));
    band->SetAnchors({0, 1}, {1, 1});
    band->SetPivot({0.5f, 1});
    band->SetSizeDelta({0, BAND_HEIGHT});
    band->gameObject()->AddComponent<Image>()->color = Color::FromHex(Palette::NIGHT);
    Object* label =
        ScreenKit::AddLabel(band->gameObject(), "Title", title, Palette::SCREEN_TITLE_FONT, 0)
            ->gameObject();
    ScreenKit::Place(label, {0.5f, 1}, {0, TITLE_Y});
    ScreenKit::AddPictureButton(band->gameObject(), "Close", "sprites/ui/button_round_red",
                                "sprites/ui/close", {CLOSE_SIZE, CLOSE_SIZE}, {0, 1}, CLOSE_PLACE,
                                nullptr);
    return panel;
}

Sprite Box() {
    return Sprites::Load("sprites/ui/box", 100, {0.5f, 0.5f}, {40, 40, 40, 40});
}

}  // namespace MenuScreenLook
