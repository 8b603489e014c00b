#include "level/LevelTemplates.h"

#include <fmt/format.h>

#include "level/CoinChest.h"
#include "level/FloorEnemy.h"
#include "level/TowerCS.h"
#include "platform/core/Templates.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

namespace LevelTemplates {

namespace {

platform::Object* BuildFloor() {
    platform::Object* root = platform::Templates::Create(FLOOR_ENEMY);
    auto* floor = root->AddComponent<FloorEnemy>();
    floor->initSize = {FLOOR_WIDTH, FLOOR_HEIGHT};

    platform::Object* bound = root->CreateChild("bound");
    bound->transform().localPosition = {0, FLOOR_HEIGHT / 2, 0};
    auto* sprite = bound->AddComponent<platform::SpriteRenderer>();
    // The floor picture is 768 px wide: its sliced borders keep their look at the floor's size.
    sprite->sprite = platform::Sprites::Load("sprites/board/floor", 768.f / FLOOR_WIDTH,
                                             {0.5f, 0.5f}, {48, 52, 48, 40});
    sprite->size = {FLOOR_WIDTH, FLOOR_HEIGHT};
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    sprite->sortingOrder = -10;

    // The hero stands at the floor's left end; pieces stand in slots to his right, the last
    // slot (met first) nearest to him.
    float left = -FLOOR_WIDTH / 2 + 0.5f;
    platform::Object* heroPoint = root->CreateChild("heroPoint");
    heroPoint->transform().localPosition = {left, 0.1f, 0};
    for (int i = 0; i < SLOT_COUNT; ++i) {
        platform::Object* slot = root->CreateChild(fmt::format("slot_{}", i));
        float x = FLOOR_WIDTH / 2 - 0.5f - SLOT_SPACING * static_cast<float>(SLOT_COUNT - 1 - i);
        slot->transform().localPosition = {x, 0.1f, 0};
        floor->lstPositionChar.emplace_back(fmt::format("slot_{}", i));
    }

    for (auto [name, colour] : {std::pair{"glow", 0xffe066u}, std::pair{"glowPupple", 0xb070ffu}}) {
        platform::Object* g = root->CreateChild(name);
        g->transform().localPosition = {0, FLOOR_HEIGHT / 2, 0};
        auto* shape = g->AddComponent<platform::ShapeRenderer>();
        shape->shape = platform::ShapeKind::RoundedRect;
        shape->size = {FLOOR_WIDTH + 0.2f, FLOOR_HEIGHT + 0.2f};
        shape->fill = false;
        shape->outlineWidth = 0.12f;
        shape->outlineColor = platform::Color::FromHex(colour);
        shape->sortingOrder = 50;
        g->SetActive(false);
    }
    return root;
}

platform::Object* BuildTower() {
    platform::Object* root = platform::Templates::Create(TOWER);
    auto* tower = root->AddComponent<TowerCS>();
    platform::Object* floorTemplate = platform::Templates::Get(FLOOR_ENEMY);
    tower->prefFloor = floorTemplate ? floorTemplate->GetComponent<FloorBase>() : nullptr;
    tower->startHight = 0;
    tower->space = 0.2f;
    tower->hightOffset = 0.5f;
    platform::Object* body = root->CreateChild("body");
    auto* sprite = body->AddComponent<platform::SpriteRenderer>();
    sprite->sprite = platform::Sprites::Load(
        "sprites/board/tower_body", 832.f / (FLOOR_WIDTH + 0.4f), {0.5f, 0.5f}, {56, 104, 56, 24});
    sprite->drawMode = platform::SpriteDrawMode::Sliced;
    sprite->size = {FLOOR_WIDTH + 0.4f, 0};
    sprite->sortingOrder = -20;
    return root;
}

}  // namespace

void Register() {
    if (platform::Templates::Has(TOWER)) return;
    platform::Templates::RegisterBuilder(FLOOR_ENEMY, BuildFloor);
    platform::Templates::RegisterBuilder(TOWER, BuildTower);
    platform::Templates::RegisterBuilder(CoinChest::TEMPLATE_NAME, CoinChest::BuildTemplate);
}

TowerCS* Tower() {
    Register();
    platform::Object* t = platform::Templates::Get(TOWER);
    return t ? t->GetComponent<TowerCS>() : nullptr;
}

}  // namespace LevelTemplates
