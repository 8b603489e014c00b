/*
 * Assembles the board in code: storage first, then two castles that are given that storage, then
 * the spawner with its piece template, and last the starting pieces. The template is built through
 * a registered builder, and every piece is a copy of it. Positions and sizes are in board units
 * relative to the parent, with pictures and touch areas measured up from the bottom centre, so the
 * caller can place and scale the whole board through its root.
 */
#include "meta/castle/dropboard/DropBoardBuilder.h"

#include <string>

#include <fmt/format.h>

#include "meta/castle/dropboard/Castle.h"
#include "meta/castle/dropboard/CharSelect.h"
#include "meta/castle/dropboard/CharacterSpawner.h"
#include "meta/castle/dropboard/DataStorage.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextRenderer.h"

namespace DropBoardBuilder {

namespace {

constexpr const char* PIECE_TEMPLATE = "DropBoardPiece";
constexpr float PIECE_SIZE = 240;  // board units
constexpr float SLOT_SPACING = 250;
constexpr float CASTLE_HEIGHT = 330;

// The offset is the box's centre: callers pass half the height so that the box stands on the
// object's position, as the bottom-pivoted picture does.
void AddTrigger(platform::Object* o, platform::Vector2 size, platform::Vector2 offset) {
    auto* box = o->AddComponent<platform::BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    box->offset = offset;
}

platform::Object* BuildPiece() {
    platform::Object* root = platform::Templates::Create(PIECE_TEMPLATE);
    // A piece looks for a press only on its own object's layer, so castle triggers cannot hide it
    // from the finger as long as they stay off this layer.
    root->layer = LAYER_PIECE;
    AddTrigger(root, {PIECE_SIZE, PIECE_SIZE}, {0, PIECE_SIZE / 2});
    auto* head = root->AddComponent<platform::SpriteRenderer>();
    // The head picture is 256 px: PIECE_SIZE board units wide.
    head->sprite = platform::Sprites::Load("sprites/demo/hero_head", 256 / PIECE_SIZE, {0.5f, 0});
    // Drawn over the castle picture (30) and under the capacity label (32).
    head->sortingOrder = 31;
    root->AddComponent<CharSelect>();
    return root;
}

Castle* AddCastle(platform::Object* board, const char* name, platform::Vector2 at, int capacity,
                  DataStorage* storage) {
    // Room for every slot plus a margin of 25 on each side: 3 slots give 800, 2 slots give 550.
    const float width = SLOT_SPACING * static_cast<float>(capacity) + 50;
    platform::Object* o = board->CreateChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* picture = o->AddComponent<platform::SpriteRenderer>();
    // The castle top picture is 768 x 448 px, stretched to the castle's width.
    picture->sprite = platform::Sprites::Load("sprites/board/castle_top", 768 / width, {0.5f, 0});
    picture->sortingOrder = 30;
    // The trigger is lower than the picture: at width 800 the picture is 448 / 0.96, about 467
    // units tall, and only its lower 330 accept a drop.
    AddTrigger(o, {width, CASTLE_HEIGHT}, {0, CASTLE_HEIGHT / 2});
    auto* castle = o->AddComponent<Castle>();
    castle->maxCharIn = capacity;
    castle->dataStorage = storage;
    for (int i = 0; i < capacity; ++i) {
        platform::Object* slot = o->CreateChild(fmt::format("slot {}", i));
        // Centres the row on the castle: capacity 3 gives x = -250, 0, 250, and capacity 2 gives
        // -125, 125. `charPos` is filled from left to right.
        float x = (static_cast<float>(i) - static_cast<float>(capacity - 1) / 2) * SLOT_SPACING;
        slot->transform().localPosition = {x, 20, 0};
        castle->charPos.emplace_back(&slot->transform());
    }
    platform::Object* label = o->CreateChild("capacity");
    label->transform().localPosition = {0, CASTLE_HEIGHT + 60, 0};
    auto* text = label->AddComponent<platform::TextRenderer>();
    text->SetText(fmt::format("{} fit", capacity));
    text->fontSize = 70;
    text->outlineWidth = 7;
    text->sortingOrder = 32;
    return castle;
}

}  // namespace

platform::Object* Build(platform::Scene& scene, int startPieces) {
    // A second board finds the builder registered and shares the same template.
    if (!platform::Templates::Has(PIECE_TEMPLATE))
        platform::Templates::RegisterBuilder(PIECE_TEMPLATE, BuildPiece);
    platform::Object* board = scene.Create("Drop Board");
    platform::ActivationBatch batch;  // the pieces start once the board is wired
    auto* storage = board->AddComponent<DataStorage>();
    // The castles' bottom edge at -120 lies above the spawned pieces: at the default height of
    // -400, a piece 240 tall reaches -160, so a new piece touches no castle.
    AddCastle(board, "Castle Left", {-1250, -120}, 3, storage);
    AddCastle(board, "Castle Right", {250, -120}, 2, storage);
    auto* spawner = board->AddComponent<CharacterSpawner>();
    platform::Object* piece = platform::Templates::Get(PIECE_TEMPLATE);
    // Must be set before SpawnNewChar below; if the template is null, the board is still built but
    // starts without pieces.
    spawner->charSpawner = piece ? piece->GetComponent<CharSelect>() : nullptr;
    storage->charSpawner = spawner;
    spawner->SpawnNewChar(startPieces);
    return board;
}

}  // namespace DropBoardBuilder
