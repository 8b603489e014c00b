#include "meta/castle/CastleSceneBuilder.h"

#include <string>
#include <vector>

#include "meta/castle/CastleCharacter.h"
#include "meta/castle/CastleCharacterTemplates.h"
#include "meta/castle/CastleCoinSpawner.h"
#include "meta/castle/CastleLayers.h"
#include "meta/castle/CastleManager.h"
#include "meta/castle/CastleRoomArea.h"
#include "meta/castle/CastleRoomBuilder.h"
#include "meta/castle/OnClickButtonInGame.h"
#include "meta/castle/OnSelectCastleCharacter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextRenderer.h"
#include "ui/kit/Palette.h"

namespace CastleSceneBuilder {

namespace {

using CastleRoomBuilder::RoomEntry;
using platform::Color;
using platform::Object;
using platform::Vector2;
using T = CastleCharacterType;

// Floor lines of the three storeys and the two columns, world units (the view is 20 high).
constexpr float STOREY_0 = -4.1f;
constexpr float STOREY_1 = STOREY_0 + CastleRoomBuilder::ROOM_HEIGHT;
constexpr float STOREY_2 = STOREY_1 + CastleRoomBuilder::ROOM_HEIGHT;
constexpr float ROOF = STOREY_2 + CastleRoomBuilder::ROOM_HEIGHT - CastleRoomBuilder::FLOOR_Y;
constexpr float COLUMN = CastleRoomBuilder::ROOM_WIDTH / 2;
// Where the courtyard people stand, and how far either side of its middle.
constexpr float GROUND = -7.6f;
constexpr float COURTYARD_X = 2.7f;
constexpr float COURTYARD_RANGE = 1.7f;
// Seconds between the castle's interstitial requests.
constexpr float CALL_ADS_SECONDS = 45;

Price Coins(int amount) {
    Price price;
    price.Type = Price::PriceType::ITEMSTACK;
    price.ItemStackDetail = ItemStack(ItemID::COIN, amount);
    return price;
}

Price Ads() {
    Price price;
    price.Type = Price::PriceType::ADS;
    return price;
}

// The castle as authored: room 0 is the hero's, open from the start. Every kind of place is
// somewhere (NONE takes anyone), and the prices rise with the storeys.
std::vector<RoomEntry> Rooms() {
    return {
        {0, {-COLUMN, STOREY_0}, Price{}, {T::NONE, T::GIRL, T::NONE}, 0xe8453c},
        {1, {COLUMN, STOREY_0}, Coins(30), {T::GIRL, T::BOY, T::NONE}, 0x3d8cf0},
        {2, {-COLUMN, STOREY_1}, Ads(), {T::NONE, T::GIRL, T::GIRL}, 0x5cc04a},
        {3, {COLUMN, STOREY_1}, Coins(120), {T::BOY, T::NONE, T::GIRL}, 0xb06ad9},
        {4, {-COLUMN, STOREY_2}, Coins(300), {T::MAIN, T::GIRL, T::NONE}, 0xffc233},
        {5, {COLUMN, STOREY_2}, Ads(), {T::GIRL, T::NONE, T::BOY}, 0xff8a3d},
    };
}

platform::SpriteRenderer* Picture(
    Object* parent, const char* name, const char* picture, float pixelsPerUnit, Vector2 pivot,
    int order, platform::SpriteDrawMode mode = platform::SpriteDrawMode::Simple) {
    Object* o = parent->CreateChild(name);
    auto* sprite = o->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = platform::Sprites::Load(picture, pixelsPerUnit, pivot);
    sprite->drawMode = mode;
    sprite->sortingOrder = order;
    return sprite;
}

platform::Camera* AddCamera(platform::Scene& scene) {
    Object* o = scene.Create("Main Camera");
    o->tag = "MainCamera";
    o->transform().localPosition = {0, 0, -10};
    auto* camera = o->AddComponent<platform::Camera>();
    camera->orthographicSize = 10;
    camera->backgroundColor = Color::FromHex(Palette::SKY);
    return camera;
}

// The meadow of the board: tiled sky, and the earth strips on the ground line.
void AddBackdrop(platform::Scene& scene) {
    Object* root = scene.Create("Backdrop");
    constexpr auto TILED = platform::SpriteDrawMode::Tiled;
    auto* sky = Picture(root, "background", "sprites/backgrounds/meadow/background", 1920.f / 20,
                        {0.5f, 0.5f}, -100, TILED);
    sky->size = {60, 20};
    auto* sun =
        Picture(root, "sun", "sprites/backgrounds/meadow/sun", 1920.f / 20, {0.5f, 0.5f}, -98);
    sun->transform().localPosition = {0, 0, 0};
    for (auto [name, order] : {std::pair{"bottom_ground", -95}, std::pair{"top_ground", -94}}) {
        std::string path = std::string("sprites/backgrounds/meadow/") + name;
        auto* strip = Picture(root, name, path.c_str(), 240, {0.5f, 1}, order, TILED);
        strip->size = {60, 1};
        strip->transform().localPosition = {0, GROUND + 0.4f, 0};
    }
    auto* earth = root->CreateChild("deepEarth")->AddComponent<platform::ShapeRenderer>();
    earth->shape = platform::ShapeKind::RoundedRect;
    earth->cornerRadius = 0;
    earth->size = {60, 10};
    earth->transform().localPosition = {0, GROUND - 0.6f - 5, 0};
    earth->color = Color::FromHex(0x64402b);
    earth->sortingOrder = -99;
}

// The stone the castle stands on, the roof over it and the stairs up its side.
void AddCastleBody(Object* castle) {
    constexpr float width = 2 * CastleRoomBuilder::ROOM_WIDTH + 0.3f;
    auto* base = castle->CreateChild("foundation")->AddComponent<platform::ShapeRenderer>();
    base->shape = platform::ShapeKind::RoundedRect;
    base->cornerRadius = 0.15f;
    float height = STOREY_0 - CastleRoomBuilder::FLOOR_Y - (GROUND + 0.2f);
    base->size = {width, height};
    base->transform().localPosition = {0, GROUND + 0.2f + height / 2, 0};
    base->color = Color::FromHex(Palette::STONE_DARK);
    base->outlineColor = Color::FromHex(Palette::INK);
    base->outlineWidth = 0.08f;
    base->sortingOrder = -30;

    // The top picture is a room (its bottom 256 px) under turrets and a flag; only the part
    // above the room is drawn, standing on the top storey's upper edge.
    constexpr float topPixelsPerUnit = 768.f / CastleRoomBuilder::ROOM_WIDTH;
    platform::Sprite top = platform::Sprites::Load("sprites/board/castle_top", topPixelsPerUnit);
    for (float x : {-COLUMN, COLUMN}) {
        Object* crown = castle->CreateChild("roof");
        crown->transform().localPosition = {x, ROOF, 0};
        auto* sprite = crown->AddComponent<platform::SpriteRenderer>();
        sprite->sprite = platform::Sprites::FromRegion(top, {0, 256, 768, 192}, {0.5f, 0});
        sprite->sortingOrder = -11;
    }
}

Object* AddArea(Object* parent, const char* name, float x, platform::Ref<CastleRoomArea>& into) {
    Object* o = parent->CreateChild(name);
    o->transform().localPosition = {x, GROUND, 0};
    o->layer = CastleLayers::ROOM;
    auto* box = o->AddComponent<platform::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2 * COURTYARD_RANGE + 1, 2.6f};
    box->offset = {0, 1.3f};
    auto* area = o->AddComponent<CastleRoomArea>();
    area->indexRoom = -1;
    area->rangeRoomRandom = COURTYARD_RANGE;
    into = area;
    return o;
}

// A coin with its fill bar under it and the coins of one payout beside it.
CastleCoinSpawner* AddSpawner(Object* parent, const char* name, Vector2 at,
                              const std::vector<platform::Ref<CastleRoom>>& rooms) {
    Object* o = parent->CreateChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* plate = o->AddComponent<platform::ShapeRenderer>();
    plate->shape = platform::ShapeKind::RoundedRect;
    plate->size = {2.3f, 1.2f};
    plate->cornerRadius = 0.3f;
    plate->color = Color::FromHex(Palette::INK, 0.75f);
    plate->sortingOrder = 70;

    Object* coin = o->CreateChild("img_coin");
    auto* picture = Picture(coin, "coin", "sprites/board/coin", 256 / 0.8f, {0.5f, 0.5f}, 72);
    picture->transform().localPosition = {-0.5f, 0.08f, 0};
    auto* track = coin->CreateChild("track")->AddComponent<platform::ShapeRenderer>();
    track->shape = platform::ShapeKind::RoundedRect;
    track->size = {0.8f, 0.14f};
    track->cornerRadius = 0.07f;
    track->color = Color::FromHex(Palette::STONE_DARK);
    track->sortingOrder = 71;
    track->transform().localPosition = {-0.5f, -0.43f, 0};
    // The bar grows from its left end: its shape stands right of its origin.
    Object* fill = coin->CreateChild("fill");
    fill->transform().localPosition = {-0.9f, -0.43f, 0};
    auto* bar = fill->CreateChild("bar")->AddComponent<platform::ShapeRenderer>();
    bar->shape = platform::ShapeKind::RoundedRect;
    bar->size = {0.8f, 0.14f};
    bar->cornerRadius = 0.07f;
    bar->color = Color::FromHex(Palette::GOLD);
    bar->sortingOrder = 72;
    bar->transform().localPosition = {0.4f, 0, 0};

    Object* label = o->CreateChild("text");
    label->transform().localPosition = {0.45f, 0, 0};
    auto* text = label->AddComponent<platform::TextRenderer>();
    text->fontSize = 0.75f;
    text->color = Color::FromHex(Palette::GOLD_LIGHT);
    text->outlineWidth = 0.06f;
    text->outlineColor = Color::FromHex(Palette::INK);
    text->sortingOrder = 73;

    auto* spawner = o->AddComponent<CastleCoinSpawner>();
    spawner->lstRoom = rooms;
    spawner->text = text;
    spawner->img_coin = coin;
    spawner->fill = &fill->transform();
    return spawner;
}

}  // namespace

