/*
 * Assembles a room as a tree of child objects whose origin is the middle of the room's bottom
 * edge, so heights inside it run from 0 to ROOM_HEIGHT. Build adds the drop probe, the wall, the
 * decorations, the lock and the places, and stores references to all but the first two in the
 * CastleRoom component. The helpers each create one child and mostly return its component, so the
 * caller can finish setting it up. Decorations and lock are both built whatever the price; nothing
 * here chooses between them.
 */
#include "meta/castle/CastleRoomBuilder.h"

#include <string>

#include <fmt/format.h>

#include "meta/castle/ButtonInGame.h"
#include "meta/castle/CastleLayers.h"
#include "meta/castle/CastlePointRoom.h"
#include "meta/castle/CastleRoom.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextRenderer.h"
#include "ui/kit/Palette.h"

namespace CastleRoomBuilder {

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;

// The board's room picture (768 px wide) at the board's own scale, so its borders look alike.
constexpr float WALL_PIXELS_PER_UNIT = 768.f / 3.6f;
// Three places stand at -1.45, 0 and 1.45, which leaves 0.85 between the outer ones and the room's
// edges (half of 4.6 is 2.3).
constexpr float PLACE_SPACING = 1.45f;
constexpr float TAG_WIDTH = 2.4f;
constexpr float TAG_HEIGHT = 0.95f;

// Sorting orders: walls under decorations under figures (50); the lock and its tag over them.
constexpr int WALL_ORDER = -10;
constexpr int DECOR_ORDER = -8;
constexpr int LOCK_ORDER = 60;
constexpr int TAG_ORDER = 62;

// Sets only what the shapes here share. The caller still has to give the geometry: `size` for a
// rectangle, as Box does, or `points` for a polygon.
platform::ShapeRenderer* Shape(Object* parent, const char* name, platform::ShapeKind kind,
                               Vector2 at, unsigned rgb, int order) {
    Object* o = parent->CreateChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* shape = o->AddComponent<platform::ShapeRenderer>();
    shape->shape = kind;
    shape->color = Color::FromHex(rgb);
    shape->outlineColor = Color::FromHex(Palette::INK);
    shape->outlineWidth = 0.07f;
    shape->sortingOrder = order;
    return shape;
}

platform::ShapeRenderer* Box(Object* parent, const char* name, Vector2 at, Vector2 size,
                             unsigned rgb, int order) {
    auto* box = Shape(parent, name, platform::ShapeKind::RoundedRect, at, rgb, order);
    box->size = size;
    box->cornerRadius = 0.12f;
    return box;
}

platform::TextRenderer* Label(Object* parent, const char* name, Vector2 at, float size, int order) {
    Object* o = parent->CreateChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* text = o->AddComponent<platform::TextRenderer>();
    text->fontSize = size;
    text->outlineWidth = 0.06f;
    text->outlineColor = Color::FromHex(Palette::INK);
    text->sortingOrder = order;
    return text;
}

// `layer` is the layer's number, not a mask; the touch handlers shift 1 by it. An object has one
// layer, so a room's face and its tags are separate objects, each found by its own probe.
void ProbeBox(Object* o, int layer, Vector2 size, Vector2 offset) {
    o->layer = layer;
    auto* box = o->AddComponent<platform::BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    box->offset = offset;
}

// A window with the sky in it and a banner of the room's colour: what an open room shows.
std::vector<platform::Ref<Object>> AddDecorations(Object* room, unsigned banner) {
    std::vector<platform::Ref<Object>> shown;
    float top = ROOM_HEIGHT - 0.75f;
    Object* window =
        Box(room, "window", {-0.75f, top}, {0.8f, 0.9f}, Palette::SKY_LIGHT, DECOR_ORDER)
            ->gameObject();
    shown.emplace_back(window);
    auto* flag =
        Shape(room, "banner", platform::ShapeKind::Polygon, {0.75f, top}, banner, DECOR_ORDER);
    // The points are relative to the banner's middle; the lower middle one is 0.2 higher than its
    // neighbours, which cuts the notch in the tail.
    flag->points = {
        {-0.35f, 0.45f}, {0.35f, 0.45f}, {0.35f, -0.45f}, {0, -0.25f}, {-0.35f, -0.45f}};
    shown.emplace_back(flag->gameObject());
    // Centred at 0.25 and 0.16 high, the rug spans 0.17 to 0.33 and so just covers the floor line
    // at 0.3.
    Object* rug =
        Box(room, "rug", {0, FLOOR_Y - 0.05f}, {3.6f, 0.16f}, banner, DECOR_ORDER)->gameObject();
    shown.emplace_back(rug);
    return shown;
}

// The price tag: a coin and its amount, or the video badge; pressed in the world.
ButtonInGame* AddTag(Object* lock, const char* name, unsigned face) {
    Object* tag = lock->CreateChild(name);
    // Both tags get this same spot, 1.5 above the room's bottom edge, so they cover each other
    // while both are active.
    tag->transform().localPosition = {0, ROOM_HEIGHT / 2 - 0.2f, 0};
    Box(tag, "face", {0, 0}, {TAG_WIDTH, TAG_HEIGHT}, face, TAG_ORDER);
    ProbeBox(tag, CastleLayers::BUTTON, {TAG_WIDTH, TAG_HEIGHT}, {0, 0});
    return tag->AddComponent<ButtonInGame>();
}

void AddPictureOn(Object* parent, const char* name, const char* picture, Vector2 at, float side) {
    Object* o = parent->CreateChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* sprite = o->AddComponent<platform::SpriteRenderer>();
    // Pixels per unit chosen so that 256 px span `side` units: a side of 0.7 gives about 366.
    sprite->sprite = platform::Sprites::Load(picture, 256 / side);
    sprite->sortingOrder = TAG_ORDER + 1;
}

// Veil and tags hang under one object, so switching that object shows or hides the whole overlay,
// and its active state can stand for the lock.
Object* AddLock(Object* room, CastleRoom* castleRoom) {
    Object* lock = room->CreateChild("disableObj");
    Object* veil = lock->CreateChild("veil");
    veil->transform().localPosition = {0, ROOM_HEIGHT / 2, 0};
    auto* sprite = veil->AddComponent<platform::SpriteRenderer>();
    // The last four numbers are the slice borders in pixels: they keep their scale while the
    // middle stretches to the room's size. At about 213 px per unit, 40 px stay about 0.19 units
    // wide.
    sprite->sprite = platform::Sprites::Load("sprites/board/floor_locked", WALL_PIXELS_PER_UNIT,
                                             {0.5f, 0.5f}, {40, 40, 40, 40});
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    sprite->size = {ROOM_WIDTH, ROOM_HEIGHT};
    sprite->sortingOrder = LOCK_ORDER;

    ButtonInGame* coin = AddTag(lock, "btn_Coin", Palette::CREAM);
    AddPictureOn(coin->gameObject(), "coin", "sprites/board/coin", {-0.65f, 0}, 0.7f);
    platform::TextRenderer* amount =
        Label(coin->gameObject(), "amountCoin", {0.35f, 0}, 0.62f, TAG_ORDER + 1);
    amount->color = Color::FromHex(Palette::GOLD_LIGHT);

    ButtonInGame* ads = AddTag(lock, "btn_Ads", Palette::GREEN);
    AddPictureOn(ads->gameObject(), "badge", "sprites/ui/badge_ad", {-0.7f, 0}, 0.7f);
    Label(ads->gameObject(), "caption", {0.3f, 0}, 0.5f, TAG_ORDER + 1)->SetText("Free");

    castleRoom->disableObj = lock;
    castleRoom->btn_Coin = coin;
    castleRoom->btn_Ads = ads;
    castleRoom->amountCoin = amount;
    return lock;
}

}  // namespace

