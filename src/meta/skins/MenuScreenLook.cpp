#include "meta/skins/MenuScreenLook.h"

#include "level_screens/ResultPanelLook.h"
#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace MenuScreenLook {

namespace {
constexpr Vector2 PANEL_SIZE{1080, 1920};
constexpr float BAND_HEIGHT = 230;
constexpr float CLOSE_SIZE = 150;
}  // namespace

Object* AddScreen(Object* root, std::string_view title) {
    RectTransform::Of(root)->Stretch();
    // The backdrop takes every press, so nothing behind the screen is reached through it.
    ScreenKit::AddFullPanel(root, "Backdrop", Color::FromHex(Palette::SKY_LIGHT));
    Object* panel = ResultPanelLook::Element(root, "Panel", PANEL_SIZE)->gameObject();
    RectTransform* band = ResultPanelLook::Element(panel, "Band", {PANEL_SIZE.x, BAND_HEIGHT});
    ScreenKit::Place(band->gameObject(), {0.5f, 1}, {0, -BAND_HEIGHT / 2});
    band->gameObject()->AddComponent<Image>()->color = Color::FromHex(Palette::NIGHT);
    ScreenKit::AddLabel(band->gameObject(), "Title", title, Palette::SCREEN_TITLE_FONT, 0);
    ScreenKit::AddPictureButton(panel, "Close", "sprites/ui/button_round_red", "sprites/ui/close",
                                {CLOSE_SIZE, CLOSE_SIZE}, {1, 1},
                                {-CLOSE_SIZE * 0.7f, -BAND_HEIGHT / 2}, nullptr);
    return panel;
}

Sprite Box() {
    return Sprites::Load("sprites/ui/box", 100, {0.5f, 0.5f}, {40, 40, 40, 40});
}

}  // namespace MenuScreenLook
