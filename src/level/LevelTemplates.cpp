/*
 * Builds the tower and its enemy floor in code and registers them, with the coin chest, as named
 * templates. A floor's origin is the middle of its bottom edge, so pictures, glows and probe are
 * all raised by half their height, while x runs from minus to plus half the width. The tower finds
 * its floor through the template store, so the floor's builder has to be registered by the time
 * BuildTower runs. Tower() registers first and then looks up, which lets it be called at any time.
 */
#include "level/LevelTemplates.h"

#include <fmt/format.h>

#include "level/CoinChest.h"
#include "level/FloorEnemy.h"
#include "level/TowerCS.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

namespace LevelTemplates {

namespace {

platform::Object* BuildFloor() {
    platform::Object* root = platform::Templates::Create(FLOOR_ENEMY);
    auto* floor = root->AddComponent<FloorEnemy>();
    floor->initSize = {FLOOR_WIDTH, FLOOR_HEIGHT};

    // The drag's probe: the floor and the gap above it, across the tower's whole width, so a
    // finger anywhere on the tower finds a floor.
    AddFloorProbe(root, {TOWER_WIDTH, FLOOR_HEIGHT + FLOOR_SPACE});

    // The picture has a centred pivot, so raising it by 1 makes the 2 unit high floor cover y 0 to
    // 2.
    platform::Object* bound = root->CreateChild("bound");
    bound->transform().localPosition = {0, FLOOR_HEIGHT / 2, 0};
    auto* sprite = bound->AddComponent<platform::SpriteRenderer>();
    // The floor picture is 768 px wide: its sliced borders keep their look at the floor's size.
    sprite->sprite = platform::Sprites::Load("sprites/board/floor", 768.f / FLOOR_WIDTH,
                                             {0.5f, 0.5f}, {48, 52, 48, 40});
    sprite->size = {FLOOR_WIDTH, FLOOR_HEIGHT};
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    // Above the tower body (-20) and below the glows (50).
    sprite->sortingOrder = -10;

    AddStandPoints(floor, FLOOR_WIDTH, 0.5f, SLOT_COUNT, SLOT_SPACING);

    AddGlows(root, {FLOOR_WIDTH, FLOOR_HEIGHT}, 768.f / FLOOR_WIDTH);
    return root;
}

platform::Object* BuildTower() {
    platform::Object* root = platform::Templates::Create(TOWER);
    auto* tower = root->AddComponent<TowerCS>();
    platform::Object* floorTemplate = platform::Templates::Get(FLOOR_ENEMY);
    // Null when the store has no floor; TowerCS then creates no floors and its pitch shrinks to
    // the bare gap.
    tower->prefFloor = floorTemplate ? floorTemplate->GetComponent<FloorBase>() : nullptr;
    // Replaces the class default of 0.5, so the bottom floor stands exactly on the tower's origin.
    tower->startHight = 0;
    tower->space = FLOOR_SPACE;
    tower->hightOffset = 0.5f;
    // The body grows upwards from a foundation sunk into the ground below the bottom floor.
    constexpr float foundation = 0.6f;
    platform::Object* body = root->CreateChild("body");
    body->transform().localPosition = {0, -foundation, 0};
    auto* sprite = body->AddComponent<platform::SpriteRenderer>();
    // The pivot is at the bottom edge, so a larger height extends the body only upwards and the
    // foundation stays put.
    sprite->sprite = platform::Sprites::Load("sprites/board/tower_body", 832.f / TOWER_WIDTH,
                                             {0.5f, 0}, {56, 104, 56, 24});
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    // Only the foundation's height: TowerCS::Awake keeps this size as the empty tower's, and Show
    // adds the floors to it. With a pitch of 2.2, three floors give 0.6 + 0.5 + 6.6 = 7.7, which
    // puts the top 7.1 above the origin.
    sprite->size = {TOWER_WIDTH, foundation};
    sprite->sortingOrder = -20;
    return root;
}

}  // namespace

void AddGlows(platform::Object* floorRoot, platform::Vector2 size, float pixelsPerUnit) {
    struct Glow {
        const char* name;
        const char* picture;
        platform::SpriteBorder border;
    };
    for (Glow g : {Glow{"glow", "sprites/board/floor_glow", {100, 80, 100, 80}},
                   Glow{"glowPupple", "sprites/board/floor_glow_purple", {40, 40, 40, 40}}}) {
        platform::Object* o = floorRoot->CreateChild(g.name);
        o->transform().localPosition = {0, size.y / 2, 0};
        auto* glow = o->AddComponent<platform::SpriteRenderer>();
        glow->sprite = platform::Sprites::Load(g.picture, pixelsPerUnit, {0.5f, 0.5f}, g.border);
        glow->drawMode = platform::SpriteDrawMode::Sliced;
        glow->size = size;
        glow->sortingOrder = 50;
        o->SetActive(false);
    }
}

// Slots are recorded by child name and in index order, so entry i of lstPositionChar is slot i.
// Each call appends to that list, so a floor should get its points once.
void AddStandPoints(FloorBase* floor, float width, float heroInset, int slots, float spacing) {
    platform::Object* root = floor->gameObject();
    platform::Object* heroPoint = root->CreateChild("heroPoint");
    heroPoint->transform().localPosition = {-width / 2 + heroInset, 0.1f, 0};
    for (int i = 0; i < slots; ++i) {
        std::string slotName = fmt::format("slot_{}", i);
        platform::Object* slot = root->CreateChild(slotName);
        // The first slot is 0.6 in from the right end. For width 5 and spacing 1.3, slot 0 is at
        // 1.9, slot 1 at 0.6 and slot 2 at -0.7.
        float x = width / 2 - 0.6f - spacing * static_cast<float>(i);
        slot->transform().localPosition = {x, 0.1f, 0};
        floor->lstPositionChar.emplace_back(slotName);
    }
}

void AddFloorProbe(platform::Object* floorRoot, platform::Vector2 size) {
    if (!floorRoot) return;
    floorRoot->layer = LAYER_FLOOR;
    // A box already on the object is reused, so a repeated call resizes the probe instead of
    // adding a second one.
    auto* probe = floorRoot->GetComponent<platform::BoxCollider2D>();
    if (!probe) probe = floorRoot->AddComponent<platform::BoxCollider2D>();
    probe->isTrigger = true;
    probe->size = size;
    // Puts the box's bottom edge on the origin: a height of 2.2 gives an offset of 1.1 and covers
    // y 0 to 2.2.
    probe->offset = {0, size.y / 2};
}

void Register() {
    // The tower's name stands for all three builders, so they must be registered together.
    if (platform::Templates::Has(TOWER)) return;
    platform::Templates::RegisterBuilder(FLOOR_ENEMY, BuildFloor);
    platform::Templates::RegisterBuilder(TOWER, BuildTower);
    platform::Templates::RegisterBuilder(CoinChest::TEMPLATE_NAME, CoinChest::BuildTemplate);
}

// Returns the component of the stored template, not a copy: changing it would change the towers
// later made from it.
TowerCS* Tower() {
    Register();
    platform::Object* t = platform::Templates::Get(TOWER);
    return t ? t->GetComponent<TowerCS>() : nullptr;
}

}  // namespace LevelTemplates