CastleRoom* Build(Object* parent, const RoomEntry& entry) {
    Object* room = parent->CreateChild(fmt::format("Room {}", entry.indexRoom));
    // The entry gives the floor line, the origin is the bottom edge. A floor at -4.1 puts the
    // origin at -4.4, and places at local height 0.3 land on -4.1 again.
    room->transform().localPosition = {entry.position.x, entry.position.y - FLOOR_Y, 0};
    // Found by a dragged character anywhere on the room's face.
    ProbeBox(room, CastleLayers::ROOM, {ROOM_WIDTH, ROOM_HEIGHT}, {0, ROOM_HEIGHT / 2});

    Object* wall = room->CreateChild("wall");
    wall->transform().localPosition = {0, ROOM_HEIGHT / 2, 0};
    auto* sprite = wall->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = platform::Sprites::Load("sprites/board/castle_wall", WALL_PIXELS_PER_UNIT,
                                             {0.5f, 0.5f}, {56, 52, 56, 40});
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    sprite->size = {ROOM_WIDTH, ROOM_HEIGHT};
    sprite->sortingOrder = WALL_ORDER;

    // The fields are filled after the component is added, so the caller should delay waking until
    // Build returns, as the castle scene does with its ActivationBatch; otherwise Awake or
    // OnEnable could run on an unwired room.
    auto* castleRoom = room->AddComponent<CastleRoom>();
    castleRoom->indexRoom = entry.indexRoom;
    castleRoom->price = entry.price;
    castleRoom->lstGameObjet = AddDecorations(room, entry.banner);
    AddLock(room, castleRoom);

    int count = static_cast<int>(entry.places.size());
    for (int i = 0; i < count; ++i) {
        Object* place = room->CreateChild(fmt::format("place {}", i));
        // Centres the row on the room. The halving is done in floats so that even counts stay
        // centred: two places get -0.725 and 0.725.
        float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * PLACE_SPACING;
        place->transform().localPosition = {x, FLOOR_Y, 0};
        auto* point = place->AddComponent<CastlePointRoom>();
        // The index equals the position in both `entry.places` and `lstPoint`, so reordering an
        // entry's places renumbers them.
        point->index = i;
        point->type = entry.places[static_cast<size_t>(i)];
        castleRoom->lstPoint.emplace_back(point);
    }
    return castleRoom;
}

}  // namespace CastleRoomBuilder
