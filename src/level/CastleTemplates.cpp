/*
 * Assembles the castle, its two kinds of room and the finale towers as template objects in code.
 * Register ties a builder to each name in the template store, and the accessors call it first, so
 * they can be used in any order. The castle holds references to the room templates, which
 * BuildCastle fetches from the same store by name.
 */
#include "level/CastleTemplates.h"

#include "level/CastleCS.h"
#include "level/FloorCastle.h"
#include "level/LevelTemplates.h"
#include "level/SpineBase.h"
#include "level/TowerBreck.h"
#include "level/TowerSkin.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace CastleTemplates {

namespace {

// The room pictures are 768 px wide.
constexpr float ROOM_PIXELS_PER_UNIT = 768.f / ROOM_WIDTH;

// Sliced drawing keeps the borders at their own scale and stretches only the middle, so the frame
// is not distorted when the picture is fitted to the room's size.
platform::SpriteRenderer* AddSliced(platform::Object* o, const char* picture,
                                    platform::SpriteBorder border, int order) {
    auto* sprite = o->AddComponent<platform::SpriteRenderer>();
    // 768 px over 3.6 units is about 213.3 px per unit, which makes a full-width picture exactly
    // one room wide.
    sprite->sprite = platform::Sprites::Load(picture, ROOM_PIXELS_PER_UNIT, {0.5f, 0.5f}, border);
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    sprite->size = {ROOM_WIDTH, ROOM_HEIGHT};
    sprite->sortingOrder = order;
    return sprite;
}

// Both kinds of room share this layout, with the origin at the middle of the room's bottom edge;
// `crowned` only adds the roof.
platform::Object* BuildRoom(const char* name, bool crowned) {
    platform::Object* root = platform::Templates::Create(name);
    auto* floor = root->AddComponent<FloorCastle>();
    floor->initSize = {ROOM_WIDTH, ROOM_HEIGHT};
    // Found by the drag like a tower floor; neighbouring rooms' probes meet at the shared walls.
    LevelTemplates::AddFloorProbe(
        root, {ROOM_WIDTH - FloorCastle::sizeWall, ROOM_HEIGHT - FloorCastle::sizeWall});

    platform::Object* bound = root->CreateChild("bound");
    // The wall picture pivots at its centre, so it is raised by half the room's height, 1.2 units,
    // to rest its bottom edge on the origin.
    bound->transform().localPosition = {0, ROOM_HEIGHT / 2, 0};
    AddSliced(bound, "sprites/board/castle_wall", {56, 52, 56, 40}, -10);
    bound->AddComponent<TowerSkin>();

    if (crowned) {
        // The top picture is the room (its bottom 256 px) under turrets and a flag; only the
        // part above the room is drawn, standing on the room's top edge.
        platform::Sprite top =
            platform::Sprites::Load("sprites/board/castle_top", ROOM_PIXELS_PER_UNIT);
        platform::Object* crown = root->CreateChild("crown");
        crown->transform().localPosition = {0, ROOM_HEIGHT, 0};
        auto* sprite = crown->AddComponent<platform::SpriteRenderer>();
        sprite->sprite = platform::Sprites::FromRegion(top, {0, 256, 768, 192}, {0.5f, 0});
        // One step behind the wall's -10, so the wall covers the crown wherever the two overlap.
        sprite->sortingOrder = -11;
    }

    // The hero stands at the room's left wall, the pieces to his right.
    LevelTemplates::AddStandPoints(floor, ROOM_WIDTH, 0.55f, ROOM_SLOTS, SLOT_SPACING);

    LevelTemplates::AddGlows(root, {ROOM_WIDTH, ROOM_HEIGHT}, ROOM_PIXELS_PER_UNIT);
    return root;
}

platform::Object* BuildCastle() {
    platform::Object* root = platform::Templates::Create(CASTLE);
    auto* castle = root->AddComponent<CastleCS>();
    platform::Object* room = platform::Templates::Get(CASTLE_ROOM);
    platform::Object* top = platform::Templates::Get(CASTLE_TOP);
    // A room that cannot be fetched leaves a null reference instead of stopping the build.
    // CastleCS copes with a missing top by using the plain room.
    castle->prefFloor = room ? room->GetComponent<FloorBase>() : nullptr;
    castle->prefCastleTop = top ? top->GetComponent<FloorBase>() : nullptr;
    return root;
}

platform::Object* BuildBreck() {
    platform::Object* root = platform::Templates::Create(TOWER_BRECK);
    root->AddComponent<TowerBreck>();
    platform::Object* shown = root->CreateChild("display");
    shown->AddComponent<SpineBase>();
    auto* figure = shown->AddComponent<platform::SkeletonAnimation>();
    figure->skeletonName = "tower_break";
    figure->initialAnimation = "idle";
    auto* renderer = shown->AddComponent<platform::SkeletonRenderer>();
    // In front of the room walls at -10 and the finale tower at -30.
    renderer->sortingOrder = -5;
    return root;
}

platform::Object* BuildFinaleTower() {
    platform::Object* root = platform::Templates::Create(FINALE_TOWER);
    auto* sprite = root->AddComponent<platform::SpriteRenderer>();
    // 320 x 960 px: 3.2 x 9.6 units, standing on the ground line.
    sprite->sprite = platform::Sprites::Load("sprites/board/finale_tower", 100, {0.5f, 0});
    // The lowest order used here, which keeps this tower behind the castle's walls and crown.
    sprite->sortingOrder = -30;
    return root;
}

}  // namespace

void Register() {
    // The castle's name answers for all five, since they are registered together. A builder added
    // below needs no check of its own.
    if (platform::Templates::Has(CASTLE)) return;
    // The room builder takes a name and a flag, so a small lambda supplies both and gives the
    // store a builder without arguments.
    platform::Templates::RegisterBuilder(CASTLE_ROOM,
                                         []() { return BuildRoom(CASTLE_ROOM, false); });
    platform::Templates::RegisterBuilder(CASTLE_TOP, []() { return BuildRoom(CASTLE_TOP, true); });
    platform::Templates::RegisterBuilder(CASTLE, BuildCastle);
    platform::Templates::RegisterBuilder(TOWER_BRECK, BuildBreck);
    platform::Templates::RegisterBuilder(FINALE_TOWER, BuildFinaleTower);
}

// Gives the template itself, not a copy to place in the level: a change made to it would show in
// castles created from it later. Null when the store has no such template.
CastleCS* Castle() {
    Register();
    platform::Object* t = platform::Templates::Get(CASTLE);
    return t ? t->GetComponent<CastleCS>() : nullptr;
}

TowerBreck* Breck() {
    Register();
    platform::Object* t = platform::Templates::Get(TOWER_BRECK);
    return t ? t->GetComponent<TowerBreck>() : nullptr;
}

// Returns the bare object because this tower is only a picture, with no level component to hand
// out.
platform::Object* FinaleTower() {
    Register();
    return platform::Templates::Get(FINALE_TOWER);
}

}  // namespace CastleTemplates
