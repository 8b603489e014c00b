#include "Splash.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;

namespace {

// A picture of its natural size times `scale`, its bottom `bottom` units above the middle.
Image* AddPicture(Object* parent, std::string_view name, std::string_view path, Vector2 pixels,
                  float scale, float bottom) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(std::string(name)));
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({pixels.x * scale, pixels.y * scale});
    rt->SetAnchoredPosition({0, bottom});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load(path);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// The logo: the hero on top of his tower.
void AddLogo(Object* parent, float bottom) {
    RectTransform* logo = RectTransform::Of(parent->CreateChild("Logo"));
    logo->SetSizeDelta({460, 560});
    logo->SetAnchoredPosition({0, bottom});
    Object* o = logo->gameObject();
    constexpr float SCALE = 0.5f;
    float y = -280;
    AddPicture(o, "Foundation", "sprites/board/tower_bottom", {896, 128}, SCALE, y);
    y += 64;
    for (const char* wall : {"Wall", "Wall"}) {
        AddPicture(o, wall, "sprites/board/tower_middle", {832, 128}, SCALE, y);
        y += 64;
    }
    AddPicture(o, "Top", "sprites/board/hero_tower_top", {832, 288}, SCALE, y);
    // The hero stands on the battlements, a little into the top picture.
    AddPicture(o, "Hero", "sprites/icons/HERO", {256, 256}, 0.9f, y + 100);
}

}  // namespace

void AddSplash(Object* parent) {
    ScreenKit::AddFullPanel(parent, "Sky", Color::FromHex(Palette::SKY));
    AddLogo(parent, 80);
    ScreenKit::AddLabel(parent, "Title", "Towerkin", Palette::TITLE_FONT, 560);
    ScreenKit::AddLabel(parent, "Loading", "Loading...", Palette::LINE_FONT, -520,
                        Color::FromHex(Palette::INK))
        ->outlineWidth = 0;
}

}  // namespace app
