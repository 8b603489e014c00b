// The look of the home screen: the title banner, the level and the castle row at the top, the
// hero on his tower in the middle with a few twinkling stars, the meta screens' buttons in a
// column on each side, settings in the top-left corner and Play at the bottom. Everything
// hangs from the screen's edges, so taller or wider screens only add room in between, and
// the sliding pieces leave the screen when they hide.

#include <string>

#include "meta/daily/DailyRewardNotify.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/HomeEffectManager.h"
#include "meta/home/HomeFrame.h"
#include "meta/home/HomeFrameCastle.h"
#include "meta/home/HomeHeroSpine.h"
#include "meta/home/HomeStar.h"
#include "meta/home/SpineUIBase.h"
#include "meta/quests/QuestNotify.h"
#include "meta/spin/SpinNotify.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/DisplayObjects.h"
#include "ui/widgets/FixUIBanner.h"

using namespace platform;

namespace {

constexpr int CASTLE_COUNT = 5;
constexpr Vector2 CASTLE_SIZE{140, 140};
constexpr float CASTLE_GAP = 20;
constexpr float SIDE_BUTTON = 170;
constexpr float SIDE_STEP = 205;  // between two buttons of a column
constexpr float SIDE_X = 150;     // from the screen's edge to a column's middle
constexpr float COLUMN_Y = -155;  // from the screen's middle
constexpr float CAPTION_FONT = 40;
constexpr float TOWER_WIDTH = 420;
constexpr int TOWER_BODIES = 4;

RectTransform* Group(Object* parent, const char* name, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta(size);
    ScreenKit::Place(rt->gameObject(), anchor, position);
    return rt;
}

Image* Picture(Object* parent, const char* name, std::string_view sprite, Vector2 size,
               Vector2 position = {}) {
    RectTransform* rt = Group(parent, name, {0.5f, 0.5f}, position, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A piece that slides off across the edge it hangs from when the screen is covered.
HomeEffectMove* Slides(HomeEffectManager* effects, RectTransform* piece, bool flipX, bool flipY) {
    auto* move = piece->gameObject()->AddComponent<HomeEffectMove>();
    move->flipX = flipX;
    move->flipY = flipY;
    move->RecordRest();
    effects->lstHomeMove.emplace_back(std::string(piece->gameObject()->name));
    return move;
}

// A round button of a side column, with its caption under it.
struct SideEntry {
    const char* name;
    const char* caption;
    const char* colour;  // of the round face
    const char* symbol;
};

// A column of four round buttons along the left (side 0) or right (side 1) edge.
RectTransform* Column(Object* root, const char* name, float side, const SideEntry (&entries)[4]) {
    RectTransform* column =
        Group(root, name, {side, 0.5f}, {side == 0 ? SIDE_X : -SIDE_X, COLUMN_Y},
              {SIDE_STEP, SIDE_STEP * 4});
    for (int row = 0; row < 4; ++row) {
        const SideEntry& e = entries[row];
        Button* button = ScreenKit::AddPictureButton(
            column->gameObject(), e.name, std::string("sprites/ui/button_round_") + e.colour,
            std::string("sprites/ui/") + e.symbol, {SIDE_BUTTON, SIDE_BUTTON}, {0.5f, 0.5f},
            {0, (1.5f - row) * SIDE_STEP}, nullptr);
        Text* label = ScreenKit::AddLabel(button->gameObject(), "Caption", e.caption, CAPTION_FONT,
                                          -SIDE_BUTTON / 2 - 5);
        label->rectTransform()->SetSizeDelta(
            {SIDE_BUTTON + 30, CAPTION_FONT * Palette::LINE_HEIGHT});
    }
    return column;
}

void AddStar(Object* parent, const char* name, Vector2 anchor, Vector2 position, float size,
             float delayStart) {
    RectTransform* rt = Group(parent, name, anchor, position, {size, size});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load("sprites/ui/icon_star");
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* star = rt->gameObject()->AddComponent<HomeStar>();
    star->timeDelayStart = delayStart;
    star->timeDuration = 0.6f;
    star->timeDelay = 1.6f;
}

// The castle row: each picture shows one of its three looks, and grows in on the entrance.
void AddCastles(Object* top, HomeEffectManager* effects) {
    const float width = CASTLE_COUNT * CASTLE_SIZE.x + (CASTLE_COUNT - 1) * CASTLE_GAP;
    RectTransform* row = Group(top, "Castles", {0.5f, 1}, {0, -570}, {width, CASTLE_SIZE.y});
    auto* castles = row->gameObject()->AddComponent<HomeFrameCastle>();
    for (int i = 0; i < CASTLE_COUNT; ++i) {
        const std::string name = "Castle " + std::to_string(i);
        const float x = -width / 2 + CASTLE_SIZE.x / 2 + i * (CASTLE_SIZE.x + CASTLE_GAP);
        RectTransform* castle =
            Group(row->gameObject(), name.c_str(), {0.5f, 0.5f}, {x, 0}, CASTLE_SIZE);
        auto* looks = castle->gameObject()->AddComponent<DisplayObjects>();
        for (const char* look : {"ahead", "current", "passed"}) {
            Picture(castle->gameObject(), look, std::string("sprites/ui/home_castle_") + look,
                    CASTLE_SIZE);
            looks->lstObj.emplace_back(look);
        }
        castle->gameObject()->AddComponent<HomeEffectScale>();
        castles->lstCastle.emplace_back(name);
        effects->lstCastleUI.emplace_back("Top/Castles/" + name);
    }
}

void AddHero(Object* root) {
    RectTransform* stand = Group(root, "Hero", {0.5f, 0.5f}, {0, -80}, {520, 780});
    // His tower reaches down past the bottom of the tallest phone.
    const float top = -240, topHeight = TOWER_WIDTH * 288 / 832,
                bodyHeight = TOWER_WIDTH * 512 / 832;
    for (int i = 0; i < TOWER_BODIES; ++i) {
        const std::string name = "Tower Body " + std::to_string(i);
        Picture(stand->gameObject(), name.c_str(), "sprites/board/tower_body",
                {TOWER_WIDTH, bodyHeight}, {0, top - topHeight / 2 - bodyHeight * (i + 0.5f)});
    }
    Picture(stand->gameObject(), "Tower", "sprites/board/hero_tower_top", {TOWER_WIDTH, topHeight},
            {0, top});
    RectTransform* rt = Group(stand->gameObject(), "Figure", {0.5f, 0.5f}, {0, 0}, {480, 480});
    Object* o = rt->gameObject();
    auto* figure = o->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "hero";
    figure->initialAnimation = "idle";
    o->AddComponent<SkeletonGraphic>()->sizing = SkeletonGraphic::Sizing::Fit;
    o->AddComponent<SpineUIBase>();
    o->AddComponent<HeroSpineUIBase>();
    auto* hero = o->AddComponent<HomeHeroSpine>();
    hero->lstAnim = {"hello", "dance", "dance_2", "win"};
    hero->timeDoAnim = 3;
    hero->timeChange = 5;

    AddStar(stand->gameObject(), "Star 0", {0.5f, 0.5f}, {-240, 240}, 80, 0.2f);
    AddStar(stand->gameObject(), "Star 1", {0.5f, 0.5f}, {240, 230}, 60, 1.1f);
    AddStar(stand->gameObject(), "Star 2", {0.5f, 0.5f}, {-200, -10}, 50, 1.8f);
}

}  // namespace

void HomeFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* HomeFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    RectTransform::Of(root)->Stretch();
    // Everything stands clear of the banner at the bottom.
    root->AddComponent<FixUIBanner>();
    root->AddComponent<HomeFrame>();
    auto* effects = root->AddComponent<HomeEffectManager>();

    // The banner: the game's name on its ribbon, turning in.
    RectTransform* banner = Group(root, "Banner", {0.5f, 1}, {0, -265}, {780, 230});
    auto* ribbon = banner->gameObject()->AddComponent<Image>();
    ribbon->sprite = Sprites::Load("sprites/ui/ribbon");
    ribbon->raycastTarget = false;
    ScreenKit::AddLabel(banner->gameObject(), "Title", "Towerkin", Palette::SCREEN_TITLE_FONT, 20);
    banner->gameObject()->AddComponent<HomeEffectRotation>();
    effects->banner = platform::ChildRef<HomeEffectRotation>("Banner");

    RectTransform* top = RectTransform::Of(root->CreateChild("Top"));
    top->Stretch();
    Text* level = ScreenKit::AddLabel(top->gameObject(), "Level", "Level 1", Palette::HEADLINE_FONT,
                                      0, Color::FromHex(Palette::GOLD_LIGHT));
    ScreenKit::Place(level->gameObject(), {0.5f, 1}, {0, -440});
    AddCastles(top->gameObject(), effects);

    AddHero(root);

    Button* settings = ScreenKit::AddPictureButton(
        root, "Settings", "sprites/ui/button_round_blue", "sprites/ui/icon_settings",
        {Palette::HUD_BUTTON, Palette::HUD_BUTTON}, {0, 1},
        {Palette::HUD_MARGIN, -Palette::HUD_MARGIN}, nullptr);
    Slides(effects, RectTransform::Of(settings->gameObject()), false, true);

    // The two side columns, top to bottom.
    const SideEntry left[] = {
        {"Daily", "Daily", "yellow", "icon_gift"},
        {"Spin", "Spin", "purple", "icon_spin"},
        {"Quest", "Quests", "green", "icon_quest"},
        {"Lucky", "Lucky", "red", "icon_lucky"},
    };
    const SideEntry right[] = {
        {"Skin", "Skins", "purple", "icon_skin"},
        {"Library", "Library", "blue", "icon_library"},
        {"Bonus", "Bonus", "yellow", "icon_bonus"},
        {"Castle", "Castle", "blue", "icon_castle"},
    };
    Slides(effects, Column(root, "Left", 0, left), true, false);
    Slides(effects, Column(root, "Right", 1, right), true, false);
    // Lit while a reward waits behind the button.
    DailyRewardNotify::AddTo(root->transform().Find("Left/Daily")->gameObject());
    SpinNotify::AddTo(root->transform().Find("Left/Spin")->gameObject());
    QuestNotify::AddTo(root->transform().Find("Left/Quest")->gameObject());

    RectTransform* bottom = Group(root, "Bottom", {0.5f, 0}, {0, 230}, {560, 200});
    ScreenKit::AddButton(bottom->gameObject(), "Play", "Play", {560, 200}, 0,
                         Color::FromHex(Palette::GREEN), nullptr);
    Slides(effects, bottom, false, true);

    // Beside Play, under the right column: the list of levels, to play a passed one again.
    Button* levels = ScreenKit::AddPictureButton(
        root, "Levels", "sprites/ui/button_round_green", "sprites/ui/icon_replay",
        {Palette::HUD_BUTTON, Palette::HUD_BUTTON}, {1, 0}, {-SIDE_X, 195}, nullptr);
    Text* caption = ScreenKit::AddLabel(levels->gameObject(), "Caption", "Levels", CAPTION_FONT,
                                        -Palette::HUD_BUTTON / 2 - 5);
    caption->rectTransform()->SetSizeDelta({SIDE_BUTTON + 30, CAPTION_FONT * Palette::LINE_HEIGHT});
    Slides(effects, RectTransform::Of(levels->gameObject()), false, true);

    root->SetActive(false);
    return root;
}