void Build(platform::Scene& scene) {
    platform::ActivationBatch batch;  // everything wakes once it is wired
    CastleCharacterTemplates::Register();
    platform::Camera* camera = AddCamera(scene);
    AddBackdrop(scene);

    Object* root = scene.Create("CastleManager");
    auto* manager = root->AddComponent<CastleManager>();
    manager->camera = camera;
    // A player arranging the castle is not stopped by a full-screen ad every few seconds.
    manager->timeCallAds = CALL_ADS_SECONDS;
    Object* castle = scene.Create("Castle");
    AddCastleBody(castle);
    for (const RoomEntry& entry : Rooms())
        manager->lstCastleRooms.emplace_back(CastleRoomBuilder::Build(castle, entry));
    AddArea(castle, "room1", -COURTYARD_X, manager->room1);
    AddArea(castle, "room2", COURTYARD_X, manager->room2);

    // One spawner pays for the ground storey, the other for the two above it.
    const auto& rooms = manager->lstCastleRooms;
    manager->lstCoinSpanwer.emplace_back(AddSpawner(
        castle, "Spawner Ground", {0, (GROUND + STOREY_0) / 2 - 0.2f}, {rooms[0], rooms[1]}));
    manager->lstCoinSpanwer.emplace_back(AddSpawner(castle, "Spawner Upper", {0, ROOF + 1.3f},
                                                    {rooms[2], rooms[3], rooms[4], rooms[5]}));

    for (const char* name : {CastleCharacterTemplates::MAIN, CastleCharacterTemplates::GIRL,
                             CastleCharacterTemplates::BOY})
        manager->lstCastleCharacter.emplace_back(CastleCharacterTemplates::Get(name));

    Object* touch = scene.Create("Touch");
    touch->AddComponent<OnClickButtonInGame>();
    touch->AddComponent<OnSelectCastleCharacter>();
}

}  // namespace CastleSceneBuilder
